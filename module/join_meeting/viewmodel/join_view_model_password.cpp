// The meeting-password dialog: its whole state lives in join_password_dialog_ui_, which the
// view shows; the map holds the typed password and is never logged.
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/meeting_password.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using AuthCmd = framework::module::auth::Cmd;

namespace password = orvane_common::utils::meetingpassword;
using base::variant::Variant;
using orvane_common::utils::kAutoRememberPasswordKey;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kWrongPasswordToastFlag = 1;

constexpr uint32_t kRememberedPassword = 1;

}  // namespace

// False when the auth module is absent or the query fails, so an unknown user is treated like a
// visitor.
bool JoinViewModel::IsSignedInUser() const {
  auto auth = fm::GetAppModuleModel(fm::kAuthModelId);
  Variant data = Variant::MakeMap();
  return auth && auth->SyncCall(AuthCmd::kQueryAuthData, nullptr, &data) &&
         data.GetInt32("auth_type") != fm::auth::AuthType::kVisitor;
}

// Changes the map alone; the view sees the texts at the next PublishPasswordDialog.
void JoinViewModel::SetPasswordDialogTexts() {
  Variant& ui = join_password_dialog_ui_;
  ui.Set("dialog_title", GetLocalizedString(kTextDialogTitle));
  ui.Set("dialog_edittext_hint", GetLocalizedString(kTextDialogHint));
  ui.Set("dialog_positive_text", GetLocalizedString(kTextDialogPositive));
  ui.Set("dialog_negative_text", GetLocalizedString(kTextCancel));
  ui.Set("dialog_err_pwd", GetLocalizedString(kTextWrongPassword));
}

// Handlers set their keys in the map first and then call this once, so the view gets the dialog as
// one consistent whole.
void JoinViewModel::PublishPasswordDialog() {
  SetPropValue(kPropPasswordDialog, join_password_dialog_ui_);
}

// The flags decide the buttons: (false, false, true) gives both of them enabled, (true, false,
// false) leaves confirm off and adds the toast, and loading turns both off. A remembered password
// overrides this for confirm.
void JoinViewModel::ShowPasswordDialog(bool is_password_error, bool loading, bool enable_confirm) {
  Variant& ui = join_password_dialog_ui_;
  ui.Set("dialog_visible", true);
  ui.Set("btn_active", false);
  SetPasswordDialogTexts();
  // The inline error stays hidden even for a wrong password; that is told by is_password_error and
  // by the toast at the end.
  ui.Set("dialog_err_pwd_visible", false);
  ui.Set("dialog_positive_enable", enable_confirm && !loading && !is_password_error);
  ui.Set("dialog_negative_enable", !loading);
  ui.Set("dialog_loading_visible", loading);
  ui.Set("is_password_error", is_password_error);
  // The key is used twice: in join_params_ it names an entry, and inside that entry it names the
  // number compared below. This block has to follow the general button rule, because it overrides
  // its result.
  if (const Variant* entry = join_params_->Find(kAutoRememberPasswordKey)) {
    ui.Set(kAutoRememberPasswordKey, *entry);
    // A remembered password can be confirmed at once, also while its join loads: a second
    // confirm is refused by the join road, not by the button.
    if (entry->GetUint32(kAutoRememberPasswordKey) == kRememberedPassword) {
      ui.Set("dialog_positive_enable", true);
    }
  }
  password::AddEnPWDConfigToParam(ui);
  PublishPasswordDialog();
  if (is_password_error) {
    ShowToast(0, GetLocalizedString(kTextWrongPassword), kToastDurationMs, kWrongPasswordToastFlag,
              "", "");
  }
}

// Refreshes the texts before hiding, which HidePasswordDialog by itself does not do.
void JoinViewModel::DismissPasswordDialog() {
  SetPasswordDialogTexts();
  HidePasswordDialog();
}

// Resets the flags and leaves the rest of the map in place; a password already typed is not
// cleared here.
void JoinViewModel::HidePasswordDialog() {
  Variant& ui = join_password_dialog_ui_;
  ui.Set("dialog_visible", false);
  ui.Set("btn_active", false);
  ui.Set("dialog_err_pwd_visible", false);
  ui.Set("dialog_positive_enable", true);
  ui.Set("dialog_negative_enable", true);
  ui.Set("dialog_loading_visible", false);
  password::AddEnPWDConfigToParam(ui);
  PublishPasswordDialog();
}

