/*
 * Declares the nickname page's controller, which binds the shared scheme controller to its view
 * and view model type.
 */
#pragma once

#include "ui/desktop/view/scheme_controller.h"
#include "ui/desktop/view/user_change_name_view.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

// Serves "orvane://page/user_change_nickname".
class UserChangeNameController
    : public SchemeController<UserChangeNameView, kUserChangeNameViewModelType> {
 public:
  // Method names without a match are ignored.
  void Call(const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
  // The result belongs to the caller and may be null.
  std::unique_ptr<base::variant::Variant> CallWithResult(
      const std::string& method, std::unique_ptr<base::variant::Variant> params) override;
};

}  // namespace join_meeting
