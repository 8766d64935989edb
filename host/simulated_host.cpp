#include "host/simulated_host.h"

#include <functional>
#include <set>
#include <vector>

#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace orvane_host {

namespace fm = framework::module;
using base::variant::Variant;

namespace {

// Commands answered in code.
constexpr int32_t kAuthIsAuthenticatedCmd = 9;
constexpr int32_t kAuthQueryAuthDataCmd = 3;
constexpr int32_t kUserInfoCmd = 1;
constexpr int32_t kConfigSwitchCmd = 1;
constexpr int32_t kReadSettingCmd = 3;
constexpr int32_t kQueryHistoryCmd = 0;
constexpr int32_t kClearHistoryCmd = 2;
constexpr int32_t kQueryMeetingByCodeCmd = 4;
constexpr int32_t kCancelQueryMeetingCmd = 7;
constexpr int32_t kIsQueryingMeetingCmd = 11;
constexpr int32_t kQueryBriefMeetingByCodeCmd = 41;
constexpr int32_t kClipboardContentCmd = 37;
constexpr int32_t kIsInMeetingCmd = 0;
constexpr int32_t kCurrentMeetingInfoCmd = 3;
constexpr int32_t kJoinMeetingCmd = 12;
constexpr int32_t kCancelJoinMeetingCmd = 24;
constexpr int32_t kJoinBeginByClickCmd = 48;
constexpr int32_t kAnswerSelectJoinModeCmd = 74;

// Authorization as the client reports it.
constexpr int32_t kAuthStateAuthorized = 2;
constexpr int32_t kAuthStateSignedOut = 0;
constexpr int32_t kAuthTypeAccount = 1;
constexpr int32_t kAuthTypeVisitor = 2;

// The meeting this client is in, and the join whose outcome is still to come; a
// cancelled join never answers.
struct MeetingSession {
  const ScenarioMeeting* current = nullptr;
  uint64_t next_join = 1;
  uint64_t pending_join = 0;  // 0: none
};

// Lookups whose answer is still to come, by call id; a cancelled one never answers.
struct LookupCalls {
  uint64_t next_call_id = 1;
  std::set<uint64_t> in_flight;
};

std::string DigitsIn(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits;
}

template <class ModelType>
std::pair<std::shared_ptr<framework::Model>, std::shared_ptr<fm::HostModelScript>> MakeModel(
    int32_t model_id) {
  auto model = std::make_shared<ModelType>(model_id);
  return {model, model};
}

// "group/id" of a switch query; the id may come as a number or as text.
std::string SwitchKeyOf(const Variant& input) {
  const Variant& id = input.Get("id");
  std::string id_text = id.IsInteger() ? std::to_string(id.ToInt64()) : id.ToString();
  return input.GetString("group_id") + "/" + id_text;
}

Variant MeetingItemOf(const ScenarioMeeting& meeting) {
  Variant item = Variant::MakeMap();
  item.Set("meeting_code", meeting.meeting_code);
  item.Set("meeting_id", static_cast<uint64_t>(meeting.meeting_id));
  item.Set("subject", meeting.subject);
  item.Set("lock_meeting", meeting.lock_meeting);
  item.Set("state", meeting.state);
  item.Set("need_password", meeting.kind == "password");
  item.Set("need_auth", meeting.kind == "password");
  if (!meeting.pmi_code.empty()) item.Set("pmi_code", meeting.pmi_code);
  // The account is already in this meeting on another device: the page asks how to join.
  if (meeting.kind == "other_device") {
    item.Set("multi_join_info", Variant{{"support_multi_join", true},
                                        {"joined_instances", 1u},
                                        {"enable_select_multi", true},
                                        {"meeting_id", static_cast<uint64_t>(meeting.meeting_id)}});
  }
  return item;
}

// The caller of the P2P call being answered: the script has just recorded it.
framework::SubscriberId CallerOf(const fm::HostModelScript& script) {
  return script.calls().empty() ? nullptr : script.calls().back().caller;
}

// Answers |caller| with |event| after the lookup delay, unless |still_wanted| says no then.
void AnswerLater(std::weak_ptr<fm::HostModelScript> weak_script, framework::SubscriberId caller,
                 int32_t event, Variant answer, std::function<bool()> still_wanted) {
  base::threading::LooperThread::MainLooper()->PostDelayedTask(
      [weak_script = std::move(weak_script), caller, event, answer = std::move(answer),
       still_wanted = std::move(still_wanted)]() mutable {
        auto script = weak_script.lock();
        if (!script || !still_wanted()) return;
        script->FireTo(caller, event, std::move(answer));
      },
      SimulatedHost::kMeetingLookupDelayMs);
}

}  // namespace

