#pragma once

#include "runtime/join_meeting_view_model_builder.h"
#include "ui/desktop/view/scheme_controller.h"
#include "ui/desktop/view/warmup_media_qt_view.h"

// Serves "orvane://page/warmup_media"; every "show" builds the page anew.
class WarmupMediaViewController
    : public join_meeting::SchemeController<join_meeting::WarmupMediaQTView,
                                            join_meeting::kWarmupMediaViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;

 private:
  void EndView();
};
