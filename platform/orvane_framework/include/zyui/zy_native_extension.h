#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/qt_view_factory.h"
#include "zyui/zy_stateful.h"

// Native (Qt) views inside declarative widgets. A declarative widget's content creates a
// NativeExtensionView with a native view id; when the tree is drawn, the Qt creator
// registered for that id (ZYQtViewCustomizableFactory) makes the native view under a
// ZYQtAbstractView, and a ZYQtNativeExtensionView is then asked to create its content
// (CreateNativeView). The native view lives as long as its node, across redraws.
namespace zyui {

// How a view fills its parent: kind 2 fills both directions, by |fraction|.
struct ZYFill {
  int32_t kind = 0;
  double fraction = 1.0;
};
struct FillModifierElement {
  ZYFill fill;
};

// The settings of one kind of view.
template <class V>
class ZYViewModifier {
 public:
  ZYViewModifier(std::initializer_list<FillModifierElement> elements) : elements_(elements) {}
  const std::vector<FillModifierElement>& elements() const { return elements_; }

 private:
  std::vector<FillModifierElement> elements_;
};

// Objects a widget hands down to its content; none are needed here.
class ZYEnvironmentObject {};

// The per-view state of a leaf view.
class LeafConcreteViewContext {
 public:
  virtual ~LeafConcreteViewContext() = default;
};

// A declarative widget's frame: runs |content| in a node tagged with the widget's id.
void ZYStatefulExtensionWidget(const WidgetContext& context, const std::function<void()>& content,
                               const ZYEnvironmentObject& environment);

// A native view that holds other native views in a layout filling it.
class ZYQtAbstractView : public QWidget, public NativeView {
 public:
  explicit ZYQtAbstractView(QWidget* parent = nullptr);
  ~ZYQtAbstractView() override;
  // Adds |child| at |index| of the layout (at the end when out of range).
  void AddSubView(QWidget* child, int index);
};

// A native view that makes its content when asked.
class ZYQtNativeExtensionView : public QWidget, public NativeView {
 public:
  explicit ZYQtNativeExtensionView(std::string native_view_id, QWidget* parent = nullptr);
  ~ZYQtNativeExtensionView() override;
  const std::string& native_view_id() const { return native_view_id_; }
  virtual void CreateNativeView(const ext::ViewModelDescriptor& descriptor) { (void)descriptor; }

 private:
  std::string native_view_id_;
};

namespace component {

// The declarative side of a native view: a leaf that the Qt creator of its id draws.
class NativeExtensionView {
 public:
  template <class V>
  NativeExtensionView(std::unique_ptr<LeafConcreteViewContext> context, std::string native_view_id,
                      base::variant::Variant params, const ZYViewModifier<V>& modifier,
                      int32_t flags)
      : context_(std::move(context)),
        native_view_id_(std::move(native_view_id)),
        params_(std::move(params)),
        fills_(modifier.elements()),
        flags_(flags) {}
  virtual ~NativeExtensionView();
  NativeExtensionView(const NativeExtensionView&) = delete;
  NativeExtensionView& operator=(const NativeExtensionView&) = delete;

  // Adds the view to the tree being built; the tree owns it from then on.
  void PerformCreate();

  const std::string& native_view_id() const { return native_view_id_; }
  const base::variant::Variant& params() const { return params_; }
  int32_t flags() const { return flags_; }
  bool fills_parent() const;

 private:
  std::unique_ptr<LeafConcreteViewContext> context_;
  std::string native_view_id_;
  base::variant::Variant params_;
  std::vector<FillModifierElement> fills_;
  int32_t flags_ = 0;
};

}  // namespace component
}  // namespace zyui
