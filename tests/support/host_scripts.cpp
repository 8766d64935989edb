/*
 * Installs answers on scripted host models, some of them stateful. Those keep their state in a
 * Variant held by shared_ptr in both the answer lambdas and the returned handle, so writes through
 * a command show up in later queries, and a test can read or change the same state directly. The
 * waiting-meeting setup builds on the join-params one and adds plain values for other queries.
 */
#include "support/host_scripts.h"

#include <utility>

#include "framework/module/host_models/local_setting_model.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/remote_config_model.h"
#include "framework/module/host_models/user_model.h"

namespace testing_support {

namespace fm = framework::module;
using base::variant::Variant;

std::shared_ptr<Variant> ScriptJoinParams(fm::HostModelScript& session, Variant params) {
  auto kept = std::make_shared<Variant>(std::move(params));
  session.SetAnswer(fm::meeting_session::Cmd::kQueryJoinParams, [kept](const Variant&, Variant* out) {
    if (out) *out = *kept;
    return true;
  });
  // Merges key by key instead of replacing the whole: with camera_on false and mic_on true kept,
  // an update holding just camera_on true leaves mic_on as it was.
  session.SetAnswer(fm::meeting_session::Cmd::kUpdateJoinParams, [kept](const Variant& in, Variant*) {
    for (const auto& [key, value] : in.AsMap()) kept->Set(key, value);
    return true;
  });
  return kept;
}

void ScriptConfigSwitches(fm::HostModelScript& remote_config, std::map<std::string, bool> switches) {
  remote_config.SetAnswer(fm::remote_config::Cmd::kQueryConfigSwitch,
                          [switches = std::move(switches)](const Variant& in, Variant* out) {
                            auto found = switches.find(in.GetString("id"));
                            // An id missing from the map leaves the output untouched while the
                            // command still reports success, so the caller goes on with whatever
                            // value it had there.
                            if (out && found != switches.end()) *out = found->second;
                            return true;
                          });
}

std::shared_ptr<Variant> ScriptSettingsStore(fm::HostModelScript& local_setting) {
  auto store = std::make_shared<Variant>(Variant::MakeMap());
  local_setting.SetAnswer(fm::local_setting::Cmd::kWriteUserSetting, [store](const Variant& in, Variant*) {
    for (const auto& [key, value] : in.AsMap()) store->Set(key, value);
    return true;
  });
  auto read = [store](const Variant& in, Variant* out) {
    // A read may name its key as a bare string or as a map holding "key" and perhaps "def_value".
    const std::string key = in.IsString() ? in.StringRef() : in.GetString("key");
    const Variant* value = store->Find(key);
    // A stored value wins over the default: after writing a = 1, reading a with def_value 5 gives
    // 1, while reading an unwritten b with the same default gives 5. A bare string for an
    // unwritten key gives a null Variant.
    if (out) *out = value ? *value : (in.IsMap() ? in.Get("def_value") : Variant());
    return true;
  };
  // Both read commands get a copy of one lambda, and the copies share the store, so a user-setting
  // write is visible through either.
  local_setting.SetAnswer(fm::local_setting::Cmd::kReadUserSetting, read);
  local_setting.SetAnswer(fm::local_setting::Cmd::kReadSetting, read);
  return store;
}

std::shared_ptr<Variant> ScriptWaitingMeeting(ScriptedHost& host) {
  namespace session = fm::meeting_session;
  auto& meeting = host.model(session::kModelId);
  auto kept = ScriptJoinParams(meeting, Variant{{"meeting_code", "123456789"},
                                                {"camera_on", false},
                                                {"mic_on", true},
                                                {"not_connect_local_audio_device", false}});
  meeting.SetAnswerValue(session::Cmd::kQueryWaitingRoomInfo,
                         Variant{{"begin_time", uint64_t{1700000000}}, {"subject", "Weekly"}});
  meeting.SetAnswerValue(session::Cmd::kQueryWaitingRoomMessage,
                         Variant{{"msg", "please wait"}, {"host_status", 0}});
  meeting.SetAnswerValue(session::Cmd::kQueryCurrentMeetingInfo, Variant::MakeMap());
  meeting.SetAnswerValue(session::Cmd::kJoinMeeting, Variant::MakeMap());
  meeting.SetAnswerValue(session::Cmd::kQueryRoomMode, Variant(1));
  host.model(fm::user::kModelId)
      .SetAnswerValue(fm::user::Cmd::kQuerySelfUserInfo,
                      Variant{{"nickname", "Alice"}, {"app_uid", "uid-7"}});
  // The handle covers the join params alone; the other answers set here are not reachable through
  // it.
  return kept;
}

}  // namespace testing_support
