/*
 * Fills this widget with content from the subclass on the first CreateNativeView and disposes of
 * it in the destructor. If BuildNativeContent answers null, content_ stays empty and the next call
 * asks again.
 */
#include "orvane_migration/zy_native_template_extension_view.h"

#include <utility>

ZYNativeTemplateExtensionView::ZYNativeTemplateExtensionView(std::string native_view_id,
                                                             QWidget* parent)
    : zyui::ZYQtNativeExtensionView(std::move(native_view_id), parent) {}

ZYNativeTemplateExtensionView::~ZYNativeTemplateExtensionView() {
  if (content_) content_->Dispose();
}

void ZYNativeTemplateExtensionView::CreateNativeView(
    const zyui::ext::ViewModelDescriptor& descriptor) {
  if (content_) return;
  content_ = BuildNativeContent();
  if (content_) content_->Build(std::weak_ptr<AppBaseView>(), this, descriptor.params, true);
}
