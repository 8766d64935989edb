#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant/variant.h"

namespace orvane_host {

struct ScenarioUser {
  std::string nickname;
  std::string app_uid;
  std::string unique_id;  // app_uid when the scenario gives none
  bool authenticated = false;
  // Whether a custom nickname is kept on this device (the rename dialog's check box).
  bool save_custom_nickname = false;
};

// How a meeting with a waiting room plays once joined: the wording and start time shown,
// chat messages and a meeting-limit notice while waiting, then admission.
struct ScenarioWaitingRoom {
  struct ChatMessage {
    std::string nickname;
    std::string text;
  };
  std::string wording = "The host will let you in soon.";
  uint64_t begin_time = 1767261600;  // seconds since the epoch
  int32_t host_status = 0;           // 0: the start time shows, 1: it does not
  std::vector<ChatMessage> chat;
  std::string limit_notice;  // empty: none
  int32_t admit_after_ms = 3000;
  bool rename = false;  // the participant may rename themselves while waiting
  // The name the demo renames the participant to while waiting; empty: no rename.
  std::string rename_to;
  // A secondary (account-risk) verification asked for while waiting, after this long
  // (< 0: none); the verification page answers with |verify_code|.
  int32_t verify_after_ms = -1;
  std::string verify_code;
};

// One turn of a webinar's warm-up, after the previous one (or after the page started the
// warm-up): materials announced (host model 681 event 0) or a warm-up state (event 2).
struct ScenarioWarmupStep {
  static constexpr int kMaxDelayMs = 60000;
  int delay_ms = 0;
  base::variant::Variant materials;  // a map, or null for a state step
  int32_t state = -1;                // -1 for a materials step
};

struct ScenarioMeeting {
  std::string meeting_code;
  uint64_t meeting_id = 0;
  std::string subject;
  std::string kind;  // "plain", "password", "webinar", "waiting_room", "other_device"
  std::string password;
  // A webinar's token, which its warm-up hands to the join with the password.
  std::string webinar_token;
  std::string pmi_code;  // a personal code that also finds the meeting; may be empty
  int32_t state = 2;     // the host's meeting state; 2 = under way
  bool lock_meeting = false;
  // The result the host answers a join of this meeting with (0: the join goes through),
  // and its text, so that each failure of a join can be seen.
  int32_t join_result = 0;
  std::string join_error_msg;
  ScenarioWaitingRoom waiting_room;  // read for the kind "waiting_room"
  // How the account is in the meeting on other devices, as the lookup answers it
  // ({"support_multi_join", "joined_instances", "enable_select_multi", "disable_reason"});
  // null: the default of kind "other_device", or nothing for other kinds.
  base::variant::Variant multi_join_info;

  // The multi-device information the lookup answers for this meeting; null when none.
  base::variant::Variant MultiJoinInfo() const;
  // A webinar's start in seconds since the epoch, and what its warm-up plays.
  uint64_t begin_time = 0;
  std::vector<ScenarioWarmupStep> warmup;
  // The application that created the meeting; the promotion banner is asked for it.
  std::string creator_appid;
};

// A web activity that waits for this client (the web activity card asks about it).
struct ScenarioWebActivity {
  // The page the pending activity came from: "orvane://page/home", "orvane://launch" or
  // "orvane://page/inmeeting"; empty: no activity is pending.
  std::string scheme_url;
  // Whether the activity's meeting is in the user's collection.
  bool meeting_collected = false;
  // Whether the account may change its identity now (switch account).
  bool can_change_identity = true;
  // The account the card is opened with ({"account_name", "identity_type", "is_login",
  // "is_same_user", ...}); null when the scenario names none.
  base::variant::Variant account_token;
};

// The area the client's cards centre on, in global coordinates.
struct ScenarioRect {
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t end_x = 0;
  int32_t end_y = 0;
};

// What the simulated host knows: the signed-in user, the meetings that exist, and
// fixed answers per model and command. Every section is optional.
struct Scenario {
  ScenarioUser user;
  std::vector<ScenarioMeeting> meetings;
  // model id -> command -> the output the command answers with.
  std::map<int32_t, std::map<int32_t, base::variant::Variant>> answers;
  // "group/id" -> value of a remote config switch.
  std::map<std::string, bool> switches;
  // Local settings by key; a key not named here reads as the caller's default.
  std::map<std::string, base::variant::Variant> settings;
  // The identities a participant who came in by telephone may join with: the identity
  // list the host answers, {"auth_code", "corp_detail": [identity items]}; null when absent.
  base::variant::Variant identities;
  // The service configuration value "web_url_info" ({"warmup_media_url": address}) as the
  // platform gives it; null when absent. An address on "http://127.0.0.1:0/" is served by
  // the host's own player page on a free loopback port.
  base::variant::Variant web_url_info;
  // Meeting codes of the code history, newest first; every meeting's code when absent.
  std::optional<std::vector<std::string>> history;
  // The user's earlier nicknames, newest first.
  std::vector<std::string> nickname_history;
  // The promotion banner the configuration service answers, as the service's JSON fields
  // ("banner_id", "activity_icon_normal", ...); null when the service answers nothing.
  base::variant::Variant promotion;
  ScenarioWebActivity web_activity;
  // None: cards centre on the current screen.
  std::optional<ScenarioRect> center_rect;
  // The language of this build of the client ("zh-cn", "en", ...); empty when absent, and
  // the client keeps its own.
  std::string language;
  // The interrupted meeting the disaster-recovery page holds: its "disaster_recovery_dialog"
  // route parameters; null when the scenario names none.
  base::variant::Variant disaster_recovery;

  // The meeting of |code| (its meeting code or its personal code); spaces in the code
  // are ignored. Null when there is none.
  const ScenarioMeeting* FindMeeting(std::string_view code) const;
  // The codes of the code history, as the client remembers them.
  std::vector<std::string> HistoryCodes() const;
};

// The longest texts a scenario may give, in characters. Anything longer is a mistake (a
// pasted file, a runaway generator), and the demo types some of these key by key.
struct ScenarioTextLimits {
  static constexpr size_t kCode = 64;   // meeting codes, ids, passwords, the language
  static constexpr size_t kName = 256;  // nicknames, subjects
  static constexpr size_t kUrl = 2048;
  static constexpr size_t kText = 4096;  // wordings and messages
};

// Answers nothing and says why in |error| for malformed JSON (raw control characters in a
// string included) or a field of the wrong kind, out of its range, too long or unknown;
// the reason starts with the field's path ("meetings[0].meeting_id: expected ...").
std::optional<Scenario> ParseScenario(std::string_view json, std::string* error = nullptr);
std::optional<Scenario> LoadScenario(const std::string& path, std::string* error = nullptr);

}  // namespace orvane_host
