#include "host/scenario.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "base/json/json.h"
#include "framework/variant_helpers.h"
#include "orvane_common/utils/string_utils.h"

namespace orvane_host {

using base::variant::Variant;

namespace {

std::optional<int32_t> NumberOf(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// A section may be absent (or null); present, it must have the expected kind.
bool CheckSection(const Variant& root, std::string_view key, Variant::Kind kind,
                  std::string* error) {
  const Variant& section = root.Get(key);
  if (section.IsNull() || section.kind() == kind) return true;
  return Fail(error, "\"" + std::string(key) + "\" has the wrong type");
}

ScenarioUser UserOf(const Variant& user) {
  ScenarioUser parsed;
  parsed.nickname = user.GetString("nickname");
  parsed.app_uid = user.GetString("app_uid");
  parsed.unique_id = user.GetString("unique_id", parsed.app_uid);
  parsed.authenticated = user.GetBool("authenticated");
  parsed.save_custom_nickname = user.GetBool("save_custom_nickname");
  return parsed;
}

bool WarmupOf(const Variant& steps, std::vector<ScenarioWarmupStep>* warmup, std::string* error) {
  if (steps.IsNull()) return true;
  if (!steps.IsArray()) return Fail(error, "warmup: not an array of steps");
  for (const Variant& step : steps.AsArray()) {
    if (!step.IsMap()) return Fail(error, "warmup: a step is not an object");
    const Variant& delay = step.Get("after_ms");
    if (!delay.IsInteger() || delay.ToInt64(-1) < 0 ||
        delay.ToInt64() > ScenarioWarmupStep::kMaxDelayMs) {
      return Fail(error, "warmup: \"after_ms\" must be a number of milliseconds from 0 to " +
                             std::to_string(ScenarioWarmupStep::kMaxDelayMs));
    }
    const Variant& materials = step.Get("materials");
    const Variant& state = step.Get("state");
    if (materials.IsMap() == state.IsInteger()) {
      return Fail(error,
                  "warmup: a step needs either \"materials\" (an object) or \"state\" "
                  "(a number)");
    }
    if (state.IsInteger() && (state.ToInt64(-1) < 0 || state.ToInt64() > 100)) {
      return Fail(error, "warmup: \"state\" must be from 0 to 100");
    }
    ScenarioWarmupStep parsed;
    parsed.delay_ms = static_cast<int>(delay.ToInt64());
    if (materials.IsMap()) {
      parsed.materials = materials;
    } else {
      parsed.state = state.ToInt32();
    }
    warmup->push_back(std::move(parsed));
  }
  return true;
}

ScenarioMeeting MeetingOf(const Variant& meeting) {
  ScenarioMeeting parsed;
  parsed.begin_time = meeting.GetUint64("begin_time");
  parsed.meeting_code =
      orvane_common::utils::string::RemoveWhiteSpace(meeting.GetString("meeting_code"));
  parsed.meeting_id = meeting.GetUint64("meeting_id");
  parsed.subject = meeting.GetString("subject");
  parsed.kind = meeting.GetString("kind", "plain");
  parsed.password = meeting.GetString("password");
  parsed.pmi_code = orvane_common::utils::string::RemoveWhiteSpace(meeting.GetString("pmi_code"));
  parsed.state = meeting.GetInt32("state", parsed.state);
  parsed.lock_meeting = meeting.GetBool("lock_meeting");
  parsed.join_result = meeting.GetInt32("join_result");
  parsed.join_error_msg = meeting.GetString("join_error_msg");
  parsed.multi_join_info = meeting.Get("multi_join_info");
  parsed.creator_appid = meeting.GetString("creator_appid");
  return parsed;
}

// The optional "waiting_room" object of a meeting; every field optional, each of its type.
bool WaitingRoomOf(const Variant& meeting, ScenarioWaitingRoom* room, std::string* error) {
  const Variant& section = meeting.Get("waiting_room");
  if (section.IsNull()) return true;
  if (!section.IsMap()) return Fail(error, "meetings: \"waiting_room\" is not an object");
  auto wrong = [error](const char* key, const char* what) {
    return Fail(error, std::string("waiting_room: \"") + key + "\" is not " + what);
  };
  auto text = [&section](const char* key, std::string* out) {
    const Variant& value = section.Get(key);
    if (value.IsNull()) return true;
    if (!value.IsString()) return false;
    *out = value.StringRef();
    return true;
  };
  if (!text("wording", &room->wording)) return wrong("wording", "a text");
  if (!text("limit_notice", &room->limit_notice)) return wrong("limit_notice", "a text");
  const Variant& begin = section.Get("begin_time");
  if (!begin.IsNull()) {
    if (!begin.IsInteger() || begin.ToInt64() < 0) return wrong("begin_time", "seconds");
    room->begin_time = begin.ToUint64();
  }
  const Variant& status = section.Get("host_status");
  if (!status.IsNull()) {
    if (!status.IsInteger() || status.ToInt64() < 0 || status.ToInt64() > 1) {
      return wrong("host_status", "0 or 1");
    }
    room->host_status = status.ToInt32();
  }
  const Variant& admit = section.Get("admit_after_ms");
  if (!admit.IsNull()) {
    if (!admit.IsInteger() || admit.ToInt64() < 0 || admit.ToInt64() > 600000) {
      return wrong("admit_after_ms", "milliseconds from 0 to 600000");
    }
    room->admit_after_ms = admit.ToInt32();
  }
  const Variant& rename = section.Get("rename");
  if (!rename.IsNull()) {
    if (!rename.IsBool()) return wrong("rename", "a boolean");
    room->rename = rename.ToBool();
  }
  const Variant& chat = section.Get("chat");
  if (!chat.IsNull()) {
    if (!chat.IsArray()) return wrong("chat", "a list");
    for (const Variant& message : chat.AsArray()) {
      if (!message.IsMap() || !message.Get("nickname").IsString() ||
          !message.Get("text").IsString()) {
        return wrong("chat", "a list of {\"nickname\", \"text\"}");
      }
      room->chat.push_back({message.GetString("nickname"), message.GetString("text")});
    }
  }
  return true;
}

bool AnswersOf(const Variant& answers, Scenario* scenario, std::string* error) {
  for (const auto& [model_key, commands] : answers.AsMap()) {
    auto model_id = NumberOf(model_key);
    if (!model_id || !commands.IsMap()) {
      return Fail(error, "answers: \"" + model_key + "\" is not a model id with commands");
    }
    for (const auto& [cmd_key, out] : commands.AsMap()) {
      auto cmd = NumberOf(cmd_key);
      if (!cmd) return Fail(error, "answers: \"" + cmd_key + "\" is not a command number");
      scenario->answers[*model_id][*cmd] = out;
    }
  }
  return true;
}

bool WebActivityOf(const Variant& section, ScenarioWebActivity* activity, std::string* error) {
  const Variant& scheme = section.Get("scheme_url");
  if (!scheme.IsNull() && !scheme.IsString()) {
    return Fail(error, "web_activity: \"scheme_url\" is not a string");
  }
  for (const char* key : {"meeting_collected", "can_change_identity"}) {
    const Variant& flag = section.Get(key);
    if (!flag.IsNull() && !flag.IsBool()) {
      return Fail(error, std::string("web_activity: \"") + key + "\" is not a boolean");
    }
  }
  activity->scheme_url = scheme.ToString();
  activity->meeting_collected = section.GetBool("meeting_collected", activity->meeting_collected);
  activity->can_change_identity =
      section.GetBool("can_change_identity", activity->can_change_identity);
  return true;
}

bool CenterRectOf(const Variant& section, ScenarioRect* rect, std::string* error) {
  int32_t* fields[] = {&rect->start_x, &rect->start_y, &rect->end_x, &rect->end_y};
  const char* keys[] = {"start_x", "start_y", "end_x", "end_y"};
  for (size_t i = 0; i < 4; ++i) {
    auto value = framework::Int32Of(section.Get(keys[i]));
    if (!value) {
      return Fail(error, std::string("center_rect: \"") + keys[i] + "\" is not a 32-bit integer");
    }
    *fields[i] = *value;
  }
  return true;
}

// The route parameters of the disaster-recovery page, checked as the page reads them.
bool DisasterRecoveryOf(const Variant& dialog, Scenario* scenario, std::string* error) {
  if (dialog.IsNull()) return true;
  const Variant& code = dialog.Get("meeting_code");
  if (!code.IsString() || orvane_common::utils::string::RemoveWhiteSpace(code.StringRef()).empty()) {
    return Fail(error, "disaster_recovery: \"meeting_code\" is not a meeting code");
  }
  const Variant& delay = dialog.Get("delay_join_time");
  if (!delay.IsInteger() || delay.ToInt64() <= 0 || delay.ToInt64() > 600000) {
    return Fail(error, "disaster_recovery: \"delay_join_time\" is not a delay of 1 to 600000 ms");
  }
  for (const char* key : {"title", "meeting_subject"}) {
    if (!dialog.Get(key).IsNull() && !dialog.Get(key).IsString()) {
      return Fail(error, std::string("disaster_recovery: \"") + key + "\" is not a text");
    }
  }
  const Variant& start = dialog.Get("meeting_start_time");
  if (!start.IsNull() && (!start.IsInteger() || start.ToInt64() < 0)) {
    return Fail(error, "disaster_recovery: \"meeting_start_time\" is not a time in seconds");
  }
  // Every key the page requires, with the defaults of absent optional ones.
  Variant route = Variant::MakeMap();
  route.Set("title", dialog.GetString("title"));
  route.Set("meeting_subject", dialog.GetString("meeting_subject"));
  route.Set("meeting_start_time", start.IsNull() ? int64_t{0} : start.ToInt64());
  route.Set("meeting_code", orvane_common::utils::string::RemoveWhiteSpace(code.StringRef()));
  route.Set("delay_join_time", static_cast<int32_t>(delay.ToInt64()));
  scenario->disaster_recovery = std::move(route);
  return true;
}

}  // namespace

Variant ScenarioMeeting::MultiJoinInfo() const {
  Variant info = multi_join_info;
  if (info.IsNull()) {
    if (kind != "other_device") return Variant();
    // The account is already in this meeting on one other device.
    info = Variant{{"support_multi_join", true},
                   {"joined_instances", 1u},
                   {"enable_select_multi", true}};
  }
  info.Set("meeting_id", meeting_id);
  return info;
}

const ScenarioMeeting* Scenario::FindMeeting(std::string_view code) const {
  std::string digits = orvane_common::utils::string::RemoveWhiteSpace(code);
  if (digits.empty()) return nullptr;
  for (const auto& meeting : meetings) {
    if (meeting.meeting_code == digits || meeting.pmi_code == digits) return &meeting;
  }
  return nullptr;
}

std::vector<std::string> Scenario::HistoryCodes() const {
  if (history) return *history;
  std::vector<std::string> codes;
  for (const auto& meeting : meetings) codes.push_back(meeting.meeting_code);
  return codes;
}

std::optional<Scenario> ParseScenario(std::string_view json, std::string* error) {
  std::string parse_error;
  auto root = base::json::ParseToVariant(json, &parse_error);
  if (!root) {
    Fail(error, "malformed JSON: " + parse_error);
    return std::nullopt;
  }
  if (!root->IsMap()) {
    Fail(error, "the scenario is not a JSON object");
    return std::nullopt;
  }
  if (!CheckSection(*root, "user", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "meetings", Variant::Kind::kArray, error) ||
      !CheckSection(*root, "answers", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "switches", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "settings", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "history", Variant::Kind::kArray, error) ||
      !CheckSection(*root, "identities", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "nickname_history", Variant::Kind::kArray, error) ||
      !CheckSection(*root, "promotion", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "web_url_info", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "web_activity", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "center_rect", Variant::Kind::kMap, error) ||
      !CheckSection(*root, "language", Variant::Kind::kString, error) ||
      !CheckSection(*root, "disaster_recovery", Variant::Kind::kMap, error)) {
    return std::nullopt;
  }

  Scenario scenario;
  scenario.user = UserOf(root->Get("user"));
  for (const Variant& meeting : root->Get("meetings").AsArray()) {
    if (!meeting.IsMap()) {
      Fail(error, "meetings: an entry is not an object");
      return std::nullopt;
    }
    const Variant& multi = meeting.Get("multi_join_info");
    if (!multi.IsNull() && !multi.IsMap()) {
      Fail(error, "meetings: \"multi_join_info\" is not an object");
      return std::nullopt;
    }
    ScenarioMeeting parsed = MeetingOf(meeting);
    if (!WaitingRoomOf(meeting, &parsed.waiting_room, error)) return std::nullopt;
    if (!WarmupOf(meeting.Get("warmup"), &parsed.warmup, error)) return std::nullopt;
    scenario.meetings.push_back(std::move(parsed));
  }
  if (!AnswersOf(root->Get("answers"), &scenario, error)) return std::nullopt;
  for (const auto& [key, value] : root->Get("switches").AsMap()) {
    if (!value.IsBool()) {
      Fail(error, "switches: \"" + key + "\" is not a boolean");
      return std::nullopt;
    }
    scenario.switches[key] = value.ToBool();
  }
  for (const auto& [key, value] : root->Get("settings").AsMap()) scenario.settings[key] = value;
  if (const Variant& identities = root->Get("identities"); identities.IsMap()) {
    const Variant& items = identities.Get("corp_detail");
    if (!items.IsArray()) {
      Fail(error, "identities: \"corp_detail\" is not an array");
      return std::nullopt;
    }
    for (const Variant& item : items.AsArray()) {
      if (!item.IsMap() || !item.Get("corp_id").IsString()) {
        Fail(error, "identities: an entry is not an object with a \"corp_id\" text");
        return std::nullopt;
      }
    }
    scenario.identities = identities;
  }
  if (const Variant& web = root->Get("web_url_info"); web.IsMap()) {
    if (!web.Get("warmup_media_url").IsString()) {
      Fail(error, "web_url_info: \"warmup_media_url\" is not a text");
      return std::nullopt;
    }
    scenario.web_url_info = web;
  }
  if (root->Get("history").IsArray()) {
    std::vector<std::string> codes;
    for (const Variant& code : root->Get("history").AsArray()) {
      if (!code.IsString()) {
        Fail(error, "history: an entry is not a meeting code");
        return std::nullopt;
      }
      codes.push_back(orvane_common::utils::string::RemoveWhiteSpace(code.StringRef()));
    }
    scenario.history = std::move(codes);
  }
  for (const Variant& name : root->Get("nickname_history").AsArray()) {
    if (!name.IsString()) {
      Fail(error, "nickname_history: an entry is not a text");
      return std::nullopt;
    }
    scenario.nickname_history.push_back(name.StringRef());
  }
  if (const Variant& promotion = root->Get("promotion"); promotion.IsMap()) {
    for (const auto& [key, value] : promotion.AsMap()) {
      if (!value.IsString() && !value.IsInteger()) {
        Fail(error, "promotion: \"" + key + "\" is neither a text nor a number");
        return std::nullopt;
      }
    }
    scenario.promotion = promotion;
  }
  if (!WebActivityOf(root->Get("web_activity"), &scenario.web_activity, error)) {
    return std::nullopt;
  }
  if (root->Get("center_rect").IsMap()) {
    ScenarioRect rect;
    if (!CenterRectOf(root->Get("center_rect"), &rect, error)) return std::nullopt;
    scenario.center_rect = rect;
  }
  scenario.language = root->GetString("language");
  if (!DisasterRecoveryOf(root->Get("disaster_recovery"), &scenario, error)) return std::nullopt;
  return scenario;
}

std::optional<Scenario> LoadScenario(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string parse_error;
  auto scenario = ParseScenario(text.str(), &parse_error);
  if (!scenario) Fail(error, path + ": " + parse_error);
  return scenario;
}

}  // namespace orvane_host
