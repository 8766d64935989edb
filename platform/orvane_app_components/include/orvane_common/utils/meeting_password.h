#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"

namespace orvane_common::utils {

namespace meetingpassword {

// Whether meeting passwords may hold English letters besides digits.
bool MeetingPasswordEnLetterSwitch();
// What a password field accepts: {"enable_en_letter", "pattern", "max_length"}.
base::variant::Variant GetMeetingPasswordFilterParam(bool enable_en_letter);

// Host side: the remote switch behind MeetingPasswordEnLetterSwitch (off until set).
void SetMeetingPasswordEnLetterSwitch(bool enable);

}  // namespace meetingpassword

// The remembered-password entry of a join, kept in the join parameters under
// "auto_remember_password": {"meeting_id", "auto_remember_password" (1 when a password is
// remembered), "auto_remember_password_check", "password", "show_disable_toast"}.
inline constexpr const char* kAutoRememberPasswordKey = "auto_remember_password";

// Writes the entry for the meeting a lookup found. A meeting whose item says
// "disable_auto_remember_password" forgets its remembered password and asks for a toast.
void MakeAutoRememberPasswordWhenQueryFinish(const base::variant::Variant& meeting_item,
                                             base::variant::Variant& join_params);
// The toast that says a remembered password was dropped is not wanted (any more).
void CleanAutoRememberPasswordDisableToast(base::variant::Variant& join_params);

// Host side: the password store behind the entry.
void RememberMeetingPassword(uint64_t meeting_id, const std::string& password);
void ForgetMeetingPasswords();

}  // namespace orvane_common::utils
