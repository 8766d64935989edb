#include "host/simulated_host.h"

#include <atomic>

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
constexpr int32_t kUserInfoCmd = 1;
constexpr int32_t kConfigSwitchCmd = 1;
constexpr int32_t kQueryHistoryCmd = 0;
constexpr int32_t kQueryMeetingByCodeCmd = 4;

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
  item.Set("lock_meeting", false);
  item.Set("state", 1);
  item.Set("need_password", meeting.kind == "password");
  return item;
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

  AnswerIsAuthenticated(*models_[fm::kAuthModelId].script);
  AnswerUserInfo(*models_[fm::kUserModelId].script);
  AnswerConfigSwitch(*models_[fm::kRemoteConfigModelId].script);
  AnswerMeetingCodeHistory(*models_[fm::kMeetingCodeHistoryModelId].script);
  AnswerQueryMeetingByCode(models_[fm::kPreMeetingModelId]);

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

void SimulatedHost::AnswerIsAuthenticated(fm::HostModelScript& auth) {
  auth.SetAnswerValue(kAuthIsAuthenticatedCmd, scenario_->user.authenticated);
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

void SimulatedHost::AnswerMeetingCodeHistory(fm::HostModelScript& history) {
  Variant items = Variant::MakeArray();
  for (const auto& meeting : scenario_->meetings) {
    Variant item = Variant::MakeMap();
    item.Set("meeting_code", meeting.meeting_code);
    item.Set("meeting_code_by_mask", MaskMeetingCode(meeting.meeting_code));
    item.Set("subject", meeting.subject);
    items.Append(std::move(item));
  }
  Variant out = Variant::MakeMap();
  out.Set("items", std::move(items));
  history.SetAnswerValue(kQueryHistoryCmd, out);
}

void SimulatedHost::AnswerQueryMeetingByCode(const Installed& pre_meeting) {
  // The answer lives in the model it captures, so it holds the model weakly.
  std::weak_ptr<fm::HostModelScript> weak_script = pre_meeting.script;
  auto next_call_id = std::make_shared<std::atomic<uint64_t>>(1);
  pre_meeting.script->SetAnswer(
      kQueryMeetingByCodeCmd,
      [weak_script, next_call_id, scenario = scenario_](const Variant& input, Variant* out) {
        auto script = weak_script.lock();
        if (!script) return false;
        // The call being answered is already recorded, with its caller.
        framework::SubscriberId caller = script->calls().back().caller;
        uint64_t call_id = next_call_id->fetch_add(1);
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
        }
        if (!caller) {
          BASE_LOG(base::log::kLevelWarning) << "meeting lookup without a caller: no answer event";
          return true;
        }
        base::threading::LooperThread::MainLooper()->PostDelayedTask(
            [weak_script, caller, answer = std::move(answer)]() mutable {
              if (auto script = weak_script.lock()) {
                script->FireTo(caller, kMeetingLookupEvent, std::move(answer));
              }
            },
            kMeetingLookupDelayMs);
        return true;
      });
}

}  // namespace orvane_host
