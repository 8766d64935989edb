#pragma once

#include "ui/desktop/view/scheme_controller.h"
#include "ui/desktop/view/select_join_mode_qt_view.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

// Serves "orvane://page/premeeting/select_join_mode" and ".../select_join_mode_qt".
class SelectJoinModeQtController
    : public SchemeController<SelectJoinModeQtView, kSelectJoinModeViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
};

}  // namespace join_meeting
