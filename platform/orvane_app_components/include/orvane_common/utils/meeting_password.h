#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace orvane_common::utils {

namespace meetingpassword {

// Whether meeting passwords may hold English letters besides digits.
bool MeetingPasswordEnLetterSwitch();
// What a password field accepts: {"enable_en_letter", "pattern", "max_length"}.
base::variant::Variant GetMeetingPasswordFilterParam(bool enable_en_letter);
// Adds the password-input configuration of the current letter switch to |param| (a map):
// "pattern", "max_length" and "enable_en_letter".
void AddEnPWDConfigToParam(base::variant::Variant& param);

// Host side: the remote switch behind MeetingPasswordEnLetterSwitch (off until set).
void SetMeetingPasswordEnLetterSwitch(bool enable);

}  // namespace meetingpassword

// The remembered-password entry of a join, kept in the join parameters (and the password
// dialog's map) under "auto_remember_password": {"meeting_id", "auto_remember_password"
// (1 when a password is remembered), "auto_remember_password_check" (the box is ticked),
// "auto_remember_password_show" (the box is offered), "auto_remember_password_text" (its
// label), "password", "show_disable_toast"}.
inline constexpr const char* kAutoRememberPasswordKey = "auto_remember_password";

// Writes the entry for the meeting a lookup found. A meeting whose item says
// "disable_auto_remember_password" forgets its remembered password and asks for a toast.
void MakeAutoRememberPasswordWhenQueryFinish(const base::variant::Variant& meeting_item,
                                             base::variant::Variant& join_params);
// The toast that says a remembered password was dropped is not wanted (any more).
void CleanAutoRememberPasswordDisableToast(base::variant::Variant& join_params);
// Ticks or clears the box in the entry of |map|; false (nothing changed) when |map| holds
// no entry.
bool UpdateAutoRememberPasswordChecked(base::variant::Variant& map, bool checked);
// The typed password becomes the entry's "password"; nothing happens without an entry.
void UpdateAutoRememberPasswordText(base::variant::Variant& map, const std::string& password);
// Toasts, once, that the remembered password of |meeting_item|'s meeting was dropped
// because the meeting no longer allows remembering it.
void ShowAutoRememberPasswordDisableToastIfNeeded(framework::UIViewModel* view_model,
                                                  const base::variant::Variant& meeting_item);

// Host side: the password store behind the entry.
void RememberMeetingPassword(uint64_t meeting_id, const std::string& password);
void ForgetMeetingPasswords();

// Texts of the library's own table used by the entry and its toast.
inline constexpr uint32_t kTextRememberPasswordLabel = 0x6A4E1C02;
inline constexpr uint32_t kTextRememberedPasswordDropped = 0x6A4E1C03;

}  // namespace orvane_common::utils
