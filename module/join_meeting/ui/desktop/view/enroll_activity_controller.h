/*
 * Declares the controller that takes string commands for the web activity card and answers queries
 * about its window.
 */
#pragma once

#include "ui/desktop/view/enroll_activity_view.h"
#include "ui/desktop/view/scheme_controller.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

// Serves "orvane://page/meeting_web_activity_card", centred on the rectangle the
// application model gives.
class EnrollActivityController
    : public SchemeController<EnrollActivityView, kMeetingWebActivityCardViewModelType> {
 public:
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  // Answers "get_qt_window" alone; other names give a null pointer, so test the result before
  // using it.
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
};

}  // namespace join_meeting
