#pragma once

#include <memory>
#include <string>

#include "widget_kit/app_views.h"
#include "zyui/zy_native_extension.h"

// A native view of a declarative widget whose content is a Qt view of the widget kit: on
// CreateNativeView it asks the subclass for the view (BuildNativeContent) and builds it into
// itself with the descriptor's parameters, once. The view goes with this widget.
class ZYNativeTemplateExtensionView : public zyui::ZYQtNativeExtensionView {
 public:
  explicit ZYNativeTemplateExtensionView(std::string native_view_id, QWidget* parent = nullptr);
  ~ZYNativeTemplateExtensionView() override;

  void CreateNativeView(const zyui::ext::ViewModelDescriptor& descriptor) override;
  const std::shared_ptr<AppBaseQTView>& content_view() const { return content_; }

 protected:
  virtual std::shared_ptr<AppBaseQTView> BuildNativeContent() = 0;

 private:
  std::shared_ptr<AppBaseQTView> content_;
};
