/*
 * Builds a table of fuzz targets, each pairing a view model or a wrapped model with the scripted
 * answers, event keys, actions and properties an input may use. A row's prepare sets up
 * process-wide state such as clocks, timers, services and host answers, make creates the object,
 * and cleanup puts that state back, so the three have to run in that order. Plain models and the
 * top-bar extension are not view models, so an ObjectDriver wraps them and turns attach, detach
 * and actions into calls on them. SubscribedEvents lists what an object listens to and Deliver
 * fires one such event at it. Watched objects also carry a BoundWatch, which listens to the same
 * events and passes a broken bound to ReportBrokenBound.
 */
#include "view_model_targets.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/location.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/host_models/auth_model.h"
#include "framework/module/module_service.h"
#include "model/join_meeting_model.h"
#include "model/warmup_media_model.h"
#include "orvane/chat_utils.h"
#include "orvane/join_limit_alert_manager.h"
#include "orvane/personalized_config_service.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/meeting_password.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/member.h"
#include "orvane_common/utils/sidebar.h"
#include "orvane_common/utils/timer.h"
#include "orvanesdk/configure_service.h"
#include "orvanesdk/meeting_service.h"
#include "orvanesdk/storage_cache.h"
#include "runtime/in_meeting_extensions.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/warmup_media_url_store.h"
#include "support/host_scripts.h"
#include "util/networkinfo.h"
#include "util/time.h"
#include "viewmodel/disaster_recovery_view_model.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_ids.h"
#include "viewmodel/meeting_web_activity_card_view_model.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"
#include "viewmodel/select_account_join_view_model.h"
#include "viewmodel/select_account_join_view_model_ids.h"
#include "viewmodel/select_join_mode_view_model.h"
#include "viewmodel/select_join_mode_view_model_ids.h"
#include "viewmodel/user_change_name_view_model.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "viewmodel/waiting_room_chat_bullet_view_model.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"
#include "viewmodel/waiting_room_view_model.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/warmup_media_view_model.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace orvane_fuzz {

namespace {
// Held in a function-local static, so it is built on first use and no static initialization order
// matters. It starts as an empty std::function, which ReportBrokenBound takes as "no handler".
std::function<void(const std::string&)>& BoundFailureHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

// The handler replaces the previous one for the whole process. Passing an empty function brings
// back the default of printing and aborting.
void SetBoundFailureHandler(std::function<void(const std::string& what)> handler) {
  BoundFailureHandler() = std::move(handler);
}

// With a handler installed this call returns, so the event that broke the bound goes on being
// delivered and later events can report again. Without one it does not return.
void ReportBrokenBound(const std::string& what) {
  if (BoundFailureHandler()) {
    BoundFailureHandler()(what);
    return;
  }
  // stderr is not fully buffered, so the text is out before abort() ends the process without
  // flushing streams. The abort is what makes a fuzzer keep the input as a crash.
  std::fprintf(stderr, "bound broken: %s\n", what.c_str());
  std::abort();
}


// Runs no step. The detach step is reached only through OnViewDetached, and a virtual call made
// from a base destructor would no longer get to that override, so the owner has to detach before
// it lets go of the driver.
ObjectDriver::~ObjectDriver() = default;

// The base class attaches first, so the driver is already an attached view model when the attach
// step (usually the object's Init) fires events that set properties on it. The page parameters go
// to the base only; the step does not get them.
void ObjectDriver::OnViewAttached(const base::variant::Variant* params) {
  UIViewModel::OnViewAttached(params);
  if (steps_.attach) steps_.attach();
}

// Mirror image of the attach: the object is shut down while the driver still counts as attached,
// and the base detaches last. An empty step is skipped.
void ObjectDriver::OnViewDetached() {
  if (steps_.detach) steps_.detach();
  UIViewModel::OnViewDetached();
}

// Passes the action number on unfiltered and the parameter as it came, null included. Each step
// therefore has to cope with numbers it does not know and with a missing parameter.
void ObjectDriver::HandleAction(int32_t action, const base::variant::Variant* param) {
  if (steps_.action) steps_.action(action, param);
}

namespace {

namespace fm = framework::module;
namespace page = join_meeting::join_page;
using base::variant::Variant;
using testing_support::ScriptedHost;
using ManualTimers = orvane_common::utils::timer::testing::ManualTimers;

// Process-wide state a row sets up in prepare and puts back in cleanup.
struct Scene {
  // The clocks that were in place before FixClock. They mean something only while clock_fixed is
  // true; CleanupScene moves them back out.
  util::time::Clock previous_clock;
  util::time::SteadyClock previous_steady;
  // Guards the two saved clocks: true from FixClock until CleanupScene.
  bool clock_fixed = false;
  ScriptedHost* host = nullptr;  // for the bound checks of watched objects
  // Null unless the row called ManualTimersOn, in which case AtMostOneTimer has something to
  // count.
  std::unique_ptr<ManualTimers> timers;
  // The scene owns both scripted services, while the SDK is given a raw pointer to each. The
  // pointer must be withdrawn before the object is destroyed, which is the order CleanupScene
  // keeps.
  std::unique_ptr<orvanesdk::ScriptedMeetingService> meeting_service;
  std::unique_ptr<orvanesdk::ScriptedConfigureService> configure_service;
};

// One scene for the whole process, so two rows cannot be prepared at the same time: the second
// would overwrite the host, timers and services of the first.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// Fixed clocks, so an input replays the same way each time.
void FixClock() {
  Scene& scene = TheScene();
  // A second call must not go further: it would save the fixed clock as the previous one, and the
  // clock from before the first call could not be put back.
  if (scene.clock_fixed) return;
  scene.clock_fixed = true;
  // Both clocks give a constant, so time never moves between two steps of an input. Code that
  // measures elapsed time sees zero, whatever the speed of the machine.
  scene.previous_clock = util::time::SetClockForTesting([] { return uint64_t{1'700'000'000'000}; });
  scene.previous_steady = util::time::SetSteadyClockForTesting(
      [] { return util::time::SteadyTimePoint(std::chrono::hours(1)); });
}

// Timers that run only when a step moves their clock.
void ManualTimersOn() { TheScene().timers = std::make_unique<ManualTimers>(); }

// Undoes whatever part of the scene a row set up. Each piece is tested or can be reset when empty,
// so rows that fixed no clock or installed no service share this function, and a second call
// changes nothing more.
void CleanupScene() {
  Scene& scene = TheScene();
  // With the host gone, a bound check that still fires finds no host and reports nothing, so the
  // teardown below cannot be taken for a broken bound.
  scene.host = nullptr;
  scene.timers.reset();
  // The SDK lets go of the raw pointer first and the object dies on the next line. In the opposite
  // order the SDK would hold a dangling pointer in between. The configure service below follows
  // the same rule.
  if (scene.meeting_service) orvanesdk::utils::service::SetMeetingService(nullptr);
  scene.meeting_service.reset();
  if (scene.configure_service) orvanesdk::SetConfigureService(nullptr);
  scene.configure_service.reset();
  // Without this test a row that never fixed the clock would install the empty clocks of a fresh
  // scene.
  if (scene.clock_fixed) {
    util::time::SetSteadyClockForTesting(std::move(scene.previous_steady));
    util::time::SetClockForTesting(std::move(scene.previous_clock));
    // Lets the next FixClock save the current clocks again. The saved ones have just been moved
    // from and must not be put back a second time.
    scene.clock_fixed = false;
  }
}

using BoundCheck = std::string (*)(const MadeViewModel& made, ScriptedHost& host);

// A view model whose bound check runs after every event it receives while attached.
template <class T, BoundCheck Check>
class Watched : public T {
 public:
  // T attaches first because Arm takes its list of events from the subscriptions that exist at
  // that moment. Arming earlier would miss those made during the attach, and events subscribed to
  // after it are not watched.
  void OnViewAttached(const base::variant::Variant* params) override {
    T::OnViewAttached(params);
    // The check is stored in a member of this same object, so a shared pointer here would keep the
    // object alive through itself. weak_from_this also needs the object to be owned by a
    // shared_ptr already, which MakeWatched sees to.
    std::weak_ptr<framework::ViewModel> weak = this->weak_from_this();
    const framework::SubscriberId self = static_cast<framework::SubscriberId>(this);
    watch_.Arm(self, [weak, self]() -> std::string {
      auto alive = weak.lock();
      ScriptedHost* host = TheScene().host;
      // An empty string means "the bound holds". It is also the answer when the object is gone or
      // when the row's prepare set no scene host, so a watched row that forgets TheScene().host =
      // &host has its bound silently left unchecked.
      if (!alive || !host) return {};
      // The locked pointer goes into the MadeViewModel, which keeps the object alive until the
      // check has returned.
      return Check(MadeViewModel{alive, self}, *host);
    });
  }
  void OnViewDetached() override {
    // The watch ends before T detaches, so events fired during the teardown are not checked
    // against bounds meant for an attached object.
    watch_.Disarm();
    T::OnViewDetached();
  }

