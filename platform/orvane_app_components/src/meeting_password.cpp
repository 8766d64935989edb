#include "orvane_common/utils/meeting_password.h"

#include <map>
#include <set>

#include "orvane_common/utils/common_utils.h"

namespace orvane_common::utils {

using base::variant::Variant;

namespace {
constexpr int32_t kPasswordMaxLength = 12;
constexpr int32_t kToastMs = 2000;

bool g_en_letter_switch = false;

// meeting id -> password; UI thread only.
std::map<uint64_t, std::string>& PasswordStore() {
  static std::map<uint64_t, std::string> store;
  return store;
}

// Meetings whose remembered password was dropped and not toasted yet.
std::set<uint64_t>& DroppedPasswords() {
  static std::set<uint64_t> dropped;
  return dropped;
}

Variant* EntryOf(Variant& map) {
  Variant* entry = map.IsMap() ? map.FindMutable(kAutoRememberPasswordKey) : nullptr;
  return entry && entry->IsMap() ? entry : nullptr;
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

void AddEnPWDConfigToParam(Variant& param) {
  if (!param.IsMap()) return;
  const Variant filter = GetMeetingPasswordFilterParam(MeetingPasswordEnLetterSwitch());
  for (const auto& key : filter.Keys()) param.Set(key, filter.Get(key));
}

void SetMeetingPasswordEnLetterSwitch(bool enable) { g_en_letter_switch = enable; }

}  // namespace meetingpassword

void MakeAutoRememberPasswordWhenQueryFinish(const Variant& meeting_item, Variant& join_params) {
  uint64_t meeting_id = meeting_item.GetUint64("meeting_id");
  bool disabled = meeting_item.GetBool("disable_auto_remember_password");
  auto& store = PasswordStore();
  auto it = store.find(meeting_id);
  bool remembered = it != store.end() && !it->second.empty();
  bool show_disable_toast = false;
  if (remembered && disabled) {
    store.erase(it);
    remembered = false;
    show_disable_toast = true;
    DroppedPasswords().insert(meeting_id);
  }
  Variant entry = Variant::MakeMap();
  entry.Set("meeting_id", meeting_id);
  entry.Set("auto_remember_password", static_cast<uint32_t>(remembered ? 1 : 0));
  entry.Set("auto_remember_password_check", remembered);
  entry.Set("auto_remember_password_show", !disabled);
  entry.Set("auto_remember_password_text", GetLocalizedString(kTextRememberPasswordLabel));
  entry.Set("password", remembered ? store.at(meeting_id) : std::string());
  entry.Set("show_disable_toast", show_disable_toast);
  join_params.Set(kAutoRememberPasswordKey, std::move(entry));
}

void CleanAutoRememberPasswordDisableToast(Variant& join_params) {
  if (Variant* entry = EntryOf(join_params)) entry->Set("show_disable_toast", false);
}

bool UpdateAutoRememberPasswordChecked(Variant& map, bool checked) {
  Variant* entry = EntryOf(map);
  if (!entry) return false;
  entry->Set("auto_remember_password_check", checked);
  return true;
}

void UpdateAutoRememberPasswordText(Variant& map, const std::string& password) {
  if (Variant* entry = EntryOf(map)) entry->Set("password", password);
}

void ShowAutoRememberPasswordDisableToastIfNeeded(framework::UIViewModel* view_model,
                                                  const Variant& meeting_item) {
  if (!view_model || DroppedPasswords().erase(meeting_item.GetUint64("meeting_id")) == 0) return;
  view_model->ShowToast(0, GetLocalizedString(kTextRememberedPasswordDropped), kToastMs, 0, "", "");
}

void RememberMeetingPassword(uint64_t meeting_id, const std::string& password) {
  PasswordStore()[meeting_id] = password;
}

void ForgetMeetingPasswords() {
  PasswordStore().clear();
  DroppedPasswords().clear();
}

}  // namespace orvane_common::utils
