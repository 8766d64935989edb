#pragma once

#include <cstdint>

// Account identities (host model 535).
namespace framework::module::identity {

inline constexpr int32_t kModelId = 535;

// Command numbers of SyncCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"need_refresh_identity_list"}; out: none; the end comes as
    // Event::kRequestIdentityListFinished.
    kRequestIdentityList = 31,
    // in: none; out: the identity list {"corp_detail": [identity items], "auth_code",
    // "can_change_identity", ...}
    kQueryIdentityList = 36,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // priority; {"result", ...}
    kCheckGuestIdentityResult = 21,
    // {"need_refresh_identity_list"}
    kRequestIdentityListFinished = 26,
    // {"meeting_code", "corp_id", "account_corp_id", "app_uid", ...}
    kCheckMeetingEnterpriseOnly = 35,
    // payload not read; the select-account page closes
    kCloseSelectAccountPage = 77,
    // {"meeting_code", "corp_id", "account_corp_id", "app_uid", ...}
    kCheckMeetingInvitedMemberOnly = 89,
  };
};

}  // namespace framework::module::identity