 private:
  // Subscribes under its own address, not the view model's, so its subscriptions do not show up
  // when SubscribedEvents is asked about the view model.
  BoundWatch watch_;
};

// Stands in for MakeViewModel in rows that have a bound. The row's check field names the same
// function as the template argument, and the two have to be kept in step.
template <class T, BoundCheck Check>
MadeViewModel MakeWatched() {
  auto view_model = std::make_shared<Watched<T, Check>>();
  // The id is made from the T pointer, not from the Watched one, so it is the address of the T
  // part of the object. SubscribedEvents looks subscriptions up by this id.
  return {view_model, static_cast<framework::SubscriberId>(static_cast<T*>(view_model.get()))};
}

// Counts timers across the whole scene, not per object. One running timer passes and two are
// reported; a scene without manual timers always passes.
std::string AtMostOneTimer(const MadeViewModel&, ScriptedHost&) {
  const ManualTimers* timers = TheScene().timers.get();
  if (timers && timers->ActiveCount() > 1) return "more than one timer runs";
  return {};
}

// ---- The join page ----

void PrepareJoin(ScriptedHost& host) {
  // The row has no bound check, so unlike the watched rows it leaves the scene's host unset.
  FixClock();
  // This decision and the flag below live outside the scripted host, so a fresh host does not
  // reset them. Setting them for each run keeps a value left by an earlier input out of this one.
  orvane::ShowJoinLimitAlertManager::SetHostDecision(
      orvane::ShowJoinLimitAlertManager::Decision::kLetJoin);
  orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(false);
  host.model(fm::kAuthModelId)
      .SetAnswerValue(fm::auth::Cmd::kIsAuthenticated, Variant(), true);
  // The host takes a join and its cancel, so a join can get under way: the join page asks
  // for one join per input only (its action threshold runs on the fixed clock).
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kJoinMeeting, Variant::MakeMap(), true);
  // The cancel is answered as a success, with result 0 and no error text, so an input can go
  // through join and cancel instead of stopping at an unanswered command.
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kCancelJoinMeeting,
                      Variant{{"result", 0}, {"error_msg", ""}}, true);
}

// Passwords remembered during a run are kept outside the host and would otherwise be offered to
// the next input, which would then depend on the order of the inputs.
void CleanupJoin() {
  orvane_common::utils::ForgetMeetingPasswords();
  CleanupScene();
}

// ---- The select-join-mode page ----

void PrepareSelectJoinMode(ScriptedHost& host) {
  FixClock();
  // Multi-join is on without the free trial. Together with the row's parameters, which set
  // enable_select_multi, this gives the page a starting state that events can then change.
  host.model(fm::multi_join_config::kModelId)
      .SetAnswerValue(fm::multi_join_config::Cmd::kQueryMultiJoinConfig,
                      Variant{{"enable_multi_join", true}, {"free_trial_enable", false}});
}

// ---- The select-account page ----

void PrepareSelectAccount(ScriptedHost& host) {
  // Pending requests and callbacks are cleared here as well as in the cleanup, so the row starts
  // empty even if something else in the process left some behind.
  orvane_common::utils::context::SetAppName("Orvane Meeting");
  orvane_common::utils::login::ClearSwitchAccountRequests();
  orvane_common::utils::join::ClearSwitchAccountAfterCallbacks();
  // The list holds a single account, "c-1" with status 0. An input that names the same corp_id can
  // hit a known account, any other value an unknown one.
  host.model(fm::identity::kModelId)
      .SetAnswerValue(fm::identity::Cmd::kQueryIdentityList,
                      Variant{{"corp_detail", Variant::Array{Variant{{"corp_id", "c-1"},
                                                                     {"account_status_type", 0}}}}});
}

// This page needs InitState between construction and attach, so the plain MakeViewModel is not
// enough. The static cast holds because the object was created with exactly that type on the line
// before.
MadeViewModel MakeSelectAccount() {
  auto made = MakeViewModel<join_meeting::SelectAccountJoinViewModel>();
  std::static_pointer_cast<join_meeting::SelectAccountJoinViewModel>(made.view_model)->InitState();
  return made;
}

// The prepare touched no clock, timer or service of the scene, so this row does without
// CleanupScene.
void CleanupSelectAccount() {
  orvane_common::utils::join::SetSwitchAccountAfterCallbackObserver(nullptr);
  orvane_common::utils::login::ClearSwitchAccountRequests();
  orvane_common::utils::join::ClearSwitchAccountAfterCallbacks();
}