void JoinViewModel::RestorePasswordDialogAfterStop() {
  // A dialog left loading is window-modal with both buttons off: give it back to the user.
  const Variant& ui = join_password_dialog_ui_;
  // Both flags must be set: a hidden dialog is not brought back, and a visible one that is not
  // loading keeps its present buttons.
  if (ui.GetBool("dialog_visible") && ui.GetBool("dialog_loading_visible")) {
    ShowPasswordDialog(false, false, true);
  }
}

// Typing removes the error marks and decides anew whether confirm is enabled. "abc" enables it, an
// empty text disables it, and "abc" typed during loading leaves it disabled. A payload without a
// password counts as no text, but does not touch the remembered one.
void JoinViewModel::HandleOnPasswordTextChanged(const Variant* param) {
  Variant& ui = join_password_dialog_ui_;
  bool has_text = false;
  if (param && param->HasKey("password")) {
    const std::string typed = param->GetString("password");
    has_text = !typed.empty();
    orvane_common::utils::UpdateAutoRememberPasswordText(ui, typed);
  }
  ui.Set("btn_active", false);
  ui.Set("dialog_err_pwd_visible", false);
  // Typing while the join loads must not open the way to a second join.
  ui.Set("dialog_positive_enable", has_text && !ui.GetBool("dialog_loading_visible"));
  // Writes the flag back with its own value, so that the key exists as false even if the dialog
  // was not shown before.
  ui.Set("dialog_visible", ui.GetBool("dialog_visible", false));
  PublishPasswordDialog();
}

void JoinViewModel::HandleOnPwdDialogNegativeClick(const Variant*) { HidePasswordDialog(); }

void JoinViewModel::HandleOnAutoRememberPasswordChanged(const Variant* param) {
  if (!param || !param->IsBool()) {
    BASE_LOG(base::log::kLevelError) << "not a bool, check it out.";
    return;
  }
  const bool checked = param->ToBool();
  if (!orvane_common::utils::UpdateAutoRememberPasswordChecked(join_password_dialog_ui_, checked)) {
    BASE_LOG(base::log::kLevelWarning) << "check join_password_dialog_ui_ first.";
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "update auto remember password to : "
                                   << (checked ? "1" : "0");
  // The dialog's map comes first and has to accept the change. join_params_ must follow, because
  // ShowPasswordDialog copies its entry over the dialog's, and the next showing would otherwise
  // undo the user's choice.
  orvane_common::utils::UpdateAutoRememberPasswordChecked(*join_params_, checked);
  PublishPasswordDialog();
}

// Marks the result so that its receiver knows of the wrong password and shows no toast of its own;
// ShowPasswordDialog brings one when needed.
void JoinViewModel::OnJoinCompleteShowPasswordErrorDialog(Variant& result) {
  // Read before ShowPasswordDialog makes the dialog visible. For a signed-in user it tells a
  // rejected entry from a first request: with the dialog closed, it opens without the error toast.
  const bool dialog_open = join_password_dialog_ui_.GetBool("dialog_visible", false);
  result.Set("is_password_err", true);
  result.Set("no_show_toast", true);
  if (IsSignedInUser()) {
    BASE_LOG(base::log::kLevelDebug) << "user input error password";
    ShowPasswordDialog(dialog_open, false, false);
  } else {
    BASE_LOG(base::log::kLevelDebug) << "vst input error password";
    // For a visitor the attempt counts as a wrong password even when the dialog was closed. In
    // both branches confirm stays off until something is typed, unless a remembered password
    // enables it.
    ShowPasswordDialog(true, false, false);
  }
}

// The payload is not used; the filter is worked out again from the current letter switch.
void JoinViewModel::OnEventRemoteConfigUpdate(const Variant*) {
  SetPropValue(kPropPasswordFilterParams,
               password::GetMeetingPasswordFilterParam(password::MeetingPasswordEnLetterSwitch()));
}

}  // namespace join_meeting
