/*
 * Ties the shared scheme controller to the join page's view and view model type, adding the page's
 * named calls, one kind without and one with an answer.
 */
#pragma once

#include "ui/desktop/view/join_meeting_qt_view.h"
#include "ui/desktop/view/scheme_controller.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

// Serves "orvane://page/premeeting/join".
class JoinMeetingQTController : public SchemeController<JoinMeetingQTView, kJoinViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
};

}  // namespace join_meeting
