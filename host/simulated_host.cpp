/*
 * Plays the client's host side from one unchanging Scenario: Install builds a scripted model per
 * application model id, gives the models their answers, lets the scenario override them and only
 * then registers them. A command is answered at once by a stored lambda, while results that take
 * time come later as events fired from tasks on the main looper. State that several answers share,
 * such as the current meeting, the lookups or the nicknames, sits in shared objects the lambdas
 * capture. The delayed tasks hold their models weakly, so a task that finds its model gone does
 * nothing. Uninstall takes the process-wide services and models back, and both the destructor and
 * a new Install run it first.
 */
#include "host/simulated_host.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <set>
#include <system_error>
#include <vector>

#include "base/json/json.h"
#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/host_models/multi_join_config_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane/chat_utils.h"
#include "orvane/webview_base_view.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/member.h"
#include "orvanesdk/storage_cache.h"
#include "orvanesdk/utils/auth_service.h"
#include "orvane/personalized_config_service.h"
#include "orvane_common/utils/account.h"
#include "util/stringhelp.h"

// The host's own images; a static library's resources are registered by hand.
static void InitHostResources() { Q_INIT_RESOURCE(orvane_host); }
#include "orvane_common/utils/join.h"

namespace orvane_host {

namespace fm = framework::module;

using AccountProfileCmd = framework::module::account_profile::Cmd;
using AppEventCmd = framework::module::app_event::Cmd;
using AuthCmd = framework::module::auth::Cmd;
using ChatEvent = framework::module::chat::Event;
using CodeHistoryCmd = framework::module::meeting_code_history::Cmd;
using DeviceCmd = framework::module::device::Cmd;
using DownloadCmd = framework::module::download::Cmd;
using DownloadEvent = framework::module::download::Event;
using IdentityCmd = framework::module::identity::Cmd;
using IdentityEvent = framework::module::identity::Event;
using MeetingSettingCmd = framework::module::meeting_setting::Cmd;
using MultiJoinConfigCmd = framework::module::multi_join_config::Cmd;
using PreMeetingCmd = framework::module::pre_meeting::Cmd;
using PreMeetingEvent = framework::module::pre_meeting::Event;
using RemoteConfigCmd = framework::module::remote_config::Cmd;
using SessionCmd = framework::module::meeting_session::Cmd;
using SessionEvent = framework::module::meeting_session::Event;
using UserCmd = framework::module::user::Cmd;
using WarmupCmd = framework::module::webinar_warmup::Cmd;
using WarmupEvent = framework::module::webinar_warmup::Event;

using base::variant::Variant;

namespace {

// The client's page the simulated meeting shows.
constexpr const char kInMeetingPageUri[] = "orvane://page/inmeeting";

namespace session = fm::meeting_session;

// The meeting's room modes.
constexpr int32_t kRoomModeNone = 0;
constexpr int32_t kRoomModeWaitingRoom = 1;
constexpr int32_t kRoomModeMeeting = 2;
// Sent as "room_type" in the route event, where an ordinary meeting sends 0. It is a separate
// value from the room mode, although both use 1 for the waiting room.
constexpr int32_t kRoomTypeWaitingRoom = 1;
// When the waiting room's chat and meeting-limit notice arrive after the join's events.
constexpr int kWaitingRoomChatDelayMs = 600;
// The three waiting-room delays count from the same moment, so settings come at 200 ms, chat at
// 600 and this notice at 1200. A scenario that admits the participant after 500 ms therefore shows
// neither chat nor notice, since both are dropped once the waiting is over.
constexpr int kWaitingRoomLimitNoticeDelayMs = 1200;
// When the meeting's settings (the host key off, renaming as the scenario says) arrive.
constexpr int kWaitingRoomSettingsDelayMs = 200;
// How long the simulated verification page takes to answer with its code.
constexpr int kSecondaryVerifyAnswerMs = 400;


// Lookups whose answer is still to come, by call id; a cancelled one never answers.
struct LookupCalls {
  // Starts at 1, so the first lookups get 1, 2, 3 and 0 is not handed out as an id.
  uint64_t next_call_id = 1;
  // An id stays here from the request until its answer goes out or a cancel removes it. Whichever
  // erases it first wins, so one lookup is not both cancelled and answered.
  std::set<uint64_t> in_flight;
};

// Joins the digits of the whole text and drops everything else: "Code: 123-456-789" gives
// "123456789". Text without ASCII digits gives an empty string.
std::string DigitsIn(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits;
}

// Hands out one object under two faces: the Model that gets registered and the script that takes
// the answers. ModelType has to derive from both. The two pointers share one ownership count, so a
// weak pointer to the script expires only when the registry and the host have both let the model
// go.
template <class ModelType>
std::pair<std::shared_ptr<framework::Model>, std::shared_ptr<fm::HostModelScript>> MakeModel(
    int32_t model_id) {
  auto model = std::make_shared<ModelType>(model_id);
  return {model, model};
}

// "group/id" of a switch query; the id may come as a number or as text.
std::string SwitchKeyOf(const Variant& input) {
  // Number and text forms must give the same key, because the scenario's switches are looked up by
  // it: group "ui" with id 12 or id "12" both become "ui/12".
  const Variant& id = input.Get("id");
  std::string id_text = id.IsInteger() ? std::to_string(id.ToInt64()) : id.ToString();
  return input.GetString("group_id") + "/" + id_text;
}

// Used for both the lookup by code and the current meeting's info, so the two describe a meeting
// alike. Optional fields are left out instead of being sent empty, which lets a reader go by
// whether the key is there.
Variant MeetingItemOf(const ScenarioMeeting& meeting) {
  Variant item = Variant::MakeMap();
  item.Set("meeting_code", meeting.meeting_code);
  item.Set("meeting_id", static_cast<uint64_t>(meeting.meeting_id));
  item.Set("subject", meeting.subject);
  item.Set("lock_meeting", meeting.lock_meeting);
  item.Set("state", meeting.state);
  // The kind alone decides both flags. The item says that a password is needed but does not carry
  // the password itself.
  item.Set("need_password", meeting.kind == "password");
  item.Set("need_auth", meeting.kind == "password");
  if (!meeting.pmi_code.empty()) item.Set("pmi_code", meeting.pmi_code);
  if (!meeting.creator_appid.empty()) item.Set("creator_appid", meeting.creator_appid);
  // The account may be in this meeting on another device: the page asks how to join.
  Variant multi_join_info = meeting.MultiJoinInfo();
  if (!multi_join_info.IsNull()) item.Set("multi_join_info", std::move(multi_join_info));
  return item;
}

// The caller of the P2P call being answered: the script has just recorded it.
framework::SubscriberId CallerOf(const fm::HostModelScript& script) {
  // Call this at the start of an answer lambda: it takes the newest recorded call, and a further
  // call on the same model would put another one at the back. Null means there is nobody to send
  // an answer event to, and both lookups check for it.
  return script.calls().empty() ? nullptr : script.calls().back().caller;
}

// Answers |caller| with |event| after the lookup delay, unless |still_wanted| says no then.
void AnswerLater(std::weak_ptr<fm::HostModelScript> weak_script, framework::SubscriberId caller,
                 int32_t event, Variant answer, std::function<bool()> still_wanted) {
  // |still_wanted| runs when the delay is over, not when the task is posted, so a cancel in
  // between counts. It runs at most once and may have effects: the lookup by code uses it to take
  // its id out of the in-flight set. The lambda is mutable so that the answer can be moved into
  // the event.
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

namespace internal {

// The meeting this client is in, and the join whose outcome is still to come; a
// cancelled join never answers.
struct MeetingSession {
  // Points into the scenario's meetings and owns nothing, so whoever uses it later must also hold
  // the Scenario. Null means not in a meeting; a participant in the waiting room already has it
  // set.
  const ScenarioMeeting* current = nullptr;
  // Gives each accepted join its own number, so a late task cannot take a newer join for its own.
  // If join 1 is cancelled and join 2 starts, the task of join 1 finds 2 pending and stops.
  uint64_t next_join = 1;
  uint64_t pending_join = 0;  // 0: none
  // Moves together with |current|: none while that is null, otherwise waiting room or meeting.
  // Admission changes only the mode, because the meeting stays the same.
  int32_t room_mode = kRoomModeNone;
  // What the last join asked for, as the page changes it afterwards.
  Variant join_params;
};

}  // namespace internal

using internal::MeetingSession;

// Groups the code by three for display and hides no digit: "123456789" becomes "123 456 789" and
// "1234567890" becomes "123 456 789 0". The test for i > 0 keeps a space from leading the result.
std::string MaskMeetingCode(const std::string& code) {
  std::string masked;
  for (size_t i = 0; i < code.size(); ++i) {
    if (i > 0 && i % 3 == 0) masked.push_back(' ');
    masked.push_back(code[i]);
  }
  return masked;
}

// The scenario is shared and const, because answers and delayed tasks keep pointers to its
// meetings and may outlive this object. Each of them holds a reference of its own, and anything
// that changes during a run is kept in separate state.
SimulatedHost::SimulatedHost(Scenario scenario)
    : scenario_(std::make_shared<const Scenario>(std::move(scenario))) {}

// The registered meeting and configuration services are members of this object, so their addresses
// must leave the process-wide slots before the members are destroyed.
SimulatedHost::~SimulatedHost() { Uninstall(); }

// May be called again: the old installation is taken down first, and the session, nicknames,
// settings and history then start afresh from the scenario. The order below matters, since a later
// answer for the same command takes the place of an earlier one.
void SimulatedHost::Install() {
  Uninstall();
  for (int32_t model_id : fm::kAllAppModelIds) {
    // MakeModel returns the same pair type for both classes, which is what lets one conditional
    // expression choose between a priority model and a plain one.
    auto [model, script] = fm::IsPriorityAppModel(model_id)
                               ? MakeModel<fm::HostPriorityModel>(model_id)
                               : MakeModel<fm::HostModel>(model_id);
    models_[model_id] = {model, script};
  }

  // The answer calls below use the script without a null check, so each id named here has to be in
  // kAllAppModelIds. For an id that is not, operator[] would add an empty entry with no script
  // behind it.
  AnswerAuthorization(*models_[fm::kAuthModelId].script);
  AnswerAccountProfile(*models_[fm::kAccountProfileModelId].script);
  AnswerConfigSwitch(*models_[fm::kRemoteConfigModelId].script);
  AnswerLocalSettings(*models_[fm::kLocalSettingModelId].script);
  AnswerMeetingCodeHistory(*models_[fm::kMeetingCodeHistoryModelId].script);
  AnswerQueryMeetingByCode(models_[fm::kPreMeetingModelId]);
  AnswerClipboard(*models_[fm::kPreMeetingModelId].script);
  AnswerMeetingSession(models_[fm::kMeetingSessionModelId]);
  AnswerIdentities(models_[fm::kIdentityModelId]);
  AnswerDevicesAndEvents();
  AnswerSelectJoinMode(*models_[fm::multi_join_config::kModelId].script,
                       *models_[fm::kPreMeetingModelId].script);
  AnswerWebinarWarmup(models_[fm::kWebinarWarmupModelId]);
  AnswerDownload(models_[fm::kDownloadModelId]);
  AnswerNicknames(*models_[fm::kUserModelId].script, *models_[fm::kNicknameHistoryModelId].script);
  InstallPromotionService();
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(
      scenario_->user.save_custom_nickname);
  // Has to follow AnswerIdentities, because it sets the identity list's answer again, this time
  // with the can_change_identity flag added.
  AnswerWebActivity();
  AnswerKickOutJoin(models_[fm::kMeetingSessionModelId]);

  // The scenario's fixed answers come last so a scenario can override any of the above.
  for (const auto& [model_id, commands] : scenario_->answers) {
    // Looks the id up with find, so that an unknown one is logged and skipped and does not become
    // an empty entry that the registration loop below would go through.
    auto it = models_.find(model_id);
    if (it == models_.end()) {
      BASE_LOG(base::log::kLevelWarning) << "scenario answers unknown model " << model_id;
      continue;
    }
    // A fixed value takes the place of the whole lambda, along with what the lambda did besides
    // answering. A scenario that fixes the join command, for example, gets its value back but no
    // join events.
    for (const auto& [cmd, out] : commands) it->second.script->SetAnswerValue(cmd, out);
  }

  // Registration waits until the answers are complete, so code that finds a model through the
  // registry does not meet it half scripted.
  for (const auto& [model_id, installed] : models_) {
    fm::RegisterAppModuleModel(model_id, installed.model);
  }
  // Hands out the address of a member without ownership. Uninstall compares against this same
  // address before it clears the slot.
  orvanesdk::utils::service::SetMeetingService(&meeting_service_);
  orvanesdk::SetConfigureService(&configure_service_);
  InstallWebPlayer();
  BASE_LOG(base::log::kLevelInfo) << "simulated host: " << models_.size() << " models, "
                                  << scenario_->meetings.size() << " meetings";
}

// Prints the traffic between web pages and the host, and points the warm-up video's address at a
// local player server. Without a "web_url_info" map in the scenario only the printing is set up.
void SimulatedHost::InstallWebPlayer() {
  QtView::WebviewBaseView::SetBridgeObserver(
      [](bool to_page, const std::string& plugin, int code, const std::string& json) {
        // One line per message, for example: bridge: from page player 3 {"a":1}. The space before
        // the JSON is printed only when there is JSON, so a message without a payload leaves no
        // trailing blank.
        std::printf("bridge: %s %s %d%s%s\n", to_page ? "to page" : "from page", plugin.c_str(),
                    code, json.empty() ? "" : " ", json.c_str());
        // Standard output is usually block-buffered when it goes to a pipe or a file, so without
        // the flush a reader would get these lines late.
        std::fflush(stdout);
      });
  const Variant& web = scenario_->web_url_info;
  if (!web.IsMap()) return;
  std::string address = web.GetString("warmup_media_url");
  // Made once and kept: Uninstall does not drop it, so a second Install uses the same server
  // object.
  if (!player_server_) player_server_ = std::make_unique<HostPlayerServer>();
  // If the server does not start, the scenario's own address stays as it is and is still
  // published.
  if (player_server_->Start()) address = player_server_->Resolve(address);
  // Works on a copy because the scenario is const. The other entries of the map go out unchanged.
  Variant value = web;
  value.Set("warmup_media_url", address);
  configure_service_.SetValue("web_url_info", base::json::VariantToJson(value));
}

// Does no harm when nothing is installed or when it runs twice. The services and models are given
// up only where the slot still holds ours, so a replacement put there by someone else stays. The
// bridge observer and the kick-out handler are cleared without such a test.
void SimulatedHost::Uninstall() {
  QtView::WebviewBaseView::SetBridgeObserver(nullptr);
  if (auth_service_ && orvanesdk::utils::service::GetAuthService() == auth_service_) {
    orvanesdk::utils::service::SetAuthService(nullptr);
  }
  auth_service_.reset();
  if (orvanesdk::utils::service::GetMeetingService() == &meeting_service_) {
    orvanesdk::utils::service::SetMeetingService(nullptr);
  }
  orvanesdk::IConfigureService* configure = nullptr;
  if (orvanesdk::QueryConfigureService(&configure) && configure == &configure_service_) {
    orvanesdk::SetConfigureService(nullptr);
  }
  // Tests our pointer first, because a scenario without a promotion leaves it null, and null would
  // also equal an empty shared instance.
  if (promotion_service_ &&
      orvane::PersonalizedConfigService::SharedInstance() == promotion_service_) {
    orvane::PersonalizedConfigService::SetSharedInstance(nullptr);
  }
  promotion_service_.reset();
  orvane_common::utils::join::SetKickOutJoinHandler(nullptr);
  for (const auto& [model_id, installed] : models_) {
    // Only ours: a test may have put its own model there meanwhile.
    if (fm::GetAppModuleModel(model_id) == installed.model) fm::UnregisterAppModuleModel(model_id);
  }
  // Drops the host's references. Once nobody else holds a model, the weak pointers in waiting
  // tasks no longer lock and their events are not fired.
  models_.clear();
}

// Null before Install, after Uninstall and for an unknown id. The pointer is borrowed: the next
// Install or Uninstall may destroy what it points to, so fetch it again afterwards.
fm::HostModelScript* SimulatedHost::script(int32_t model_id) const {
  auto it = models_.find(model_id);
  return it == models_.end() ? nullptr : it->second.script.get();
}

namespace {

// The platform's authentication service, authorized when the scenario's user is signed in.
class ScenarioAuthService : public orvanesdk::utils::service::AuthService {
 public:
  // The state is fixed at construction. The simulated login with another account only writes a log
  // line, so it does not change what this service reports.
  explicit ScenarioAuthService(bool authenticated) : authenticated_(authenticated) {}
  int32_t GetAuthorizationState() const override {
    return authenticated_ ? fm::auth::AuthState::kAuthorized : fm::auth::AuthState::kSignedOut;
  }

 private:
  bool authenticated_;
};

}  // namespace

// Tells the signed-in state in three places: the platform service, the yes-or-no check and the
// auth data. All three come from the same flag and have to agree, because callers may ask any of
// them.
void SimulatedHost::AnswerAuthorization(fm::HostModelScript& auth) {
  bool authenticated = scenario_->user.authenticated;
  auth_service_ = std::make_shared<ScenarioAuthService>(authenticated);
  orvanesdk::utils::service::SetAuthService(auth_service_);
  // The check answers by its result; the output carries the same for callers that read it.
  auth.SetAnswerValue(AuthCmd::kIsAuthenticated, authenticated, authenticated);
  Variant auth_data = Variant::MakeMap();
  using fm::auth::AuthState;
  using fm::auth::AuthType;
  // State and type go together: a signed-in user is kAuthorized with kAccount, anyone else
  // kSignedOut with kVisitor.
  auth_data.Set("auth_state",
                int32_t{authenticated ? AuthState::kAuthorized : AuthState::kSignedOut});
  auth_data.Set("auth_type", int32_t{authenticated ? AuthType::kAccount : AuthType::kVisitor});
  auth.SetAnswerValue(AuthCmd::kQueryAuthData, auth_data);
}

// A fixed answer, so it keeps the scenario's nickname after a rename, while the self user info
// below follows the rename.
void SimulatedHost::AnswerAccountProfile(fm::HostModelScript& profile) {
  // Where the join page asks for the signed-in user's name to pre-fill.
  profile.SetAnswerValue(AccountProfileCmd::kQueryAccountNickname,
                         Variant{{"nick_name", scenario_->user.nickname}});
}

// Three answers on two models share one Nicknames object, so a successful rename shows at once in
// the self user info and in the history. The scenario's own values stay untouched, and a new
// Install starts from them again.
void SimulatedHost::AnswerNicknames(fm::HostModelScript& user,
                                    fm::HostModelScript& nickname_history) {
  struct Nicknames {
    std::string current;
    std::vector<std::string> history;
  };
  auto names = std::make_shared<Nicknames>(Nicknames{scenario_->user.nickname,
                                                     scenario_->nickname_history});
  user.SetAnswer(fm::user::Cmd::kQuerySelfUserInfo,
                 [names, scenario = scenario_](const Variant&, Variant* out) {
                   if (out) {
                     *out = Variant{{"nickname", names->current},
                                    {"app_uid", scenario->user.app_uid},
                                    {"unique_id", scenario->user.unique_id}};
                   }
                   return true;
                 });
  // The self user, with the nickname as renamed so far.
  // {"user_id", "nickname", "is_waiting_user"}: the self user only, with a name.
  user.SetAnswer(fm::user::Cmd::kModifyNickname,
                 [names, scenario = scenario_](const Variant& input, Variant*) {
                   const std::string nickname = input.GetString("nickname");
                   // Refuses an empty name, and an id that is not the self user's unique_id,
                   // before anything has changed.
                   if (nickname.empty() || input.GetString("user_id") != scenario->user.unique_id) {
                     BASE_LOG(base::log::kLevelWarning) << "rename refused";
                     return false;
                   }
                   names->current = nickname;
                   auto& history = names->history;
                   // Removes the name before putting it in front, so the history runs newest first
                   // without a second copy of it: with A, B, C stored, renaming to C gives C, A,
                   // B.
                   history.erase(std::remove(history.begin(), history.end(), nickname),
                                 history.end());
                   history.insert(history.begin(), nickname);
                   BASE_LOG(base::log::kLevelInfo)
                       << "renamed to " << util::convert::ConvertSensitiveMask(nickname)
                       << (input.GetBool("is_waiting_user") ? " in the waiting room" : "");
                   return true;
                 });
  nickname_history.SetAnswer(fm::nickname_history::Cmd::kQueryNicknameHistory,
                             [names](const Variant&, Variant* out) {
                               if (out) {
                                 *out = Variant::MakeArray();
                                 for (const auto& name : names->history) out->Append(name);
                               }
                               return true;
                             });
}

// Without a promotion in the scenario nothing is installed and promotion_service_ stays null,
// which Uninstall relies on.
void SimulatedHost::InstallPromotionService() {
  if (scenario_->promotion.IsNull()) return;
  // Built once and held by the callback, because the callback returns a bare pointer. The result
  // stays valid for as long as the service keeps its callback.
  auto answer = std::make_shared<ORVANE_CGI::Result>(
      ORVANE_CGI::Result{200, 0, base::json::VariantToJson(scenario_->promotion)});
  promotion_service_ = std::make_shared<orvane::PersonalizedConfigService>(
      [answer](const orvanesdk::plugin::QueryPromotionConfigParams& params)
          -> const ORVANE_CGI::Result* {
        BASE_LOG(base::log::kLevelInfo) << "promotion asked for " << params.creator_app_id;
        // A meeting without a creator app id gets no promotion. Any other id gets the same answer,
        // whichever app it names.
        return params.creator_app_id.empty() ? nullptr : answer.get();
      });
  orvane::PersonalizedConfigService::SetSharedInstance(promotion_service_);
}

void SimulatedHost::AnswerConfigSwitch(fm::HostModelScript& remote_config) {
  // Unnamed switches answer null: callers fall back to their own default.
  remote_config.SetAnswer(
      RemoteConfigCmd::kQueryConfigSwitch, [scenario = scenario_](const Variant& input, Variant* out) {
        // The key has the form SwitchKeyOf builds, such as "ui/12". An unknown switch still counts
        // as an answered call, and only its value is null.
        auto it = scenario->switches.find(SwitchKeyOf(input));
        if (out) *out = it == scenario->switches.end() ? Variant() : Variant(it->second);
        return true;
      });
}

// The store is a copy, so what a page writes is seen by later reads but does not reach the
// scenario, and the next Install begins with the original settings.
void SimulatedHost::AnswerLocalSettings(fm::HostModelScript& settings) {
  namespace local = fm::local_setting;
  // One store for reads and writes, starting from the scenario's settings.
  auto store = std::make_shared<std::map<std::string, Variant>>(scenario_->settings);
  // {"key", "def_value"}: the stored value, else the caller's default.
  settings.SetAnswer(local::Cmd::kReadSetting, [store](const Variant& input, Variant* out) {
    auto it = store->find(input.GetString("key"));
    if (out) *out = it == store->end() ? input.Get("def_value") : it->second;
    return true;
  });
  // The key alone answers null when unset; {"key", "def_value"} answers the default.
  settings.SetAnswer(local::Cmd::kReadUserSetting, [store](const Variant& input, Variant* out) {
    // Callers send either the bare key or a map with a key and a default, and both forms have to
    // end in the same lookup.
    const std::string key = input.IsString() ? input.StringRef() : input.GetString("key");
    // An empty key fails here, whereas kReadSetting above treats it like any other key and falls
    // back to the default.
    if (key.empty()) return false;
    auto it = store->find(key);
    if (out) *out = it != store->end() ? it->second : input.Get("def_value");
    return true;
  });
  settings.SetAnswer(local::Cmd::kWriteUserSetting, [store](const Variant& input, Variant*) {
    if (!input.IsMap()) return false;
    // Each entry of the map is one setting, so a single call can write several. Settings the map
    // does not name keep their values.
    for (const auto& [key, value] : input.AsMap()) (*store)[key] = value;
    return true;
  });
}

void SimulatedHost::AnswerDevicesAndEvents() {
  // One camera; the host key is off; application events are taken.
  models_[fm::kDeviceModelId].script->SetAnswerValue(
      DeviceCmd::kQueryCameraList,
      Variant(Variant::Array{Variant{{"id", "camera-0"}, {"name", "Integrated camera"}}}));
  models_[fm::kMeetingSettingModelId].script->SetAnswerValue(
      MeetingSettingCmd::kQueryHostKeyState, false);
  models_[fm::kAppEventModelId].script->SetAnswer(
      AppEventCmd::kPostAppEvent, [](const Variant& input, Variant*) {
        // Only the id of the event is logged, and nothing is kept or passed on, so a posted event
        // has no later effect.
        BASE_LOG(base::log::kLevelInfo) << "app event " << input.GetInt32("event_id");
        return true;
      });
}

// The query and the clear share one list, so after a clear the history stays empty until the next
// Install fills it again.
void SimulatedHost::AnswerMeetingCodeHistory(fm::HostModelScript& history) {
  auto codes = std::make_shared<std::vector<std::string>>(scenario_->HistoryCodes());
  history.SetAnswer(CodeHistoryCmd::kQueryHistory, [codes, scenario = scenario_](const Variant&, Variant* out) {
    Variant items = Variant::MakeArray();
    for (const auto& code : *codes) {
      // A code in the history need not belong to a scenario meeting. Its entry is still listed,
      // with an empty subject.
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
  history.SetAnswer(CodeHistoryCmd::kClearHistory, [codes](const Variant&, Variant*) {
    codes->clear();
    return true;
  });
}

// Failure is the normal result for text that names no scenario meeting: the call returns false and
// leaves the output alone.
void SimulatedHost::AnswerClipboard(fm::HostModelScript& pre_meeting) {
  // Finds a scenario meeting's code in the copied text; nothing to offer otherwise.
  pre_meeting.SetAnswer(PreMeetingCmd::kHandleClipboardContent, [scenario = scenario_](const Variant& input,
                                                                      Variant* out) {
    if (!input.IsString()) return false;
    const ScenarioMeeting* meeting = scenario->FindMeeting(DigitsIn(input.StringRef()));
    if (!meeting) return false;
    if (out) {
      *out = Variant::MakeMap();
      // Gives back the meeting's own code, not the copied text, so the page gets it in the form
      // the other commands use.
      out->Set("meeting_code", meeting->meeting_code);
      out->Set("meeting_code_by_mask", MaskMeetingCode(meeting->meeting_code));
    }
    return true;
  });
}

void SimulatedHost::AnswerIdentities(const Installed& identity) {
  // Without identities in the scenario neither command is answered here, so a refresh request
  // brings no finished event.
  if (scenario_->identities.IsNull()) return;
  auto& script = *identity.script;
  // The answers are stored inside this very script. A strong pointer captured there would make the
  // model own itself, and it would never be freed.
  std::weak_ptr<fm::HostModelScript> weak_script = identity.script;
  script.SetAnswer(IdentityCmd::kQueryIdentityList,
                   [scenario = scenario_](const Variant&, Variant* out) {
                     if (out) *out = scenario->identities;
                     return true;
                   });
  // A refresh changes nothing here; it only reports that it is done.
  script.SetAnswer(IdentityCmd::kRequestIdentityList,
                   [weak_script](const Variant& input, Variant*) {
                     // Read now and sent back in the finished event, so the page can tell which
                     // kind of request has been completed.
                     bool refresh = input.GetBool("need_refresh_identity_list");
                     base::threading::LooperThread::MainLooper()->PostDelayedTask(
                         [weak_script, refresh] {
                           if (auto s = weak_script.lock()) {
                             s->Fire(IdentityEvent::kRequestIdentityListFinished,
                                     Variant{{"need_refresh_identity_list", refresh}});
                           }
                         },
                         kIdentityRefreshDelayMs);
                     return true;
                   });
}

// Keeps the one simulated meeting. A join is checked and its events are put together at once, then
// a single delayed task commits the new state and fires them. The call's own result says only that
// the join was accepted, and the outcome comes through the events.
void SimulatedHost::AnswerMeetingSession(const Installed& session) {
  std::weak_ptr<fm::HostModelScript> weak_script = session.script;
  auto state = std::make_shared<MeetingSession>();
  // Before any join the client keeps its device defaults as the next join's parameters.
  auto setting = [scenario = scenario_](const char* key, bool def) {
    // Reads the scenario's settings, not the store behind AnswerLocalSettings, so defaults a page
    // writes later do not change these values. With no entries the camera starts off and the
    // microphone and speaker on.
    auto it = scenario->settings.find(key);
    return it == scenario->settings.end() ? def : it->second.ToBool(def);
  };
  state->join_params = Variant{{"camera_on", setting("joinparam.camera_on_default", false)},
                               {"mic_on", setting("joinparam.mic_on_default", true)},
                               {"speaker_on", setting("joinparam.speaker_on_default", true)},
                               {"not_connect_local_audio_device", false}};
  auto& script = *session.script;

  // The answer is the call's result, with no output. It is already true in the waiting room, where
  // |current| is set as well.
  script.SetAnswer(SessionCmd::kIsInMeeting,
                   [state](const Variant&, Variant*) { return state->current != nullptr; });
  script.SetAnswer(SessionCmd::kQueryCurrentMeetingInfo, [state](const Variant&, Variant* out) {
    // Outside a meeting the call fails and leaves the output alone, so a caller has to test the
    // result before reading the item.
    if (!state->current) return false;
    if (out) {
      *out = Variant::MakeMap();
      out->Set("meeting_item", MeetingItemOf(*state->current));
    }
    return true;
  });
  script.SetAnswer(SessionCmd::kSetJoinMeetingBeginByClick, [](const Variant&, Variant*) { return true; });
  // The meeting a telephone participant moves into from the select-account page.
  script.SetAnswer(SessionCmd::kSetPrePstnEnterMeetingCode,
                   [](const Variant& input, Variant*) {
                     BASE_LOG(base::log::kLevelInfo)
                         << "telephone participant moves into "
                         << input.GetString("pre_pstn_enter_meeting_code");
                     return true;
                   });
  // The page's answer to a join-mode request; the simulated host never asks for one itself.
  script.SetAnswer(SessionCmd::kAnswerSelectJoinMode, [](const Variant& input, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "join mode answered: " << input.GetInt32("join_meeting_type");
    return true;
  });

  AnswerWaitingRoom(script, state);

  script.SetAnswer(SessionCmd::kJoinMeeting, [weak_script, state, scenario = scenario_,
                                     chat = std::weak_ptr<fm::HostModelScript>(
                                         models_[fm::kChatModelId].script),
                                     setting = std::weak_ptr<fm::HostModelScript>(
                                         models_[fm::kMeetingSettingModelId].script)](
                                        const Variant& input, Variant* out) {
    // Captures the caller's output pointer, so it may be used only while the call is running and
    // not from the delayed task.
    auto refuse = [out](int32_t result, const char* error_msg) {
      if (out) *out = Variant{{"result", result}, {"error_msg", error_msg}};
      return false;
    };
    // One join at a time: a second one is refused until the delay has passed or the first has been
    // cancelled.
    if (state->pending_join != 0) return refuse(2, "a join is under way");
    const ScenarioMeeting* meeting = scenario->FindMeeting(input.GetString("meeting_code"));
    if (!meeting) return refuse(1, "meeting not found");
    // Returns before a new join is numbered. Going on would play the waiting room's chat, notice
    // and admission a second time beside the run already under way.
    if (state->room_mode == kRoomModeWaitingRoom && state->current == meeting) {
      // A join again from the waiting room: the admission under way completes it.
      BASE_LOG(base::log::kLevelInfo)
          << "simulated join again from the waiting room"
          << (input.GetString("security_component_code").empty() ? ""
                                                                  : ", with a verification code");
      if (out) *out = Variant::MakeMap();
      return true;
    }

    // Events of the join, in the order the client sends them.
    std::vector<std::pair<int32_t, Variant>> events;
    // The fields shared by the events of this join. Each event that needs more starts from a copy,
    // so they agree on the meeting.
    Variant about = Variant::MakeMap();
    about.Set("meeting_id", static_cast<uint64_t>(meeting->meeting_id));
    about.Set("meeting_code", meeting->meeting_code);
    // The password counts only for meetings of kind "password". For other kinds, whatever the
    // input carries is ignored.
    const bool password_ok =
        meeting->kind != "password" || input.GetString("password") == meeting->password;
    // The order decides which outcome wins: a wrong password comes before a scripted join error,
    // and the webinar and waiting-room branches are reached only when the scripted result is 0. A
    // waiting_room meeting with join_result 5 therefore just fails with 5.
    if (!password_ok) {
      Variant complete = about;
      complete.Set("result", SimulatedHost::kWrongPasswordResult);
      complete.Set("error_msg", "wrong meeting password");
      events.emplace_back(SessionEvent::kJoinMeetingComplete, std::move(complete));
    } else if (meeting->join_result != 0) {
      Variant complete = about;
      complete.Set("result", meeting->join_result);
      complete.Set("error_msg", meeting->join_error_msg);
      events.emplace_back(SessionEvent::kJoinMeetingComplete, std::move(complete));
    } else if (meeting->kind == "webinar") {
      // The warm-up page takes over; a join-complete now would close it at once.
      events.emplace_back(SessionEvent::kSelfMoveToWarmupMedia, about);
    } else if (meeting->kind == "waiting_room") {
      // The meeting window opens on the waiting room, which then shows what it waits for.
      Variant route = about;
      route.Set("room_type", kRoomTypeWaitingRoom);
      route.Set("subject", meeting->subject);
      // The route comes first because it opens the window that shows the waiting room. No
      // join-complete is queued in this branch, since PlayWaitingRoom sends it at admission.
      events.emplace_back(SessionEvent::kRouterToInMeeting, std::move(route));
      const ScenarioWaitingRoom& room = meeting->waiting_room;
      Variant joined = about;
      joined.Set("is_rejoin", false);
      joined.Set("msg", room.wording);
      joined.Set("subject", meeting->subject);
      joined.Set("begin_time", room.begin_time);
      joined.Set("host_status", Variant{{"msg", room.wording}, {"host_status", room.host_status}});
      events.emplace_back(SessionEvent::kWaitingRoomJoined, std::move(joined));
    } else {
      Variant route = about;
      route.Set("room_type", 0);
      route.Set("subject", meeting->subject);
      events.emplace_back(SessionEvent::kRouterToInMeeting, std::move(route));
      Variant complete = about;
      complete.Set("result", 0);
      events.emplace_back(SessionEvent::kJoinMeetingComplete, std::move(complete));
    }

    const uint64_t join = state->next_join++;
    state->pending_join = join;
    // Replaces the earlier parameters as a whole. Refused joins have returned by now and leave the
    // old ones in place, but a join that fails later through its event has already stored its own.
    state->join_params = input;
    BASE_LOG(base::log::kLevelInfo) << "simulated join of " << meeting->meeting_code
                                    << (password_ok ? "" : ": wrong password");
    // |scenario| keeps alive the meeting the task points into.
    base::threading::LooperThread::MainLooper()->PostDelayedTask(
        [weak_script, chat, setting, state, scenario, join, meeting, password_ok,
         events = std::move(events)] {
          auto script = weak_script.lock();
          // A cancel has set the pending number to 0, and a join started after a cancel has a
          // higher one. Either way this task no longer matches and ends without an event.
          if (!script || state->pending_join != join) return;
          // Cleared before the events go out, so a listener may start the next join from inside
          // its handler without being told that one is under way.
          state->pending_join = 0;
          // The state changes before the events fire, so a listener that asks for the room mode or
          // the current meeting gets the new one. A failed join leaves both as they were.
          if (password_ok && meeting->join_result == 0) {
            state->current = meeting;
            state->room_mode =
                meeting->kind == "waiting_room" ? kRoomModeWaitingRoom : kRoomModeMeeting;
          }
          // The renaming switches are set ahead of the route event, so they are already in place
          // when the window opens.
          if (state->room_mode == kRoomModeWaitingRoom && meeting->waiting_room.rename) {
            orvane_common::utils::member::SetWaitingUserRename(true);
            orvane_common::utils::meetingsettings::SetAllowRenaming(true);
          }
          for (const auto& [event, payload] : events) script->Fire(event, payload);
          // Reads the mode again after the events, because a listener may have left the meeting
          // while handling one of them.
          if (state->room_mode == kRoomModeWaitingRoom) {
            PlayWaitingRoom(weak_script, chat, setting, state, scenario, meeting);
          }
        },
        SimulatedHost::kJoinDelayMs);
    if (out) *out = Variant::MakeMap();
    return true;
  });

  script.SetAnswer(SessionCmd::kCancelJoinMeeting, [state](const Variant&, Variant* out) {
    const bool pending = state->pending_join != 0;
    // Zero matches no join, as numbering starts at 1, and that is enough to silence the waiting
    // task. A participant already in the waiting room has no pending join, so there the cancel
    // fails and changes nothing.
    state->pending_join = 0;
    if (out) {
      *out = pending ? Variant{{"result", 0}, {"error_msg", ""}}
                     : Variant{{"result", 1}, {"error_msg", "no join under way"}};
    }
    return pending;
  });
}

// Adds the queries that read the session state and the commands that edit it. It shares |state|
// with the join, so no copy needs to be kept in step.
void SimulatedHost::AnswerWaitingRoom(fm::HostModelScript& script,
                                      const std::shared_ptr<MeetingSession>& state) {
  auto waiting = [state] {
    // Null once the participant is admitted, so the two waiting-room queries fail from then on
    // even though |current| still names the meeting.
    return state->room_mode == kRoomModeWaitingRoom ? state->current : nullptr;
  };
  script.SetAnswer(session::Cmd::kQueryJoinParams, [state](const Variant&, Variant* out) {
    if (!state->join_params.IsMap()) return false;
    if (out) *out = state->join_params;
    return true;
  });
  script.SetAnswer(session::Cmd::kUpdateJoinParams, [state](const Variant& input, Variant*) {
    if (!state->join_params.IsMap() || !input.IsMap()) return false;
    // Merges key by key: sending {"mic_on": false} changes the microphone and keeps the code, the
    // password and the rest. The next accepted join overwrites the result.
    for (const auto& [key, value] : input.AsMap()) state->join_params.Set(key, value);
    return true;
  });
  script.SetAnswer(session::Cmd::kQueryWaitingRoomInfo, [waiting](const Variant&, Variant* out) {
    const ScenarioMeeting* meeting = waiting();
    if (!meeting) return false;
    if (out) {
      *out = Variant{{"begin_time", meeting->waiting_room.begin_time},
                     {"subject", meeting->subject}};
    }
    return true;
  });
  script.SetAnswer(session::Cmd::kQueryWaitingRoomMessage, [waiting](const Variant&, Variant* out) {
    const ScenarioMeeting* meeting = waiting();
    if (!meeting) return false;
    if (out) {
      *out = Variant{{"msg", meeting->waiting_room.wording},
                     {"host_status", meeting->waiting_room.host_status}};
    }
    return true;
  });
  script.SetAnswer(session::Cmd::kQueryRoomMode, [state](const Variant&, Variant* out) {
    // Being in no meeting is told by a failed call, so kRoomModeNone is not reported through the
    // output.
    if (!state->current) return false;
    if (out) *out = state->room_mode;
    return true;
  });
  script.SetAnswer(session::Cmd::kQueryMeetingId, [state](const Variant&, Variant* out) {
    if (!state->current) return false;
    if (out) *out = Variant{{"meeting_id", static_cast<uint64_t>(state->current->meeting_id)}};
    return true;
  });
  script.SetAnswer(session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                   [](const Variant&, Variant* out) {
                     if (out) *out = Variant{{"result", false}};
                     return true;
                   });
  // Serves both leave and quit. Resetting the meeting and the mode also ends a waiting-room run,
  // whose steps test both. A join still pending is not touched: that takes kCancelJoinMeeting. The
  // result says whether there was a meeting to leave.
  auto leave = [state](const Variant&, Variant*) {
    const bool in_meeting = state->current != nullptr;
    state->current = nullptr;
    state->room_mode = kRoomModeNone;
    BASE_LOG(base::log::kLevelInfo) << "simulated meeting left";
    return in_meeting;
  };
  script.SetAnswer(session::Cmd::kLeaveMeeting, leave);
  script.SetAnswer(session::Cmd::kQuitMeeting, leave);
  script.SetAnswer(session::Cmd::kUpdateNickname, [](const Variant&, Variant*) { return true; });
}

// Posts the steps at once, each with its delay counted from this call, except the verification
// answer, which follows its question. The tasks capture |scenario| although most never read it,
// because |meeting| points into it. The models are held weakly and looked up again in each step.
void SimulatedHost::PlayWaitingRoom(std::weak_ptr<fm::HostModelScript> weak_session,
                                    std::weak_ptr<fm::HostModelScript> weak_chat,
                                    std::weak_ptr<fm::HostModelScript> weak_setting,
                                    std::shared_ptr<MeetingSession> state,
                                    std::shared_ptr<const Scenario> scenario,
                                    const ScenarioMeeting* meeting) {
  auto* looper = base::threading::LooperThread::MainLooper();
  // Each step happens only while the participant still waits in this meeting.
  auto still_waiting = [state, meeting] {
    // Both parts are needed: admission changes the mode but not the meeting, while leaving and
    // joining another waiting room changes the meeting but may end in the same mode.
    return state->room_mode == kRoomModeWaitingRoom && state->current == meeting;
  };
  const ScenarioWaitingRoom& room = meeting->waiting_room;
  // The meeting's settings: no host key (so the promotion banner may show), renaming as
  // the scenario allows it.
  looper->PostDelayedTask(
      [weak_setting, still_waiting, scenario, meeting] {
        auto setting = weak_setting.lock();
        if (!setting || !still_waiting()) return;
        setting->Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                      Variant{{"host_key_enable", false},
                              {"is_allow_renaming", meeting->waiting_room.rename}});
      },
      kWaitingRoomSettingsDelayMs);
  // A negative delay means that no verification is asked for, while 0 asks as soon as the looper
  // gets to it.
  if (room.verify_after_ms >= 0) {
    // The account-risk check a join may ask for, then the verification page's answer.
    looper->PostDelayedTask(
        [weak_session, still_waiting, scenario, meeting, looper] {
          auto session_script = weak_session.lock();
          if (!session_script || !still_waiting()) return;
          BASE_LOG(base::log::kLevelInfo) << "simulated secondary verification asked";
          session_script->Fire(session::Event::kJoinMeetingSecondaryVerify,
                               Variant{{"meeting_code", meeting->meeting_code},
                                       {"verify_scene", "join_meeting"}});
          // Posted from inside the first step, so the delay counts from the question: with
          // verify_after_ms at 1000 the check is asked at 1000 ms and answered at 1400. If the
          // participant is admitted or leaves in between, no answer comes.
          looper->PostDelayedTask(
              [weak_session, still_waiting, scenario, meeting] {
                auto session_script = weak_session.lock();
                if (!session_script || !still_waiting()) return;
                BASE_LOG(base::log::kLevelInfo) << "simulated secondary verification passed";
                session_script->Fire(session::Event::kJoinMeetingSecondaryVerifyComplete,
                                     Variant{{"verifyCode", meeting->waiting_room.verify_code}});
              },
              kSecondaryVerifyAnswerMs);
        },
        room.verify_after_ms);
  }
  if (!room.chat.empty()) {
    looper->PostDelayedTask(
        [weak_chat, still_waiting, scenario, meeting] {
          auto chat = weak_chat.lock();
          if (!chat || !still_waiting()) return;
          Variant messages = Variant::MakeArray();
          int index = 0;
          for (const auto& message : meeting->waiting_room.chat) {
            // A text message as the chat model carries it.
            Variant text_element{{"text_elem_content", message.text}};
            Variant elements = Variant::MakeArray();
            elements.Append(text_element);
            // The ids count from 1, "sim-msg-1", "sim-msg-2" and so on, so they are unique within
            // this batch. The text goes in twice, as plain "text" and as a message element.
            messages.Append(Variant{{"chat_type", 0},
                                    {"local_msg_id", "sim-msg-" + std::to_string(++index)},
                                    {"nickname", message.nickname},
                                    {"text", message.text},
                                    {"message_elem_array", elements}});
          }
          // Chat support and the unread count are set before the event, so a listener that reads
          // them while handling it finds the new values.
          orvane::ChatUtils::SetMeetingSupportIM(true);
          orvane::ChatUtils::SetUnReadMsgCount(static_cast<uint32_t>(messages.Size()));
          chat->Fire(ChatEvent::kUpdateUnreadMessage, Variant{{"new_msg_list", messages}});
        },
        kWaitingRoomChatDelayMs);
  }
  if (!room.limit_notice.empty()) {
    looper->PostDelayedTask(
        [weak_session, still_waiting, scenario, meeting] {
          auto session_script = weak_session.lock();
          if (!session_script || !still_waiting()) return;
          session_script->Fire(session::Event::kMeetingLimitInfoUpdate,
                               Variant{{"content", meeting->waiting_room.limit_notice}});
        },
        kWaitingRoomLimitNoticeDelayMs);
  }
  looper->PostDelayedTask(
      [weak_session, still_waiting, state, scenario, meeting] {
        auto session_script = weak_session.lock();
        if (!session_script || !still_waiting()) return;
        BASE_LOG(base::log::kLevelInfo) << "simulated admission to " << meeting->meeting_code;
        // Set before the events so that listeners already see the meeting mode. It also ends the
        // waiting-room run: steps with a longer delay than the admission find still_waiting false.
        state->room_mode = kRoomModeMeeting;
        // The move out of the waiting room is told first, and the join-complete that the join
        // itself left out comes after it.
        session_script->Fire(session::Event::kSelfMoveToMeetingRoom);
        session_script->Fire(session::Event::kJoinMeetingComplete,
                             Variant{{"result", 0},
                                     {"meeting_id", static_cast<uint64_t>(meeting->meeting_id)},
                                     {"meeting_code", meeting->meeting_code}});
      },
      room.admit_after_ms);
}

// Wires the rejoin after the account was taken out by another device: the handler watches for the
// route event, then joins with the kept parameters. |on_rejoined| is captured as a pointer and its
// target is read when the route arrives, so a callback assigned after Install is still called.
void SimulatedHost::AnswerKickOutJoin(const Installed& session) {
  // The rejoin goes the way of any join; its route event then opens the meeting.
  std::weak_ptr<framework::Model> weak_model = session.model;
  orvane_common::utils::join::SetKickOutJoinHandler(
      [weak_model, on_rejoined = on_rejoined_,
       subscriber = std::weak_ptr<int>(rejoin_subscriber_)](const Variant& meeting_item) {
        auto model = weak_model.lock();
        auto token = subscriber.lock();
        // The token stands for this host as the subscriber. Once the host or the model is gone the
        // handler does nothing.
        if (!model || !token) return;
        // Removes a subscription left from an earlier rejoin, so the callback does not run twice
        // for one route event.
        model->Unsubscribe(SessionEvent::kRouterToInMeeting, token.get());
        model->Subscribe(SessionEvent::kRouterToInMeeting, token.get(),
                         [weak_model, on_rejoined, subscriber](Variant* route) {
                           auto alive = weak_model.lock();
                           auto token = subscriber.lock();
                           if (alive && token) {
                             // Makes the subscription good for one event, so the route of a later
                             // ordinary join does not count as a rejoin.
                             alive->Unsubscribe(SessionEvent::kRouterToInMeeting, token.get());
                           }
                           if (*on_rejoined) (*on_rejoined)(route ? *route : Variant());
                         });
        // The kept join parameters, for the meeting of the item.
        Variant input;
        // Joining with the last parameters keeps choices such as camera and microphone. If there
        // are none, the join goes on with only the code and the id.
        if (!model->SyncCall(SessionCmd::kQueryJoinParams, nullptr, &input) || !input.IsMap()) {
          input = Variant::MakeMap();
        }
        // Overwrites the meeting of the kept parameters, since the item may name another meeting
        // than the last join did.
        input.Set("meeting_code", meeting_item.GetString("meeting_code"));
        input.Set("meeting_id", meeting_item.GetUint64("meeting_id"));
        Variant out;
        if (!model->SyncCall(SessionCmd::kJoinMeeting, &input, &out)) {
          BASE_LOG(base::log::kLevelWarning) << "rejoin refused: " << out.GetString("error_msg");
          // A refused join sends no route event. Left in place, the subscription would fire on the
          // next unrelated join.
          model->Unsubscribe(SessionEvent::kRouterToInMeeting, token.get());
        }
      });
}

// Answers what the join-mode page asks when the account is already in the meeting on another
// device, and takes the page's notice that it was closed.
void SimulatedHost::AnswerSelectJoinMode(fm::HostModelScript& multi_join_config,
                                         fm::HostModelScript& pre_meeting) {
  // A meeting with multi-device information lets this device join beside the other one as
  // that information says; for any other meeting the configuration is unknown and the page
  // keeps what it was given.
  multi_join_config.SetAnswer(
      MultiJoinConfigCmd::kQueryMultiJoinConfig,
      [scenario = scenario_](const Variant& input, Variant* out) {
        const uint64_t meeting_id = input.GetUint64("meeting_id");
        for (const ScenarioMeeting& meeting : scenario->meetings) {
          // The first meeting with this id decides, whether or not it has multi-device
          // information.
          if (meeting.meeting_id != meeting_id) continue;
          const Variant info = meeting.MultiJoinInfo();
          if (info.IsNull()) return false;
          if (out) {
            *out = Variant{{"free_trial_enable", false},
                           {"enable_multi_join", info.GetBool("enable_select_multi")}};
          }
          return true;
        }
        return false;
      });
  pre_meeting.SetAnswer(PreMeetingCmd::kPreMeetingPageLeft, [](const Variant&, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "join mode page closed without a choice";
    return true;
  });
}

namespace {

// The warm-up under way; a leave or release (or a newer warm-up) drops its later steps.
struct WarmupRun {
  // Raised by each enter, leave and release, while a step remembers the value it was posted under.
  // If a warm-up runs as 1 and the page leaves, the value is 2 and the remaining steps of run 1
  // stop.
  uint64_t generation = 0;
  // Points into the scenario. A leave or release does not clear it, because the join that follows
  // still asks for this webinar's password and token.
  const ScenarioMeeting* meeting = nullptr;  // the webinar warming up
};

// The result points into |scenario|, so it is valid only while the caller keeps that alive. Null
// means that no meeting has the id.
const ScenarioMeeting* FindMeetingById(const Scenario& scenario, uint64_t meeting_id) {
  for (const auto& meeting : scenario.meetings) {
    if (meeting.meeting_id == meeting_id) return &meeting;
  }
  return nullptr;
}

// A small picture for the warm-up's picture runs.
bool WritePlaceholderPicture(const std::string& path) {
  QImage image(320, 180, QImage::Format_RGB32);
  image.fill(QColor(0x2b, 0x6c, 0xb0));
  std::error_code error;
  // The error is not looked at here: if the folder could not be made, the save below fails and
  // reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // Naming the format makes the file a PNG whatever its extension says, or if it has none.
  return image.save(QString::fromStdString(path), "PNG");
}

// The host's own picture that the address names by its file name (the promotion icons),
// else the placeholder.
bool WriteDownloadedPicture(const std::string& url, const std::string& path) {
  // Only the last part of the address's path counts, without its query: an address ending in
  // icons/gift.png?v=2 looks for gift.png among the shipped images.
  const QString shipped = QString::fromLatin1(SimulatedHost::kShippedImagesPrefix) +
                          QFileInfo(QUrl(QString::fromStdString(url)).path()).fileName();
  if (!QFile::exists(shipped)) return WritePlaceholderPicture(path);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const QString target = QString::fromStdString(path);
  // QFile::copy does not overwrite an existing file, so a picture from an earlier download has to
  // go first.
  QFile::remove(target);
  if (!QFile::copy(shipped, target)) return false;
  // Copies out of the resources are read-only; a later download replaces the file.
  return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadOther);
}

// Compares the paths as text without touching the disk, so it also works for a file that does not
// exist yet. With folder /cache/img, the path /cache/img/a.png gives "a.png" and is inside, while
// /cache/img/../b.png gives "../b.png" and is not.
bool IsInside(const std::string& path, const std::string& folder) {
  // An empty folder is no place to be inside of, so each path is refused when the cache has no
  // location.
  if (folder.empty()) return false;
  std::error_code error;
  auto relative = std::filesystem::path(path).lexically_normal().lexically_relative(
      std::filesystem::path(folder).lexically_normal());
  // The relative path is empty when the two cannot be related, for instance an absolute path and a
  // relative folder.
  return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

}  // namespace

void SimulatedHost::AnswerWebinarWarmup(const Installed& warmup) {
  std::weak_ptr<fm::HostModelScript> weak_script = warmup.script;
  auto run = std::make_shared<WarmupRun>();
  auto& script = *warmup.script;

  // Starting a warm-up plays the meeting's steps, each on a later turn: the page
  // subscribes only after it asked for the warm-up.
  script.SetAnswer(WarmupCmd::kEnterWarmup, [weak_script, run, scenario = scenario_](
                                                              const Variant& input, Variant*) {
    // Raised before the meeting is looked up, so even an enter that fails stops the steps of the
    // previous warm-up.
    const uint64_t generation = ++run->generation;
    const ScenarioMeeting* meeting = FindMeetingById(*scenario, input.GetUint64("meeting_id"));
    if (!meeting || meeting->kind != "webinar") {
      BASE_LOG(base::log::kLevelWarning)
          << "simulated warm-up: no webinar " << input.GetUint64("meeting_id");
      return false;
    }
    run->meeting = meeting;
    int delay_ms = 0;
    for (const ScenarioWarmupStep& step : meeting->warmup) {
      // Delays add up, each step's own counting from the step before: steps of 500 and 1000 ms run
      // at 500 and 1500.
      delay_ms += step.delay_ms;
      base::threading::LooperThread::MainLooper()->PostDelayedTask(
          [weak_script, run, generation, scenario, meeting, step] {
            auto script = weak_script.lock();
            if (!script || run->generation != generation) return;
            // A step is one of two things: a state of 0 or more sends a state change and ends
            // there, and a negative state sends the materials.
            if (step.state >= 0) {
              BASE_LOG(base::log::kLevelInfo) << "simulated warm-up state " << step.state;
              script->Fire(WarmupEvent::kWarmupMediaStateChanged,
                           Variant{{"state", static_cast<uint32_t>(step.state)},
                                   {"meeting_id", static_cast<uint64_t>(meeting->meeting_id)}});
              return;
            }
            // Copied because the captured step is const. The scenario's materials are completed
            // with the meeting's own fields, which replace entries of the same name.
            Variant materials = step.materials;
            materials.Set("meeting_id", static_cast<uint64_t>(meeting->meeting_id));
            materials.Set("meeting_code", MaskMeetingCode(meeting->meeting_code));
            materials.Set("subject", meeting->subject);
            materials.Set("begin_time", meeting->begin_time);
            BASE_LOG(base::log::kLevelInfo) << "simulated warm-up materials, type "
                                            << materials.GetInt32("warmup_materials_type");
            script->Fire(WarmupEvent::kWarmupMediaInfoChanged, std::move(materials));
          },
          delay_ms);
    }
    return true;
  });
  for (int32_t cmd :
       {WarmupCmd::kLeaveWarmup, WarmupCmd::kReleaseWarmup}) {
    script.SetAnswer(cmd, [run](const Variant&, Variant*) {
      // Drops the steps still to come. The result is true even when no warm-up was running.
      ++run->generation;
      return true;
    });
  }
  // What the join after the warm-up carries besides the code: the webinar's password and
  // token, each only when the scenario gives one. |scenario| keeps the meeting alive.
  script.SetAnswer(WarmupCmd::kQueryWarmupJoinInfo,
                   [run, scenario = scenario_](const Variant&, Variant* out) {
                     if (!out) return true;
                     *out = Variant::MakeMap();
                     // Before any warm-up the answer is an empty map and not a failure, so the
                     // join that follows simply carries no extra fields.
                     if (!run->meeting) return true;
                     if (!run->meeting->password.empty()) {
                       out->Set("password", run->meeting->password);
                     }
                     if (!run->meeting->webinar_token.empty()) {
                       out->Set("webinar_token", run->meeting->webinar_token);
                     }
                     return true;
                   });
}

void SimulatedHost::AnswerDownload(const Installed& download) {
  // Has to run before the first download looks for a shipped image. Otherwise the linker may leave
  // the library's resources unregistered and the placeholder would be written in its place.
  InitHostResources();
  std::weak_ptr<fm::HostModelScript> weak_script = download.script;
  // Pictures are "downloaded" (a shipped one or a placeholder), and only into the image cache.
  download.script->SetAnswer(
      DownloadCmd::kDownloadFile, [weak_script](const Variant& input, Variant*) {
        const std::string url = input.GetString("url");
        const std::string path = input.GetString("path");
        const std::string folder =
            orvanesdk::utils::storage::cache::GetImagesStorageReference().GetPath();
        // 0 means the picture was written, 1 that writing failed and 2 that the request was
        // refused.
        int32_t code = 0;
        if (url.empty() || !IsInside(path, folder)) {
          BASE_LOG(base::log::kLevelWarning) << "simulated download refused outside " << folder;
          code = 2;
        } else if (!WriteDownloadedPicture(url, path)) {
          code = 1;
        }
        // The file is already written when the call returns, and only the news of it is delayed.
        // Failures are reported in the same event, so a page that waits for the finish is not left
        // waiting.
        base::threading::LooperThread::MainLooper()->PostDelayedTask(
            [weak_script, url, path, code] {
              if (auto script = weak_script.lock()) {
                script->Fire(DownloadEvent::kDownloadFinish,
                             Variant{{"code", code}, {"url", url}, {"path", path}});
              }
            },
            SimulatedHost::kDownloadDelayMs);
        return code == 0;
      });
}

void SimulatedHost::AnswerWebActivity() {
  namespace card = fm::web_activity_card;
  namespace collection = fm::meeting_collection;
  auto& cards = *models_[fm::kWebActivityCardModelId].script;
  const ScenarioWebActivity& activity = scenario_->web_activity;
  Variant pending = Variant::MakeMap();
  // The flag and the address come from the same test, so "scheme_url" is there exactly when
  // something is pending.
  pending.Set("has_pending", !activity.scheme_url.empty());
  if (!activity.scheme_url.empty()) pending.Set("scheme_url", activity.scheme_url);
  cards.SetAnswerValue(card::Cmd::kQueryPendingWebActivity, pending);
  cards.SetAnswer(card::Cmd::kSetWebActivityCardShowing, [](const Variant& input, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "web activity card showing: " << input.ToBool();
    return true;
  });
  cards.SetAnswer(card::Cmd::kFinishPendingWebActivity, [](const Variant&, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "web activity: pending activity finished";
    return true;
  });
  // The client goes on into the meeting of the activity: its in-meeting page opens.
  cards.SetAnswer(card::Cmd::kContinuePendingWebActivity, [](const Variant&, Variant*) {
    BASE_LOG(base::log::kLevelInfo) << "web activity: continuing into the meeting";
    // Posted so that the command returns to its caller before the in-meeting page is pushed.
    base::threading::LooperThread::MainLooper()->PostTask([] {
      fm::Navigator::Of(fm::Navigator::application_context, framework::kPageStackOwn)
          .Push(kInMeetingPageUri);
    });
    return true;
  });

  auto& collected = *models_[fm::kMeetingCollectionModelId].script;
  collected.SetAnswer(collection::Cmd::kSetWebActivityCardShown,
                      [](const Variant&, Variant*) { return true; });
  collected.SetAnswer(collection::Cmd::kQueryMeetingCollected,
                      [scenario = scenario_](const Variant&, Variant*) {
                        // The answer is the call's result. The output is left alone.
                        return scenario->web_activity.meeting_collected;
                      });

  // Whether the account may change its identity now goes with the identity list the
  // select-account page reads, when the scenario has one.
  Variant identities =
      scenario_->identities.IsMap() ? scenario_->identities : Variant::MakeMap();
  // A value in the scenario's identity list wins over the one from the web activity, which only
  // fills the gap.
  if (!identities.HasKey("can_change_identity")) {
    identities.Set("can_change_identity", activity.can_change_identity);
  }
  // Takes the place of the list answer set by AnswerIdentities, and also answers when the scenario
  // has no identities. The list then holds only the flag.
  models_[fm::kIdentityModelId].script->SetAnswerValue(fm::identity::Cmd::kQueryIdentityList,
                                                       std::move(identities));
  models_[fm::kAuthModelId].script->SetAnswer(
      fm::auth::Cmd::kLoginWithOtherAccount, [](const Variant&, Variant*) {
        BASE_LOG(base::log::kLevelInfo) << "simulated login with another account";
        return true;
      });

  // Without a rectangle in the scenario no answer is set here, so the model's own handling of the
  // command stays.
  if (scenario_->center_rect) {
    const ScenarioRect& rect = *scenario_->center_rect;
    models_[fm::kApplicationModelId].script->SetAnswerValue(
        fm::application::Cmd::kQueryCenterRect, Variant{{"start_x", rect.start_x},
                                                        {"start_y", rect.start_y},
                                                        {"end_x", rect.end_x},
                                                        {"end_y", rect.end_y}});
  }
}

// Answers lookups in two steps: the call returns at once, with a call id for the full lookup, and
// the meeting follows as an event sent to the caller alone. Full lookups can be asked about and
// cancelled by id, while brief ones have no id.
void SimulatedHost::AnswerQueryMeetingByCode(const Installed& pre_meeting) {
  // The answers live in the model they capture, so they hold the model weakly.
  std::weak_ptr<fm::HostModelScript> weak_script = pre_meeting.script;
  auto lookups = std::make_shared<LookupCalls>();
  auto& script = *pre_meeting.script;

  script.SetAnswer(PreMeetingCmd::kQueryMeetingItemByCode, [weak_script, lookups, scenario = scenario_](
                                               const Variant& input, Variant* out) {
    auto script = weak_script.lock();
    if (!script) return false;
    // Taken first, while the call being answered is still the newest one on record.
    framework::SubscriberId caller = CallerOf(*script);
    uint64_t call_id = lookups->next_call_id++;
    if (out) {
      *out = Variant::MakeMap();
      // The same id comes back in the answer event, so a page with several lookups under way can
      // match them.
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
    // Reports success all the same, but the id is not put in flight: no event could be sent, and a
    // query about it says that nothing is running.
    if (!caller) {
      BASE_LOG(base::log::kLevelWarning) << "meeting lookup without a caller: no answer event";
      return true;
    }
    // Entered before the answer is posted, because the answer goes out only if it can take this id
    // out again.
    lookups->in_flight.insert(call_id);
    AnswerLater(weak_script, caller, PreMeetingEvent::kQueryMeetingItemByCodeComplete, std::move(answer),
                [lookups, call_id] { return lookups->in_flight.erase(call_id) > 0; });
    return true;
  });

  script.SetAnswer(PreMeetingCmd::kIsQueryingMeetingItem, [lookups](const Variant& input, Variant* out) {
    if (out) {
      *out = Variant::MakeMap();
      out->Set("result", lookups->in_flight.count(input.GetUint64("call_id")) > 0);
    }
    return true;
  });

  script.SetAnswer(PreMeetingCmd::kCancelQueryMeetingItem, [lookups](const Variant& input, Variant*) {
    // An id that was already answered or never given out removes nothing, and the call still
    // succeeds.
    lookups->in_flight.erase(input.GetUint64("call_id"));
    return true;
  });

  script.SetAnswer(PreMeetingCmd::kQueryBriefMeetingItemByCode, [weak_script, scenario = scenario_](
                                                    const Variant& input, Variant*) {
    auto script = weak_script.lock();
    if (!script) return false;
    framework::SubscriberId caller = CallerOf(*script);
    // Unlike the lookup by code, this one fails without a caller: it has no output, so the event
    // is its only answer.
    if (!caller || !input.IsString()) return false;
    const ScenarioMeeting* meeting = scenario->FindMeeting(input.StringRef());
    Variant item = Variant::MakeMap();
    // An unknown code is sent back as asked, with state 0 and result 1, so the caller can still
    // tell which request failed.
    item.Set("meeting_code", meeting ? meeting->meeting_code : input.StringRef());
    item.Set("state", meeting ? meeting->state : 0);
    item.Set("bit_mask_meeting_info_mask_flag", uint32_t{0});
    Variant answer = Variant::MakeMap();
    answer.Set("result", meeting ? 0 : 1);
    answer.Set("meeting_item", std::move(item));
    AnswerLater(weak_script, caller, PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete, std::move(answer),
                [] { return true; });
    return true;
  });
}

}  // namespace orvane_host
