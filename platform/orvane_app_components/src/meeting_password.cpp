#include "orvane_common/utils/meeting_password.h"

#include <map>

namespace orvane_common::utils {

using base::variant::Variant;

namespace {
constexpr int32_t kPasswordMaxLength = 12;

bool g_en_letter_switch = false;

// meeting id -> password; UI thread only.
std::map<uint64_t, std::string>& PasswordStore() {
  static std::map<uint64_t, std::string> store;
  return store;
}
}  // namespace

namespace meetingpassword {

bool MeetingPasswordEnLetterSwitch() { return g_en_letter_switch; }

Variant GetMeetingPasswordFilterParam(bool enable_en_letter) {
  Variant param = Variant::MakeMap();
  param.Set("enable_en_letter", enable_en_letter);
  param.Set("pattern", enable_en_letter ? "^[0-9A-Za-z]*$" : "^[0-9]*$");
  param.Set("max_length", kPasswordMaxLength);
  return param;
}

void SetMeetingPasswordEnLetterSwitch(bool enable) { g_en_letter_switch = enable; }

}  // namespace meetingpassword

void MakeAutoRememberPasswordWhenQueryFinish(const Variant& meeting_item, Variant& join_params) {
  uint64_t meeting_id = meeting_item.GetUint64("meeting_id");
  auto& store = PasswordStore();
  auto it = store.find(meeting_id);
  bool remembered = it != store.end() && !it->second.empty();
  bool show_disable_toast = false;
  if (remembered && meeting_item.GetBool("disable_auto_remember_password")) {
    store.erase(it);
    remembered = false;
    show_disable_toast = true;
  }
  Variant entry = Variant::MakeMap();
  entry.Set("meeting_id", meeting_id);
  entry.Set("auto_remember_password", static_cast<uint32_t>(remembered ? 1 : 0));
  entry.Set("auto_remember_password_check", remembered);
  entry.Set("password", remembered ? store.at(meeting_id) : std::string());
  entry.Set("show_disable_toast", show_disable_toast);
  join_params.Set(kAutoRememberPasswordKey, std::move(entry));
}

void CleanAutoRememberPasswordDisableToast(Variant& join_params) {
  if (Variant* entry = join_params.FindMutable(kAutoRememberPasswordKey)) {
    entry->Set("show_disable_toast", false);
  }
}

void RememberMeetingPassword(uint64_t meeting_id, const std::string& password) {
  PasswordStore()[meeting_id] = password;
}

void ForgetMeetingPasswords() { PasswordStore().clear(); }

}  // namespace orvane_common::utils