// ---- The web activity card ----

void PrepareWebActivityCard(ScriptedHost& host) {
  host.model(fm::kWebActivityCardModelId)
      .SetAnswerValue(fm::web_activity_card::Cmd::kQueryPendingWebActivity,
                      Variant{{"has_pending", true}, {"scheme_url", "orvane://page/inmeeting"}});
}

// ---- The waiting room ----

void PrepareWaitingRoom(ScriptedHost& host) {
  // The bound check reads the open alerts from this host; while it is null the check is skipped.
  TheScene().host = &host;
  FixClock();
  // The runtime provides the module's own models. Without it OwnModel finds none, and the events
  // the page takes from them would be missing from SubscribedEvents. It therefore has to exist
  // before the page attaches.
  join_meeting::CreateJoinMeetingModuleRuntime();
  // Switches that are not listed stay unset, so a new switch the page depends on has to be added
  // here before an input can reach the code behind it.
  testing_support::ScriptConfigSwitches(host.model(fm::kRemoteConfigModelId),
                                        {{"waiting_room_audio_btn_new_ui_switch", true},
                                         {"waiting_room_chat_bullet_switch", true}});
  testing_support::ScriptSettingsStore(host.model(fm::kLocalSettingModelId));
  // The returned map of join parameters is dropped, as no step here reads it; updates the page
  // sends are still merged into it by the scripted model.
  testing_support::ScriptWaitingMeeting(host);
}

// An input can change these process-wide values through the page, and they are set to fixed
// starting values rather than to saved ones. A new setting the page can write belongs here too, or
// one input would influence the next.
void CleanupWaitingRoom() {
  fm::SetAppRuntimeAvailable(true);
  orvane::ChatUtils::Reset();
  orvane_common::utils::sidebar::ResetSidebar();
  orvane_common::utils::meetingsettings::SetAllowRenaming(false);
  orvane_common::utils::member::SetWaitingUserRename(false);
  orvane_common::utils::SetVersionLanguage("zh-cn");
  CleanupScene();
}

// One popup of each kind: the host-renamed-you notice opens once until it is answered, and
// a newer meeting-limit notice replaces the open one.
std::string WaitingRoomBounds(const MadeViewModel&, ScriptedHost& host) {
  using testing_support::RecordingPresenter;
  // Alerts carry no kind, so they are told apart by text: the rename notice by its title, the
  // limit popup by its confirm button. Another alert that used the same text would be counted as
  // well.
  const std::string rename_title = RecordingPresenter::AssetText(0x80D01E72);
  const std::string limit_confirm = RecordingPresenter::AssetText(0xC3A1CDC9);
  size_t renames = 0;
  size_t limits = 0;
  for (const auto& alert : host.presenter().OpenAlerts()) {
    // Adds a comparison, which counts as 1 when true. Two open alerts with the rename title make
    // renames 2 and break the bound, while one of each kind leaves both counters at 1 and passes.
    renames += alert.options.title == rename_title;
    limits += alert.options.positive_text == limit_confirm;
  }
  if (renames > 1) return "more than one host-renamed notice is open";
  if (limits > 1) return "more than one meeting-limit popup is open";
  return {};
}

// ---- The chat bullets ----

void PrepareChatBullet(ScriptedHost& host) {
  TheScene().host = &host;
  // Has to come before the page attaches: ChatBulletBounds counts the timers of this scene and
  // would have none to look at otherwise.
  ManualTimersOn();
  testing_support::ScriptConfigSwitches(host.model(fm::kRemoteConfigModelId),
                                        {{"waiting_room_chat_bullet_switch", true}});
  // Room mode 1 is the mode ScriptWaitingMeeting also gives, so the bullets start out in a waiting
  // room.
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kQueryRoomMode, Variant(1));
  // Starts with one unread message instead of none. ChatUtils keeps the count for the process, so
  // the cleanup resets it.
  orvane::ChatUtils::SetUnReadMsgCount(1);
}

void CleanupChatBullet() {
  orvane::ChatUtils::Reset();
  orvane_common::utils::sidebar::ResetSidebar();
  CleanupScene();
}

std::string ChatBulletBounds(const MadeViewModel& made, ScriptedHost& host) {
  // The cast is unchecked and relies on this check being used only in the chat-bullet row, whose
  // make creates this type.
  auto& bullets = static_cast<const join_meeting::WaitingRoomChatBulletViewModel&>(*made.view_model);
  // Five queued bullets are allowed and the sixth is reported. The queue is tested before the
  // timers, so when both bounds break only the queue is named.
  if (bullets.queued_count() > 5) return "more than five bullets queued";
  return AtMostOneTimer(made, host);
}

// ---- The change-nickname page ----

void PrepareChangeName(ScriptedHost& host) {
  TheScene().host = &host;
  ManualTimersOn();
  // The nickname settings are static, so they are put into a known state first: local saving off,
  // no saved name, renaming allowed. An event with is_allow_renaming can still take the permission
  // away during the run.
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
  orvane_common::utils::account::ClearLocalCustomNickname();
  orvane_common::utils::meetingsettings::SetAllowRenaming(true);
  host.model(fm::user::kModelId)
      .SetAnswerValue(fm::user::Cmd::kQuerySelfUserInfo,
                      Variant{{"app_uid", "uid-7"}, {"unique_id", "u-42"}});
  // The id is typed as uint64_t on purpose: 9876543210 is above 4294967295, the largest 32-bit
  // value, so code that narrows it would end up with a different meeting.
  host.model(fm::meeting_session::kModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kQueryMeetingId,
                      Variant{{"meeting_id", uint64_t{9876543210}}});
  host.model(fm::nickname_history::kModelId)
      .SetAnswerValue(fm::nickname_history::Cmd::kQueryNicknameHistory,
                      Variant(Variant::Array{Variant("Alice"), Variant("Bob")}));
}

// Puts back the same three values the prepare starts from, since events and actions may have
// changed them or saved a nickname.
void CleanupChangeName() {
  orvane_common::utils::meetingsettings::SetAllowRenaming(true);
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
  orvane_common::utils::account::ClearLocalCustomNickname();
  CleanupScene();
}

// ---- The warm-up page ----

void PrepareWarmup(ScriptedHost& host) {
  TheScene().host = &host;
  FixClock();
  ManualTimersOn();
  Scene& scene = TheScene();
  scene.meeting_service = std::make_unique<orvanesdk::ScriptedMeetingService>();
  // The service is handed over as a raw pointer and stays owned by the scene; CleanupScene takes
  // it away again. It is in place before the runtime is created and the page is made.
  orvanesdk::utils::service::SetMeetingService(scene.meeting_service.get());
  join_meeting::CreateJoinMeetingModuleRuntime();
  // The store is a singleton that outlives the page, so addresses kept from an earlier input have
  // to be dropped before this one starts.
  join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
  util::networkinfo::SetActiveNetworkInfo({true});
}

