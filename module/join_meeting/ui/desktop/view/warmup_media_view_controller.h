/*
 * Ties the warm-up window and its view model type to the shared scheme controller, and overrides
 * its two entry points: one for commands without an answer, one for queries.
 */
#pragma once

#include "ui/desktop/view/scheme_controller.h"
#include "ui/desktop/view/warmup_media_qt_view.h"
#include "viewmodel/join_meeting_pages.h"

// Serves "orvane://page/warmup_media"; every "show" builds the page anew.
class WarmupMediaViewController
    : public join_meeting::SchemeController<join_meeting::WarmupMediaQTView,
                                            join_meeting::kWarmupMediaViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  // A null result means an unknown method or, for "get_qt_window_handle", no view or frame.
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
};