std::string MaskMeetingCode(const std::string& code) {
  std::string masked;
  for (size_t i = 0; i < code.size(); ++i) {
    if (i > 0 && i % 3 == 0) masked.push_back(' ');
    masked.push_back(code[i]);
  }
  return masked;
}

SimulatedHost::SimulatedHost(Scenario scenario)
    : scenario_(std::make_shared<const Scenario>(std::move(scenario))) {}

SimulatedHost::~SimulatedHost() { Uninstall(); }

void SimulatedHost::Install() {
  Uninstall();
  for (int32_t model_id : fm::kAllAppModelIds) {
    auto [model, script] = fm::IsPriorityAppModel(model_id)
                               ? MakeModel<fm::HostPriorityModel>(model_id)
                               : MakeModel<fm::HostModel>(model_id);
    models_[model_id] = {model, script};
  }

  AnswerAuthorization(*models_[fm::kAuthModelId].script);
  AnswerUserInfo(*models_[fm::kUserModelId].script);
  AnswerConfigSwitch(*models_[fm::kRemoteConfigModelId].script);
  AnswerLocalSettings(*models_[fm::kLocalSettingModelId].script);
  AnswerMeetingCodeHistory(*models_[fm::kMeetingCodeHistoryModelId].script);
  AnswerQueryMeetingByCode(models_[fm::kPreMeetingModelId]);
  AnswerClipboard(*models_[fm::kPreMeetingModelId].script);
  AnswerMeetingSession(models_[fm::kMeetingSessionModelId]);
  AnswerIdentities(models_[fm::kIdentityModelId]);

  // The scenario's fixed answers come last so a scenario can override any of the above.
  for (const auto& [model_id, commands] : scenario_->answers) {
    auto it = models_.find(model_id);
    if (it == models_.end()) {
      BASE_LOG(base::log::kLevelWarning) << "scenario answers unknown model " << model_id;
      continue;
    }
    for (const auto& [cmd, out] : commands) it->second.script->SetAnswerValue(cmd, out);
  }

  for (const auto& [model_id, installed] : models_) {
    fm::RegisterAppModuleModel(model_id, installed.model);
  }
  BASE_LOG(base::log::kLevelInfo) << "simulated host: " << models_.size() << " models, "
                                  << scenario_->meetings.size() << " meetings";
}

void SimulatedHost::Uninstall() {
  for (const auto& [model_id, installed] : models_) {
    // Only ours: a test may have put its own model there meanwhile.
    if (fm::GetAppModuleModel(model_id) == installed.model) fm::UnregisterAppModuleModel(model_id);
  }
  models_.clear();
}

fm::HostModelScript* SimulatedHost::script(int32_t model_id) const {
  auto it = models_.find(model_id);
  return it == models_.end() ? nullptr : it->second.script.get();
}

void SimulatedHost::AnswerAuthorization(fm::HostModelScript& auth) {
  bool authenticated = scenario_->user.authenticated;
  // The check answers by its result; the output carries the same for callers that read it.
  auth.SetAnswerValue(kAuthIsAuthenticatedCmd, authenticated, authenticated);
  Variant auth_data = Variant::MakeMap();
  auth_data.Set("auth_state", authenticated ? kAuthStateAuthorized : kAuthStateSignedOut);
  auth_data.Set("auth_type", authenticated ? kAuthTypeAccount : kAuthTypeVisitor);
  auth.SetAnswerValue(kAuthQueryAuthDataCmd, auth_data);
}