// The guest flag and the dialog switch are not set in the prepare, yet a run may have turned them
// on, so they are switched off here for the next input.
void CleanupWarmup() {
  orvane_common::utils::account::SetGuest(false);
  orvane_common::utils::join::SetDisasterRecoveryDialogEnabled(false);
  util::networkinfo::SetActiveNetworkInfo({true});
  join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
  CleanupScene();
}

Variant WarmupPageParams() {
  // uint64_t fixes the type stored in the Variant. A bare 4242 would go in as an int, not as the
  // 64-bit id type the other rows use.
  return Variant{{"meeting_id", uint64_t{4242}},
                 {"meeting_code", "123456789"},
                 {"password", "join-secret"},
                 {"nickname", "Ann"}};
}

// ---- The disaster-recovery page ----

void PrepareDisasterRecovery(ScriptedHost& host) {
  TheScene().host = &host;
  // The clock is not fixed in this row, but its timers are manual, so the delayed rejoin fires
  // only when a step moves the timer clock.
  ManualTimersOn();
  orvane_common::utils::join::ClearKickOutJoins();
  orvane_common::utils::SetVersionLanguage("en");
  // These parameters are kept and merged, not just answered: if the page turns the camera on, the
  // next query returns camera_on true. The page can therefore see the effect of its own updates.
  testing_support::ScriptJoinParams(host.model(fm::kMeetingSessionModelId),
                                    Variant{{"camera_on", false},
                                            {"mic_on", true},
                                            {"speaker_on", true},
                                            {"not_connect_local_audio_device", false}});
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                      Variant{{"result", false}});
  host.model(fm::kPreMeetingModelId)
      .SetAnswerValue(fm::pre_meeting::Cmd::kQueryMeetingItemByCode, Variant{{"result", 0}});
}

void CleanupDisasterRecovery() {
  // The prepare switched the language to "en"; this is the same value CleanupWaitingRoom leaves
  // behind.
  orvane_common::utils::SetVersionLanguage("zh-cn");
  orvane_common::utils::join::ClearKickOutJoins();
  CleanupScene();
}

Variant DisasterRecoveryPageParams() {
  // The page's data sits two levels down, under router_params and then disaster_recovery_dialog.
  // The row's keys list both names, so inputs can also build or break this nesting themselves.
  return Variant{{"router_params",
                  Variant{{"disaster_recovery_dialog", Variant{{"title", "Rejoining"},
                                                               {"meeting_subject", "Weekly sync"},
                                                               {"meeting_start_time", int64_t{0}},
                                                               {"meeting_code", "100100100"},
                                                               {"delay_join_time", int64_t{1500}}}}}}};
}

// ---- The top bar's waiting-room item ----

// The item the extension shows, as a property.
constexpr int32_t kPropExtensionItem = 1;
// FillItemData with the action's parameter.
constexpr int32_t kActionFillItemData = 1;

void PrepareTopOperation(ScriptedHost& host) {
  // The runtime comes before the extension, so the module's own models can be found by the time
  // Init runs in the attach step.
  join_meeting::CreateJoinMeetingModuleRuntime();
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kQueryRoomMode, Variant(1));
  host.model(fm::kMeetingSessionModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kIsInMeeting, Variant(), true);
}

MadeViewModel MakeTopOperation() {
  auto extension = std::make_shared<join_meeting::InMeetingTopOperationWaitingRoomExtension>();
  join_meeting::InMeetingTopOperationWaitingRoomExtension* raw = extension.get();
  // The steps hold a raw pointer, which stays valid because driver->object below makes the driver
  // the extension's owner. A step must not be copied out and run after the driver is gone.
  auto driver = std::make_shared<ObjectDriver>(ObjectDriver::Steps{
      [raw] { raw->Init(); }, [raw] { raw->Uninit(); },
      [raw](int32_t action, const Variant* param) {
        // Other numbers are dropped, so an input with a foreign action does nothing instead of
        // being taken for a fill.
        if (action != kActionFillItemData) return;
        // FillItemData writes into its argument while the action's parameter is const, so it works
        // on a copy. The filled copy is thrown away; what the extension shows is seen through the
        // item observer.
        Variant item = param ? *param : Variant();
        raw->FillItemData(&item);
      }});
  // The driver owns the extension and the extension holds the observer. A shared pointer in the
  // observer would close that circle, and neither object would ever be freed.
  std::weak_ptr<ObjectDriver> weak = driver;
  extension->SetItemObserver([weak](const Variant& item) {
    if (auto alive = weak.lock()) alive->SetPropValue(kPropExtensionItem, item);
  });
  driver->object = extension;
  // The id is the extension's address, not the driver's, because the extension is what subscribes
  // to the models. With the driver's id SubscribedEvents would find none of its events.
  return {driver, static_cast<framework::SubscriberId>(raw)};
}

// ---- The promotion-banner model ----

// Every event an own model fires becomes the property of its number.
template <class T>
void RecordFiredEvents(const std::shared_ptr<ObjectDriver>& driver, const std::shared_ptr<T>& model,
                       std::initializer_list<int32_t> events) {
  // Same ownership rule as in MakeTopOperation: the model keeps these callbacks and the driver
  // keeps the model, so the callbacks may hold the driver only weakly.
  std::weak_ptr<ObjectDriver> weak = driver;
  for (int32_t event : events) {
    // Subscribes under the driver's address, while the row reports the model's address as its id.
    // The recorder's own subscriptions therefore stay out of the list of events an input can
    // deliver. A null payload is recorded as an empty Variant.
    model->Subscribe(event, driver.get(), [weak, event](Variant* payload) {
      if (auto alive = weak.lock()) alive->SetPropValue(event, payload ? *payload : Variant());
    });
  }
}

