#pragma once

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
};

struct ScenarioMeeting {
  std::string meeting_code;
  uint64_t meeting_id = 0;
  std::string subject;
  std::string kind;  // "plain", "password", "webinar", "waiting_room"
  std::string password;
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

  // The meeting of |code|; spaces in the code are ignored. Null when there is none.
  const ScenarioMeeting* FindMeeting(std::string_view code) const;
};

// Answers nothing and says why in |error| for malformed JSON or sections of the wrong type.
std::optional<Scenario> ParseScenario(std::string_view json, std::string* error = nullptr);
std::optional<Scenario> LoadScenario(const std::string& path, std::string* error = nullptr);

}  // namespace orvane_host