void SimulatedHost::AnswerUserInfo(fm::HostModelScript& user) {
  Variant info = Variant::MakeMap();
  info.Set("nickname", scenario_->user.nickname);
  info.Set("app_uid", scenario_->user.app_uid);
  info.Set("unique_id", scenario_->user.unique_id);
  user.SetAnswerValue(kUserInfoCmd, info);
}

void SimulatedHost::AnswerConfigSwitch(fm::HostModelScript& remote_config) {
  // Unnamed switches answer null: callers fall back to their own default.
  remote_config.SetAnswer(
      kConfigSwitchCmd, [scenario = scenario_](const Variant& input, Variant* out) {
        auto it = scenario->switches.find(SwitchKeyOf(input));
        if (out) *out = it == scenario->switches.end() ? Variant() : Variant(it->second);
        return true;
      });
}

void SimulatedHost::AnswerLocalSettings(fm::HostModelScript& settings) {
  // {"key", "def_value"}: the scenario's value, else the caller's default.
  settings.SetAnswer(kReadSettingCmd, [scenario = scenario_](const Variant& input, Variant* out) {
    auto it = scenario->settings.find(input.GetString("key"));
    if (out) *out = it == scenario->settings.end() ? input.Get("def_value") : it->second;
    return true;
  });
}

void SimulatedHost::AnswerMeetingCodeHistory(fm::HostModelScript& history) {
  auto codes = std::make_shared<std::vector<std::string>>(scenario_->HistoryCodes());
  history.SetAnswer(kQueryHistoryCmd, [codes, scenario = scenario_](const Variant&, Variant* out) {
    Variant items = Variant::MakeArray();
    for (const auto& code : *codes) {
      const ScenarioMeeting* meeting = scenario->FindMeeting(code);
      Variant item = Variant::MakeMap();
      item.Set("meeting_code", code);
      item.Set("meeting_code_by_mask", MaskMeetingCode(code));
      item.Set("subject", meeting ? meeting->subject : std::string());
      items.Append(std::move(item));
    }
    if (out) {
      *out = Variant::MakeMap();
      out->Set("items", std::move(items));
    }
    return true;
  });
  history.SetAnswer(kClearHistoryCmd, [codes](const Variant&, Variant*) {
    codes->clear();
    return true;
  });
}

void SimulatedHost::AnswerClipboard(fm::HostModelScript& pre_meeting) {
  // Finds a scenario meeting's code in the copied text; nothing to offer otherwise.
  pre_meeting.SetAnswer(kClipboardContentCmd, [scenario = scenario_](const Variant& input,
                                                                      Variant* out) {
    if (!input.IsString()) return false;
    const ScenarioMeeting* meeting = scenario->FindMeeting(DigitsIn(input.StringRef()));
    if (!meeting) return false;
    if (out) {
      *out = Variant::MakeMap();
      out->Set("meeting_code", meeting->meeting_code);
      out->Set("meeting_code_by_mask", MaskMeetingCode(meeting->meeting_code));
    }
    return true;
  });
}

void SimulatedHost::AnswerIdentities(const Installed& identity) {
  if (scenario_->identities.IsNull()) return;
  auto& script = *identity.script;
  std::weak_ptr<fm::HostModelScript> weak_script = identity.script;
  script.SetAnswer(fm::identity::Cmd::kQueryIdentityList,
                   [scenario = scenario_](const Variant&, Variant* out) {
                     if (out) *out = scenario->identities;
                     return true;
                   });
  // A refresh changes nothing here; it only reports that it is done.
  script.SetAnswer(fm::identity::Cmd::kRequestIdentityList,
                   [weak_script](const Variant& input, Variant*) {
                     bool refresh = input.GetBool("need_refresh_identity_list");
                     base::threading::LooperThread::MainLooper()->PostDelayedTask(
                         [weak_script, refresh] {
                           if (auto s = weak_script.lock()) {
                             s->Fire(fm::identity::Event::kRequestIdentityListFinished,
                                     Variant{{"need_refresh_identity_list", refresh}});
                           }
                         },
                         kIdentityRefreshDelayMs);
                     return true;
                   });
}