void PreparePromotionModel(ScriptedHost& host) {
  orvanesdk::utils::storage::cache::SetImagesStoragePath("/tmp/orvane_fuzz_cache/images");
  // The meeting names a creator app id, which the model can read when it asks for a banner.
  host.model(fm::meeting_session::kModelId)
      .SetAnswerValue(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo,
                      Variant{{"meeting_item", Variant{{"creator_appid", "app-9"}}}});
  // Every query answers a banner with two icons, one of them serving two keys.
  orvane::PersonalizedConfigService::SetSharedInstance(std::make_shared<orvane::PersonalizedConfigService>(
      [](const orvanesdk::plugin::QueryPromotionConfigParams&) -> const ORVANE_CGI::Result* {
        // The callback returns a pointer, so the reply has to outlive the call; being static, it
        // is built once and serves each query. The adjacent raw strings join into one JSON text,
        // so commas and quotes must still match across the pieces.
        static const ORVANE_CGI::Result reply{
            200, 0,
            R"({"banner_id":"17","banner_name":"Spring","activity_copywriting":"Try it",)"
            R"("activity_href":"https://promo.example/a","is_default_browser":"1",)"
            R"("activity_icon":"https://cdn.example/a.png","activity_icon_hover":"https://cdn.example/b.png",)"
            R"("activity_icon_click":"https://cdn.example/a.png"})"};
        return &reply;
      }));
}

// The shared instance is process-wide and would go on answering this banner to later rows. The
// scene itself was not used, so CleanupScene is not called.
void CleanupPromotionModel() {
  orvane::PersonalizedConfigService::SetSharedInstance(nullptr);
  orvanesdk::utils::storage::cache::SetImagesStoragePath(std::string());
}

MadeViewModel MakePromotionModel() {
  auto model = std::make_shared<join_meeting::JoinMeetingModel>();
  join_meeting::JoinMeetingModel* raw = model.get();
  // The action number is passed straight to SyncCall as the command, which is why the row's
  // actions are the model's own invoke numbers. The direct answer in out is discarded and only
  // fired events are recorded.
  auto driver = std::make_shared<ObjectDriver>(ObjectDriver::Steps{
      [raw] { raw->Init(); }, [raw] { raw->UnInit(); },
      [raw](int32_t action, const Variant* param) {
        Variant out;
        raw->SyncCall(action, param, &out);
      }});
  // Recording starts here, before the attach step calls Init, so an event fired during Init is
  // captured too.
  RecordFiredEvents(driver, model, {join_meeting::JoinMeetingModel::kEventPromotionConfigReady});
  driver->object = model;
  return {driver, static_cast<framework::SubscriberId>(raw)};
}

// ---- The warm-up model ----

// The platform's two delegate calls, made with the action's parameter.
constexpr int32_t kActionWarmupTimeout = 1;
// These two numbers share one action space with the model's invoke numbers and are tested first in
// MakeWarmupModel. An invoke number equal to 1 or 2 would never get to SyncCall.
constexpr int32_t kActionConfigureChange = 2;

// The host gets no extra answers. Both services are put in place before make, so the model finds
// scripted ones from its first call on.
void PrepareWarmupModel(ScriptedHost&) {
  Scene& scene = TheScene();
  join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
  scene.meeting_service = std::make_unique<orvanesdk::ScriptedMeetingService>();
  orvanesdk::utils::service::SetMeetingService(scene.meeting_service.get());
  scene.configure_service = std::make_unique<orvanesdk::ScriptedConfigureService>();
  orvanesdk::SetConfigureService(scene.configure_service.get());
}

// The store is emptied while the services are still registered; CleanupScene then withdraws and
// destroys both.
void CleanupWarmupModel() {
  join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
  CleanupScene();
}

MadeViewModel MakeWarmupModel() {
  namespace wm = join_meeting::warmup_media_model;
  auto model = std::make_shared<join_meeting::WarmupMediaModel>();
  join_meeting::WarmupMediaModel* raw = model.get();
  auto driver = std::make_shared<ObjectDriver>(ObjectDriver::Steps{
      [raw] { raw->Init(); }, [raw] { raw->UnInit(); },
      [raw](int32_t action, const Variant* param) {
        // A missing parameter is read as the null Variant, so the delegate calls below need no
        // separate null test.
        const Variant& in = param ? *param : Variant::Null();
        if (action == kActionWarmupTimeout) {
          const std::string message = in.GetString("error_msg");
          // A missing or null error_msg is passed as a null pointer, while an empty text is passed
          // as a pointer to "". Both forms reach the delegate this way. message is a named local
          // because its c_str() must stay valid during the call.
          raw->OnWarmupMediaTimeout(in.GetInt32("result"), in.Get("error_msg").IsNull() ? nullptr : message.c_str());
        } else if (action == kActionConfigureChange) {
          const std::string key = in.GetString("key");
          const std::string value = in.GetString("value");
          // Exists only to fill the last argument; its value after the call is not looked at.
          int state = 0;
          raw->OnConfigureChange(key.c_str(), value.c_str(), 0, state);
        } else {
          Variant out;
          // Gets the original param, null included, and not the in reference, so the model has to
          // handle a missing parameter itself.
          raw->SyncCall(action, param, &out);
        }
      }});
  // Each event listed here must also be in the row's props, since that is the number its payload
  // is stored under.
  RecordFiredEvents(driver, model,
                    {wm::Event::kEventWarmupBoolActionRelayed, wm::Event::kEventWarmupNoticeRelayed,
                     wm::Event::kEventFullShowStateUpdate, wm::Event::kEventWarmupMediaTimeout,
                     wm::Event::kEventWarmupPlaylistRelayed});
  driver->object = model;
  return {driver, static_cast<framework::SubscriberId>(raw)};
}

namespace wr = join_meeting::waiting_room;
namespace cb = join_meeting::chat_bullet;
namespace mode = join_meeting::select_join_mode;
namespace account = join_meeting::select_account_page;
namespace card = join_meeting::web_activity_card;
namespace rename = join_meeting::user_change_name_page;
namespace warm = join_meeting::warmup_page;
namespace dr = join_meeting::disaster_recovery;
namespace wm = join_meeting::warmup_media_model;

// One row per driven object; each row's name is a fuzz target in fuzz/CMakeLists.txt.
const ViewModelTarget kTargets[] = {
    {"join_view_model_events", PrepareJoin, MakeViewModel<join_meeting::JoinViewModel>,
     CleanupJoin,
     {
        "account_corp_id", "app_uid", "application_modal", "associate_type",
        "associator_participate_id", "associator_participate_key", "auth_state", "auth_type",
        "auto_remember_password_check", "beauty_enable", "bit_mask_meeting_info_mask_flag",
        "btn_active", "btn_enable", "business_data", "button_states", "call_id", "camera_adapt",
        "camera_on", "camera_on_default", "can_join_waiting_room", "certify_name_type", "code",
        "continue_join", "corp_id", "creator_appid", "creator_uid", "custom_nickname",
        "custom_nickname_switch", "custom_nickname_switch_title", "custom_nickname_switch_visible",
        "data", "data_cross_border", "def_value", "default_instance_id", "delete_meeting",
        "dialog_edittext_hint", "dialog_err_pwd", "dialog_err_pwd_visible",
        "dialog_loading_visible", "dialog_negative_enable", "dialog_negative_text",
        "dialog_positive_enable", "dialog_positive_text", "dialog_title", "dialog_visible",
        "disable_reason", "enable_select_multi", "enter_with_default_history_meeting_code",
        "err_code", "error_msg", "event_id", "from", "from_cx", "from_native", "from_where",
        "guest_join", "handled", "history_meeting_button_hidden", "history_meeting_clear_records",
        "history_meeting_empty_area_click", "history_meeting_hidden_list",
        "history_meeting_select_meeting_code", "history_meeting_show_list",
        "ignore_real_name_verify", "index", "is_calyx_sso", "is_enable",
        "is_exist_same_corp_account", "is_exit_invited_account", "is_in_buffer",
        "is_join_with_other_instance", "is_modify_nickname", "is_nickname_err", "is_password_err",
        "is_password_error", "is_save_name", "is_virtual_background_preview", "item_params",
        "items", "join_from", "join_from_join_view", "join_meeting_begin_by_click",
        "join_meeting_code", "join_meeting_membership_limit_cancel", "join_meeting_router_switch",
        "join_meeting_tip", "join_meeting_type", "join_null_null_joinbutton_null_null_click",
        "join_null_null_null_null_null_explore", "join_view_join_action",
        "join_view_join_complete", "join_view_param", "join_view_query_brief_meeting_info",
        "join_view_query_meeting_info", "join_view_query_meeting_info_complete",
        "joined_instances", "key", "lawful_type", "leave_reason", "loading_dependent_scheme",
        "lock_meeting", "media_set_type", "meeting_code", "meeting_code_by_mask",
        "meeting_code_length_max", "meeting_id", "meeting_item", "mic_on", "multi_join_info",
        "need_auth", "need_enroll", "need_vbg_preview", "new_button_states", "nick_name",
        "nickname", "no_show_toast", "not_auto_connect_local_device",
        "not_auto_connect_local_device_text", "not_connect_local_audio_device", "nullptr", "off",
        "on", "password", "pmi_code", "purpose_type", "qt_migration_router_ability", "query_flags",
        "rejoin", "remove_all_users", "result", "ret_code", "ret_msg", "room_type",
        "save_nickname", "security_component_code", "security_verification_type",
        "security_verify_key_type", "security_verify_key_type_value", "security_verify_type",
        "selected_tab_id", "skip", "speaker_on", "state", "statistics_report_id", "subject",
        "subscriber_token", "support_multi_join", "support_secondary_verify",
        "switch_account_corp_id", "switch_app_uid", "switch_crop_id", "target_scheme", "token",
        "top_most", "type", "use_button_states_from_virtual_preview", "value",     },
     {
        page::kActionAutoRememberPasswordChanged, page::kActionBeautyCheckChanged,
        page::kActionCancelJoinMeeting, page::kActionCheckNetworkConnected,
        page::kActionClearCurrentMeetingCode, page::kActionClearHistoryRecordMeeting,
        page::kActionClipBoardContent, page::kActionDeviceStateChanged, page::kActionGoInMeeting,
        page::kActionHistoryEmptyAreaClick, page::kActionJoinMeeting,
        page::kActionJoinWithPassword, page::kActionNotifyJoinPageShown,
        page::kActionOpenAudioDetect, page::kActionOpenBeautySettings,
        page::kActionPasswordDialogNegativeClick, page::kActionPasswordTextChanged,
        page::kActionQueryCustomNickname, page::kActionReportSchemeFromWhere,
        page::kActionSelectHistoryMeetingCode, page::kActionShowHistoryRecordMeeting,     },
     {
        page::kPropAlwaysTrue, page::kPropAssetText117562231, page::kPropAssetText377819495,
        page::kPropAudioDetectVisible, page::kPropAuthorizeState, page::kPropBeautyOn,
        page::kPropBeautySupported, page::kPropCameraOnDefault, page::kPropClipboardAnswer,
        page::kPropCustomNicknameSwitch, page::kPropHistoryButtonHidden, page::kPropHistoryItems,
        page::kPropHistoryLabelText, page::kPropHistoryListHidden, page::kPropMeetingCodeField,
        page::kPropMeetingCodeLengthMax, page::kPropMicCheckText, page::kPropMicOnDefault,
        page::kPropNicknameMaxLength, page::kPropNotConnectAudioText, page::kPropPasswordDialog,
        page::kPropPasswordFilterParams, page::kPropPrivateSdkIcon, page::kPropSelectAllCode,
        page::kPropSharedText, page::kPropShowNextText, page::kPropSpeakerOnDefault, page::kPropTitle,
     }},
    {.name = "select_join_mode_view_model_events",
     .prepare = PrepareSelectJoinMode,
     .make = MakeViewModel<join_meeting::SelectJoinModeViewModel>,
     .cleanup = CleanupScene,
     .keys = {"desc", "disable_multi_item", "disable_reason", "enable_multi_item",
              "enable_multi_join", "enable_select_multi", "free_trial_enable", "meeting_id",
              "result", "switch_item", "title"},
     .actions = {mode::kActionSelect, mode::kActionClose},
     .props = {mode::kPropUiData, mode::kPropUnused310137},
     .params = [] { return Variant{{"meeting_id", uint64_t{77}}, {"enable_select_multi", true}}; }},
    {.name = "select_account_join_view_model_events",
     .prepare = PrepareSelectAccount,
     .make = MakeSelectAccount,
     .cleanup = CleanupSelectAccount,
     .keys = {"account_corp_id", "account_status_type", "auth_code", "corp_detail", "corp_id",
              "corp_name", "corp_title", "identity_type", "is_show", "meeting_code", "meeting_id",
              "need_refresh_identity_list", "pstn_join_type"},
     .actions = {account::kActionClickItem, account::kActionClose},
     .props = {account::kPropWindowTitle, account::kPropIdentityList, account::kPropIsLoading},
     .params = [] {
       // The meeting id is text in this row, whereas the select-join-mode row passes a uint64_t
       // 77.
       return Variant{{"meeting_code", "123456789"}, {"meeting_id", "m-1"}, {"pstn_join_type", 1}};
     }},
    {.name = "meeting_web_activity_card_view_model_events",
     .prepare = PrepareWebActivityCard,
     .make = MakeViewModel<join_meeting::MeetingWebActivityCardViewModel>,
     .cleanup = CleanupScene,
     .keys = {"account_name", "account_token", "auth_type", "avatar_url", "can_change_identity",
              "district", "has_pending", "identity_type", "is_login", "is_same_user",
              "meeting_item", "meeting_url", "scheme_url"},
     .actions = {card::kActionSwitchAccount, card::kActionLogin, card::kActionClose,
                 card::kActionSwitchIdentity, card::kActionUseCurrentAccount},
     .props = {card::kPropCardState},
     .params = [] {
       // The account starts with is_login 0 and the meeting address is nested under meeting_item,
       // so events can change the login state while the address comes from the page parameters.
       return Variant{{"account_token", Variant{{"account_name", "Jordan Lee"}, {"is_login", 0}}},
                      {"meeting_item", Variant{{"meeting_url", "https://meet.quor.example/w/1"}}}};
     }},
    {.name = "waiting_room_view_model_events",
     .prepare = PrepareWaitingRoom,
     .make = MakeWatched<join_meeting::WaitingRoomViewModel, WaitingRoomBounds>,
     .cleanup = CleanupWaitingRoom,
     .keys = {"action_scene", "action_type", "app_uid", "auth_state", "begin_time", "camera_on",
              "code", "content", "data", "error_msg", "host_key_enable", "host_status",
              "icon_image_local_path", "icon_image_local_path_click", "icon_image_local_path_hover",
              "inmeeting", "is_allow_renaming", "is_rejoin", "is_system_browser", "jump_url",
              "meeting", "meeting_code", "mic_on", "msg", "new_msg_list", "nickname",
              "not_connect_local_audio_device", "open", "pmi_code", "result", "room_type",
              "self_move", "subject", "success", "text", "verifyCode", "web_page_scene_tag"},
     .actions = {wr::kActionWaitingNicknameModify, wr::kActionPromotionClick,
                 wr::kActionLeaveMeeting, wr::kActionCheckOpenMic, wr::kActionHostKeyClick,
                 wr::kActionCheckSpeakerOn, wr::kActionTestAudioAndMic, wr::kActionDisconnectAudio,
                 wr::kActionCheckConnectAudio, wr::kActionCheckOpenCamera, wr::kActionChat,
                 wr::kActionShowAudioSubBtnMenu, wr::kActionPermissionConfirm,
                 wr::kActionPermissionCancel},
     .props = {wr::kPropNicknameInfo, wr::kPropPromotionTips, wr::kPropUnreadMessageCount,
               wr::kPropLoading, wr::kPropWaitingWording, wr::kPropChatVisible,
               wr::kPropChatEnabled, wr::kPropVisibility, wr::kPropTitles, wr::kPropShow,
               wr::kPropAudioSubMenu, wr::kPropAudioVideo, wr::kPropContents, wr::kPropHostKey},
     .check = WaitingRoomBounds},
    {.name = "waiting_room_chat_bullet_view_model_events",
     .prepare = PrepareChatBullet,
     .make = MakeWatched<join_meeting::WaitingRoomChatBulletViewModel, ChatBulletBounds>,
     .cleanup = CleanupChatBullet,
     .keys = {"chat_type", "meeting", "message_elem_array", "message_sender", "new_msg_list",
              "nickname", "text_elem_content", "local_msg_id"},
     .actions = {cb::kActionClickBullet},
     .props = {cb::kPropHideBullet, cb::kPropShowBullet},
     .check = ChatBulletBounds},
    {.name = "user_change_name_view_model_events",
     .prepare = PrepareChangeName,
     .make = MakeWatched<join_meeting::UserChangeNameViewModel, AtMostOneTimer>,
     .cleanup = CleanupChangeName,
     .keys = {"is_allow_renaming", "unique_id", "meeting_id", "nickname", "app_uid",
              "custom_nickname_switch", "result"},
     .actions = {rename::kActionClickComplete, rename::kActionClickCancel,
                 rename::kActionSelectHistory, rename::kActionInputChanged,
                 rename::kActionRefreshHistory, rename::kActionRefreshHistoryAgain,
                 rename::kActionClickClear},
     .props = {rename::kPropUiData, rename::kPropHistoryListVisible, rename::kPropHistoryNames,
               rename::kPropInputData},
     .check = AtMostOneTimer},
    {.name = "warmup_media_view_model_events",
     .prepare = PrepareWarmup,
     .make = MakeWatched<join_meeting::WarmupMediaViewModel, AtMostOneTimer>,
     .cleanup = CleanupWarmup,
     .keys = {"auth_state", "auth_type", "begin_time", "bit_mask_meeting_info_mask_flag", "code",
              "enable_invite", "error_msg", "leave_reason", "meeting_code", "meeting_id",
              "nickname", "password", "path", "play_music", "result", "role_type", "state",
              "stream_warmup_media_path_list", "subject", "url", "warmup_materials_type",
              "warmup_music_path_list", "warmup_picture_path_list", "webinar_token",
              "WarmupMediaMediaInfoFields_kIntegerMusicType",
              "WarmupMediaMediaInfoFields_kIntegerMaterialType",
              "WarmupMediaMediaInfoFields_kStringImageUrl"},
     .actions = {warm::kActionLoadError, warm::kActionRelayBool, warm::kActionCopyMeetingCode,
                 warm::kActionReportImageExpose, warm::kActionImageSizeAdjust,
                 warm::kActionEnterFullScreen, warm::kActionRelayPlaylist, warm::kActionInvite,
                 warm::kActionVideoLoadSuccess, warm::kActionLeave},
     .props = {warm::kPropUiData, warm::kPropMediaInfo, warm::kPropWebviewInfo,
               warm::kPropUpdateWebviewUrl, warm::kPropFullShowState, warm::kPropDisposeView,
               warm::kPropPlaylist, warm::kPropCloseJoinPage, warm::kPropClipboardText,
               warm::kPropInviteButtonVisible, warm::kPropCopyButtonVisible,
               warm::kPropWindowDeactivated},
     .check = AtMostOneTimer,
     .params = WarmupPageParams},
    {.name = "disaster_recovery_view_model_events",
     .prepare = PrepareDisasterRecovery,
     .make = MakeWatched<join_meeting::DisasterRecoveryViewModel, AtMostOneTimer>,
     .cleanup = CleanupDisasterRecovery,
     .keys = {"camera_on", "delay_join_time", "disaster_recovery_dialog", "inmeeting",
              "meeting_code", "meeting_item", "meeting_start_time", "meeting_subject", "mic_on",
              "not_connect_local_audio_device", "result", "router_params", "speaker_on", "title"},
     .actions = {dr::kActionCheckOpenCamera, dr::kActionCheckOpenMic, dr::kActionClose,
                 dr::kActionDisconnectAudio, dr::kActionLeaveMeeting,
                 dr::kActionShowAudioSubBtnMenu, dr::kActionTestAudioAndMic,
                 dr::kActionCheckSpeakerOn, dr::kActionCheckConnectAudio},
     .props = {dr::kPropContents, dr::kPropAudioVideo, dr::kPropWording, dr::kPropAudioSubMenu,
               dr::kPropTitles},
     .check = AtMostOneTimer,
     .params = DisasterRecoveryPageParams},
    {.name = "top_operation_extension_events",
     .prepare = PrepareTopOperation,
     .make = MakeTopOperation,
     .cleanup = CleanupScene,
     .keys = {"result", "room_type", "visible"},
     .actions = {kActionFillItemData},
     .props = {kPropExtensionItem}},
    {.name = "join_meeting_model_events",
     .prepare = PreparePromotionModel,
     .make = MakePromotionModel,
     .cleanup = CleanupPromotionModel,
     .keys = {"code", "creator_appid", "meeting_item", "path", "url", "https://cdn.example/a.png",
              "https://cdn.example/b.png", "/cache/a.png"},
     .actions = {join_meeting::JoinMeetingModel::kInvokeCallQueryPromotionConfig},
     .props = {join_meeting::JoinMeetingModel::kEventPromotionConfigReady}},
    {.name = "warmup_media_model_events",
     .prepare = PrepareWarmupModel,
     .make = MakeWarmupModel,
     .cleanup = CleanupWarmupModel,
     .keys = {"meeting_id", "result", "error_msg", "key", "value", "web_url_info",
              "warmup_media_url"},
     .actions = {wm::Invoke::kInvokeSetWarmupShowing, wm::Invoke::kInvokeRemoveWarmupMediaDelegate,
                 wm::Invoke::kInvokeGetWarmupShowing, wm::Invoke::kInvokeNotifyFullShowState,
                 wm::Invoke::kInvokeRelayWarmupBoolAction, wm::Invoke::kInvokeRelayWarmupNotice,
                 wm::Invoke::kInvokeSetWarmupMediaDelegate, wm::Invoke::kInvokeRelayWarmupPlaylist,
                 wm::Invoke::kInvokeSetKickoutCheckMeetingId, kActionWarmupTimeout,
                 kActionConfigureChange},
     .props = {wm::Event::kEventWarmupBoolActionRelayed, wm::Event::kEventWarmupNoticeRelayed,
               wm::Event::kEventFullShowStateUpdate, wm::Event::kEventWarmupMediaTimeout,
               wm::Event::kEventWarmupPlaylistRelayed}},
};

// The module's own models whose events a row's object may subscribe to.
constexpr int32_t kOwnModelIds[] = {join_meeting::kJoinMeetingModelId,
                                    join_meeting::kWarmupMediaModelId};

// Null when the runtime was not created, when it has no provider or when the provider answers none
// for the id. Rows that create no runtime are expected to get null here, so callers have to test
// for it.
std::shared_ptr<framework::Model> OwnModel(int32_t model_id) {
  auto* runtime = join_meeting::GetJoinMeetingModuleRuntime();
  auto* provider = runtime ? runtime->GetModelProvider() : nullptr;
  return provider ? provider->ModelOf(model_id) : nullptr;
}

}  // namespace

