/*
 * Connects native Qt views with the declarative tree. ZYQtAbstractView is a plain vertical holder
 * into which native views are put, and PerformCreate adds a NativeExtension node carrying the view
 * id and params that the host window later uses to create the view.
 */
#include "zyui/zy_native_extension.h"

#include <QVBoxLayout>

#include "zyui/zy_view.h"

namespace zyui {

void ZYStatefulExtensionWidget(const WidgetContext& context, const std::function<void()>& content,
                               const ZYEnvironmentObject&) {
  Node* node = AddNode("ExtensionWidget", Modifier().Tag(context.widget_id).FillMaxSize());
  node->Build(content);
}

ZYQtAbstractView::ZYQtAbstractView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

ZYQtAbstractView::~ZYQtAbstractView() = default;

void ZYQtAbstractView::AddSubView(QWidget* child, int index) {
  // The constructor installs a QVBoxLayout, so the cast holds as long as nobody replaces the
  // layout.
  auto* box = static_cast<QVBoxLayout*>(layout());
  // An index out of range appends: with 2 children, both -1 and 5 become 2.
  if (index < 0 || index > box->count()) index = box->count();
  box->insertWidget(index, child);
}

ZYQtNativeExtensionView::ZYQtNativeExtensionView(std::string native_view_id, QWidget* parent)
    : QWidget(parent), native_view_id_(std::move(native_view_id)) {}

ZYQtNativeExtensionView::~ZYQtNativeExtensionView() = default;

namespace component {

NativeExtensionView::~NativeExtensionView() = default;

bool NativeExtensionView::fills_parent() const {
  for (const FillModifierElement& element : fills_) {
    if (element.fill.kind == 2 && element.fill.fraction >= 1.0) return true;
  }
  return false;
}

void NativeExtensionView::PerformCreate() {
  Modifier modifier;
  modifier.Set("native_view_id", native_view_id_).Set("params", params_);
  if (fills_parent()) modifier.FillMaxSize().Weight(1);
  Node* node = AddNode("NativeExtension", modifier);
  // The node takes ownership of this object, so it must come from new, have no other owner, and
  // run PerformCreate only once.
  node->Own(std::shared_ptr<NativeExtensionView>(this));
}

}  // namespace component
}  // namespace zyui