void SimulatedHost::AnswerMeetingSession(const Installed& session) {
  std::weak_ptr<fm::HostModelScript> weak_script = session.script;
  auto state = std::make_shared<MeetingSession>();
  auto& script = *session.script;

  script.SetAnswer(kIsInMeetingCmd,
                   [state](const Variant&, Variant*) { return state->current != nullptr; });
  script.SetAnswer(kCurrentMeetingInfoCmd, [state](const Variant&, Variant* out) {
    if (!state->current) return false;
    if (out) {
      *out = Variant::MakeMap();
      out->Set("meeting_item", MeetingItemOf(*state->current));
    }
    return true;
  });
  script.SetAnswer(kJoinBeginByClickCmd, [](const Variant&, Variant*) { return true; });
  // The meeting a telephone participant moves into from the select-account page.
  script.SetAnswer(fm::meeting_session::Cmd::kSetPrePstnEnterMeetingCode,
                   [](const Variant& input, Variant*) {
                     BASE_LOG(base::log::kLevelInfo)
                         << "telephone participant moves into "
                         << input.GetString("pre_pstn_enter_meeting_code");
                     return true;
                   });
  // The page's answer to a join-mode request; the simulated host never asks for one itself.
  script.SetAnswer(kAnswerSelectJoinModeCmd, [](const Variant& input, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "join mode answered: " << input.GetInt32("join_meeting_type");
    return true;
  });

  script.SetAnswer(kJoinMeetingCmd, [weak_script, state, scenario = scenario_](
                                        const Variant& input, Variant* out) {
    auto refuse = [out](int32_t result, const char* error_msg) {
      if (out) *out = Variant{{"result", result}, {"error_msg", error_msg}};
      return false;
    };
    if (state->pending_join != 0) return refuse(2, "a join is under way");
    const ScenarioMeeting* meeting = scenario->FindMeeting(input.GetString("meeting_code"));
    if (!meeting) return refuse(1, "meeting not found");

    // Events of the join, in the order the client sends them.
    std::vector<std::pair<int32_t, Variant>> events;
    Variant about = Variant::MakeMap();
    about.Set("meeting_id", static_cast<uint64_t>(meeting->meeting_id));
    about.Set("meeting_code", meeting->meeting_code);
    const bool password_ok =
        meeting->kind != "password" || input.GetString("password") == meeting->password;
    if (!password_ok) {
      Variant complete = about;
      complete.Set("result", SimulatedHost::kWrongPasswordResult);
      complete.Set("error_msg", "wrong meeting password");
      events.emplace_back(SimulatedHost::kJoinCompleteEvent, std::move(complete));
    } else if (meeting->join_result != 0) {
      Variant complete = about;
      complete.Set("result", meeting->join_result);
      complete.Set("error_msg", meeting->join_error_msg);
      events.emplace_back(SimulatedHost::kJoinCompleteEvent, std::move(complete));
    } else if (meeting->kind == "webinar") {
      events.emplace_back(SimulatedHost::kSelfMoveToWarmupEvent, about);
      Variant complete = about;
      complete.Set("result", 0);
      events.emplace_back(SimulatedHost::kJoinCompleteEvent, std::move(complete));
    } else if (meeting->kind == "waiting_room") {
      Variant joined = about;
      joined.Set("is_rejoin", false);
      events.emplace_back(SimulatedHost::kWaitingRoomJoinedEvent, std::move(joined));
      events.emplace_back(SimulatedHost::kJoinCompleteEvent, about);
    } else {
      Variant route = about;
      route.Set("room_type", 0);
      route.Set("subject", meeting->subject);
      events.emplace_back(SimulatedHost::kRouterToInMeetingEvent, std::move(route));
      Variant complete = about;
      complete.Set("result", 0);
      events.emplace_back(SimulatedHost::kJoinCompleteEvent, std::move(complete));
    }

    const uint64_t join = state->next_join++;
    state->pending_join = join;
    BASE_LOG(base::log::kLevelInfo) << "simulated join of " << meeting->meeting_code
                                    << (password_ok ? "" : ": wrong password");
    // |scenario| keeps alive the meeting the task points into.
    base::threading::LooperThread::MainLooper()->PostDelayedTask(
        [weak_script, state, scenario, join, meeting, password_ok, events = std::move(events)] {
          auto script = weak_script.lock();
          if (!script || state->pending_join != join) return;
          state->pending_join = 0;
          if (password_ok && meeting->join_result == 0) state->current = meeting;
          for (const auto& [event, payload] : events) script->Fire(event, payload);
        },
        SimulatedHost::kJoinDelayMs);
    if (out) *out = Variant::MakeMap();
    return true;
  });

  script.SetAnswer(kCancelJoinMeetingCmd, [state](const Variant&, Variant* out) {
    const bool pending = state->pending_join != 0;
    state->pending_join = 0;
    if (out) {
      *out = pending ? Variant{{"result", 0}, {"error_msg", ""}}
                     : Variant{{"result", 1}, {"error_msg", "no join under way"}};
    }
    return pending;
  });
}