// The list is built once and points into kTargets, which lives as long as the process, so callers
// may keep the pointers. It has the order of the table.
const std::vector<const ViewModelTarget*>& ViewModelTargets() {
  static const std::vector<const ViewModelTarget*> rows = [] {
    std::vector<const ViewModelTarget*> all;
    // Must be a reference: a copy would make push_back store the address of the loop variable,
    // which is gone after each round.
    for (const auto& target : kTargets) all.push_back(&target);
    return all;
  }();
  return rows;
}

// Compares whole names, case included, and gives null for an unknown one. A linear search is
// enough for a table this short.
const ViewModelTarget* FindViewModelTarget(std::string_view name) {
  for (const auto& target : kTargets) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

// A snapshot of the present subscriptions: it has to be taken again when the object subscribes or
// unsubscribes. App models come first and own models after them, in the fixed order of the id
// lists, so an index into the result chosen by an input means the same event on each replay.
std::vector<SubscribedEvent> SubscribedEvents(framework::SubscriberId subscriber) {
  std::vector<SubscribedEvent> events;
  for (int32_t model_id : fm::kAllAppModelIds) {
    auto model = fm::GetAppModuleModel(model_id);
    if (!model) continue;
    // The last field marks where the model lives and decides the path in Deliver: false goes
    // through the scripted host, true through the module's runtime.
    for (int32_t event : model->SubscribedEvents(subscriber)) events.push_back({model_id, event, false});
  }
  for (int32_t model_id : kOwnModelIds) {
    auto model = OwnModel(model_id);
    if (!model) continue;
    for (int32_t event : model->SubscribedEvents(subscriber)) events.push_back({model_id, event, true});
  }
  return events;
}

// For an app event the result is whatever the host model's Fire returns. For an own event it is
// this function's payload, which comes back untouched when the model cannot be found.
Variant Deliver(ScriptedHost& host, const SubscribedEvent& event, Variant payload) {
  if (!event.own_model) return host.model(event.model_id).Fire(event.event, std::move(payload));
  // Firing needs ModelImpl, while OwnModel gives the Model interface. The cast yields null both
  // for a missing model and for one of another class, so the test below covers both.
  auto model = std::dynamic_pointer_cast<framework::ModelImpl>(OwnModel(event.model_id));
  if (model) model->FireEvent(event.event, payload);
  return payload;
}

// Arming again replaces the earlier watch instead of adding to it; otherwise each event would run
// two checks. check must not be empty, as it is called without a test.
void BoundWatch::Arm(framework::SubscriberId watched, std::function<std::string()> check) {
  Disarm();
  subscriptions_ = std::make_unique<framework::Subscriptions>(this);
  // One check object is shared by the callbacks of all events, so they need neither a copy each
  // nor a pointer to the watch.
  auto shared_check = std::make_shared<std::function<std::string()>>(std::move(check));
  for (const SubscribedEvent& event : SubscribedEvents(watched)) {
    // SubscribedEvents has just found this model, so the lookup is repeated only to get its
    // pointer. own_model picks the same source the event was listed from.
    subscriptions_->Subscribe(
        event.own_model ? OwnModel(event.model_id) : fm::GetAppModuleModel(event.model_id), event.event,
        [shared_check](base::variant::Variant*) {
          // Runs once per delivered event. With a handler installed, a bound that stays broken is
          // reported again at the next event.
          const std::string broken = (*shared_check)();
          if (!broken.empty()) ReportBrokenBound(broken);
        },
        FROM_HERE);
  }
}

// Destroying the Subscriptions object ends the watch. If Arm was never called the pointer is null
// and this does nothing, which lets Arm call it first each time.
void BoundWatch::Disarm() { subscriptions_.reset(); }

}  // namespace orvane_fuzz