void SimulatedHost::AnswerQueryMeetingByCode(const Installed& pre_meeting) {
  // The answers live in the model they capture, so they hold the model weakly.
  std::weak_ptr<fm::HostModelScript> weak_script = pre_meeting.script;
  auto lookups = std::make_shared<LookupCalls>();
  auto& script = *pre_meeting.script;

  script.SetAnswer(kQueryMeetingByCodeCmd, [weak_script, lookups, scenario = scenario_](
                                               const Variant& input, Variant* out) {
    auto script = weak_script.lock();
    if (!script) return false;
    framework::SubscriberId caller = CallerOf(*script);
    uint64_t call_id = lookups->next_call_id++;
    if (out) {
      *out = Variant::MakeMap();
      out->Set("call_id", call_id);
      out->Set("result", 0);
    }

    std::string code = input.GetString("meeting_code");
    Variant answer = Variant::MakeMap();
    answer.Set("call_id", call_id);
    if (const ScenarioMeeting* meeting = scenario->FindMeeting(code)) {
      answer.Set("result", 0);
      answer.Set("meeting_item", MeetingItemOf(*meeting));
    } else {
      answer.Set("result", 1);
      answer.Set("error_msg", "meeting not found");
      // The code that was asked for comes back, so the caller can tell its answer.
      answer.Set("meeting_item", Variant{{"meeting_code", code}});
    }
    if (!caller) {
      BASE_LOG(base::log::kLevelWarning) << "meeting lookup without a caller: no answer event";
      return true;
    }
    lookups->in_flight.insert(call_id);
    AnswerLater(weak_script, caller, kMeetingLookupEvent, std::move(answer),
                [lookups, call_id] { return lookups->in_flight.erase(call_id) > 0; });
    return true;
  });

  script.SetAnswer(kIsQueryingMeetingCmd, [lookups](const Variant& input, Variant* out) {
    if (out) {
      *out = Variant::MakeMap();
      out->Set("result", lookups->in_flight.count(input.GetUint64("call_id")) > 0);
    }
    return true;
  });

  script.SetAnswer(kCancelQueryMeetingCmd, [lookups](const Variant& input, Variant*) {
    lookups->in_flight.erase(input.GetUint64("call_id"));
    return true;
  });

  script.SetAnswer(kQueryBriefMeetingByCodeCmd, [weak_script, scenario = scenario_](
                                                    const Variant& input, Variant*) {
    auto script = weak_script.lock();
    if (!script) return false;
    framework::SubscriberId caller = CallerOf(*script);
    if (!caller || !input.IsString()) return false;
    const ScenarioMeeting* meeting = scenario->FindMeeting(input.StringRef());
    Variant item = Variant::MakeMap();
    item.Set("meeting_code", meeting ? meeting->meeting_code : input.StringRef());
    item.Set("state", meeting ? meeting->state : 0);
    item.Set("bit_mask_meeting_info_mask_flag", uint32_t{0});
    Variant answer = Variant::MakeMap();
    answer.Set("result", meeting ? 0 : 1);
    answer.Set("meeting_item", std::move(item));
    AnswerLater(weak_script, caller, kBriefMeetingLookupEvent, std::move(answer),
                [] { return true; });
    return true;
  });
}

}  // namespace orvane_host
