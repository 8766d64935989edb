/*
 * Drives the page from its route parameters to the rejoin: attaching parses them, subscribes,
 * publishes the records and starts a timer, whose callback queries the meeting by code, and the
 * query's event starts the join. The camera and audio actions write to the session's join
 * parameters and then publish what the session answers, so the session holds the truth and the
 * members are copies. Two flags order the asynchronous parts: query_pending_ lets one answer
 * through, and real_close_in_progress_ blocks a rejoin once closing has begun. Posted tasks, event
 * handlers and alert callbacks hold weak pointers, so they do nothing once the view model is gone.
 */
#include "viewmodel/disaster_recovery_view_model.h"

#include <cstdio>
#include <utility>

#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "orvane_common/utils/common_utils.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/join.h"
#include "model/config_switch.h"
#include "util/time.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"
#include "viewmodel/join_meeting_pages.h"

// Prefixes the instance address, which tells the lines of two pages apart. It expands to "this",
// so a lambda that captures only a weak pointer has to use BASE_LOG directly.
#define DR_LOG(level) \
  BASE_LOG(level) << static_cast<const void*>(this) << " [disaster_recovery_vm]"

namespace join_meeting {

namespace fm = framework::module;
using namespace disaster_recovery;  // NOLINT(build/namespaces)

namespace {

constexpr int kLevelFail = base::log::kLevelError;
constexpr int kLevelRoutine = base::log::kLevelDebug;

// Asset texts of the titles record and the messages.
constexpr uint32_t kAssetTitleStartTime = 0x052725E3;
constexpr uint32_t kAssetTitleTheme = 0x7DDE6B9E;
constexpr uint32_t kAssetTitleChat = 0xCAB9D46B;
constexpr uint32_t kAssetTitleOpenVideo = 0xE556EACE;
constexpr uint32_t kAssetTitleSetting = 0x3FE0DBDC;
constexpr uint32_t kAssetTitleConnectAudio = 0xC3CCC9C7;
constexpr uint32_t kAssetTitleButtonTest = 0x3F0D3DD3;
constexpr uint32_t kAssetTitleButtonBecomeHost = 0xE721CAD5;
constexpr uint32_t kAssetTitleButtonLeaveMeeting = 0xF21B3F59;
constexpr uint32_t kAssetStartTimeFormat = 0x81A5A811;
constexpr uint32_t kAssetQueryFailedToast = 0x875E8BBA;
constexpr uint32_t kAssetDismissTitle = 0x7E9032AD;
constexpr uint32_t kAssetDismissContent = 0xF9080303;
constexpr uint32_t kAssetDismissPositive = 0x6D330DB5;
constexpr uint32_t kAssetDismissNegative = 0x3B77CBB1;

// Localized texts of the new audio button, the camera button and the audio sub-menu.
constexpr uint32_t kTextMicOn = 0xE7F0DE1B;
constexpr uint32_t kTextMicOff = 0x0E380BE3;
constexpr uint32_t kTextConnectAudio = 0x1EA3A673;
constexpr uint32_t kTextCameraOn = 0x94084CB4;
constexpr uint32_t kTextCameraOff = 0x9CA361F7;
constexpr uint32_t kTextDisconnectAudio = 0x3C98B860;
constexpr uint32_t kTextNoCamera = 0x7FF426F2;

// The alert answer that confirms.
constexpr int32_t kAlertConfirm = 2;
// "purpose_type" of the meeting query: a rejoin.
constexpr int32_t kQueryPurposeRejoin = 2;
// "selected_tab_id" of the setting page: audio.
constexpr int32_t kSettingTabAudio = 2;

const char* kDialogKey = "disaster_recovery_dialog";
// Each of these must be present in the dialog map, even one whose value has a fallback: a start
// time of the wrong type is accepted, a missing one is not.
const char* kRouteKeys[] = {"title", "meeting_subject", "meeting_start_time", "meeting_code",
                            "delay_join_time"};

// Pads to at least two digits, so 7 gives "07" and 12 gives "12". The buffer holds any 32-bit int,
// whose longest text is 11 characters plus the terminator.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%02d", value);
  return text;
}

}  // namespace

DisasterRecoveryViewModel::DisasterRecoveryViewModel() : AuthorizeViewModelT(13) {}

DisasterRecoveryViewModel::~DisasterRecoveryViewModel() = default;

// Wraps a member function as an event handler that does not keep the view model alive. An event
// after destruction is dropped, and the locked pointer keeps the object alive until the handler
// returns. The template is defined here, so only this source file can instantiate it.
template <class Handler>
framework::EventHandler DisasterRecoveryViewModel::Bind(Handler handler) {
  std::weak_ptr<DisasterRecoveryViewModel> weak = WeakSelf<DisasterRecoveryViewModel>();
  return [weak, handler](Variant* payload) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

// ---- Attach and detach ----

void DisasterRecoveryViewModel::OnViewAttached(const Variant* params) {
  AuthorizeViewModelT::OnViewAttached(params);
  // Parsing comes first because the later steps use its members. When it fails, the page has no
  // subscriptions, no records and no timer.
  if (!ParseRouterParams(params ? params->Get("router_params") : Variant::Null())) {
    DR_LOG(kLevelFail) << "ParseRouterParams failed";
    return;
  }
  if (!fm::HasAppRuntimeModelProvider()) return;
  // Subscribed before the timer can start the query, so the answer finds its handler in place.
  SubscribeEvents();
  // Seeds the join parameters before UpdateUiData reads them back for the first audio-video
  // record.
  InitAudioVideoStatusOfJoinParamsIfNeeded();
  UpdateContentWordingInfo(title_);
  UpdateMeetingInfo();
  // The titles and the audio-video record follow one turn after the contents.
  std::weak_ptr<DisasterRecoveryViewModel> weak = WeakSelf<DisasterRecoveryViewModel>();
  base::threading::LooperThread::MainLooper()->PostDelayedTask(
      [weak] {
        if (auto self = weak.lock()) self->UpdateUiData();
      },
      0);
  DR_LOG(kLevelRoutine) << "OnViewAttached completed, meeting_code=" << meeting_code_
                        << ", title=" << title_;
  // The countdown starts last, with the subscriptions made and the parameters seeded.
  StartDelayJoinTimer();
}

// Fills the route members and returns true only when the page can rejoin. The members may already
// be set when it returns false, so callers must go by the result.
bool DisasterRecoveryViewModel::ParseRouterParams(const Variant& router_params) {
  DR_LOG(kLevelRoutine) << "ParseRouterParams:" << framework::VariantToString(router_params);
  if (!router_params.IsMap() || !router_params.HasKey(kDialogKey)) {
    DR_LOG(kLevelFail) << "DisasterRecoveryViewModel::OnNewParams missing required params: "
                          "is_webinar, is_creator or disaster_recovery_dialog";
    return false;
  }
  const Variant& dialog = router_params.Get(kDialogKey);
  bool complete = dialog.IsMap();
  for (const char* key : kRouteKeys) complete = complete && dialog.HasKey(key);
  if (!complete) {
    DR_LOG(kLevelFail) << "DisasterRecoveryViewModel::OnNewParams missing required params";
    return false;
  }
  title_ = dialog.GetString("title");
  meeting_subject_ = dialog.GetString("meeting_subject");
  // A start time that is not an integer becomes 0 instead of refusing the page, since it is only
  // displayed.
  meeting_start_time_ = dialog.Get("meeting_start_time").IsInteger()
                            ? dialog.GetInt64("meeting_start_time")
                            : 0;
  meeting_code_ = dialog.GetString("meeting_code");
  // A delay beyond 32 bits reads as the default, which the check below refuses.
  delay_join_time_ = framework::Int32Of(dialog.Get("delay_join_time")).value_or(0);
  // Both are needed for the rejoin: the delay arms the timer and the code is what the query looks
  // up. A delay of 0 or below is refused, as is an empty code.
  if (delay_join_time_ > 0 && !meeting_code_.empty()) return true;
  DR_LOG(kLevelFail) << "delay_join_time or meeting_code error: " << delay_join_time_;
  return false;
}

void DisasterRecoveryViewModel::SubscribeEvents() {
  auto subscribe = [this](const std::shared_ptr<framework::Model>& model, int32_t event,
                          framework::EventHandler handler, const base::Location& location) {
    // A missing model costs only its own events; the other subscriptions are still made.
    if (!model) return;
    // Recorded under the same subscriber that OnViewDetached passes to RecordClearSubscribe, so
    // the two must stay paired.
    RecordSubscribe(model, subscriber());
    subscriptions_.Subscribe(model, event, std::move(handler), location);
  };
  subscribe(fm::AppRuntimeModelOf(fm::kPreMeetingModelId),
            fm::pre_meeting::Event::kQueryMeetingItemByCodeComplete,
            Bind(&DisasterRecoveryViewModel::OnEventQueryMeetingComplete), FROM_HERE);
  subscribe(fm::AppRuntimeModelOf(fm::kAuthModelId), fm::auth::Event::kNotifyLogoutOrSwitchAccount,
            Bind(&DisasterRecoveryViewModel::OnEventNotifyLogoutOrSwitchAccount), FROM_HERE);
  auto session = fm::AppRuntimeModelOf(fm::kMeetingSessionModelId);
  subscribe(session, fm::meeting_session::Event::kJoinMeetingComplete,
            Bind(&DisasterRecoveryViewModel::OnEventJoinMeetingComplete), FROM_HERE);
  subscribe(session, fm::meeting_session::Event::kPreJoinMeeting,
            Bind(&DisasterRecoveryViewModel::OnEventPreJoinMeeting), FROM_HERE);
}

// Stops what could still call into the page before the base class detaches: first the timer, then
// the pending query, then the subscriptions.
void DisasterRecoveryViewModel::OnViewDetached() {
  DR_LOG(kLevelRoutine) << "OnViewDetached start";
  // A rejoin that has not fired yet never happens.
  if (delay_join_timer_) {
    delay_join_timer_->Stop();
    delay_join_timer_.reset();
  }
  // An answer delivered from here on no longer counts as this page's and cannot start a join.
  query_pending_ = false;
  subscriptions_.Clear();
  // These are the models SubscribeEvents records. A model added there has to be added here too, or
  // its record is not cleared.
  for (int32_t model_id : {fm::kPreMeetingModelId, fm::kAuthModelId, fm::kMeetingSessionModelId}) {
    if (auto model = fm::GetAppModuleModel(model_id)) RecordClearSubscribe(model, subscriber());
  }
  AuthorizeViewModelT::OnViewDetached();
  DR_LOG(kLevelRoutine) << "OnViewDetached completed";
}

// ---- Join parameters and records ----

bool DisasterRecoveryViewModel::QueryJoinParams(Variant* join_params) const {
  // The output parameter is written only on success, when the answer is a map; on each failure
  // path the caller's value stays as it was.
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  if (!session) return false;
  Variant output;
  if (!session->SyncCall(fm::meeting_session::Cmd::kQueryJoinParams, nullptr, &output)) {
    return false;
  }
  if (!output.IsMap()) return false;
  *join_params = std::move(output);
  return true;
}

// Callers pass only the keys they change. The outcome is not reported, so a caller that needs the
// resulting state reads it back with QueryJoinParams.
void DisasterRecoveryViewModel::UpdateJoinParams(const Variant& updates) const {
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
    session->SyncCall(fm::meeting_session::Cmd::kUpdateJoinParams, &updates, nullptr);
  }
}

// Asks the session whether this join should start from the user's saved defaults and, if so,
// writes the audio and microphone defaults into the join parameters. The answer is kept, because
// UpdateAudioVideoStatus depends on it later.
void DisasterRecoveryViewModel::InitAudioVideoStatusOfJoinParamsIfNeeded() {
  Variant join_params;
  if (!QueryJoinParams(&join_params)) {
    DR_LOG(kLevelFail) << "cannot get join_param";
    return;
  }
  // Set only on the local copy that goes into the question below; it is not written back to the
  // session.
  join_params.Set("join_to_waiting_room", true);
  Variant answer;
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
    session->SyncCall(fm::meeting_session::Cmd::kShouldUseDefaultSettingsWhenJoined, &join_params,
                      &answer);
  }
  should_use_default_settings_when_joined_ = answer.GetBool("result");
  DR_LOG(kLevelRoutine) << "should_use_default_settings_when_joined = "
                        << should_use_default_settings_when_joined_;
  // Otherwise the session's own parameters stand, and the first audio-video record shows them
  // unchanged.
  if (!should_use_default_settings_when_joined_) return;

  Variant updates = Variant::MakeMap();
  // The fallback is the current audio_on_ and not the item's own default; on a first attach both
  // are false.
  audio_on_ = GetBoolConfig({kConnectAudioUseVopConfig.key, audio_on_});
  // The parameter is the negative of the member: with audio_on_ true,
  // "not_connect_local_audio_device" is false.
  updates.Set("not_connect_local_audio_device", !audio_on_);
  updates.Set("mic_on", GetBoolConfig(kMicOnDefaultConfig));
  UpdateJoinParams(updates);
  DR_LOG(kLevelRoutine) << "join_params_updates = " << framework::VariantToString(updates);
}

void DisasterRecoveryViewModel::UpdateContentWordingInfo(const std::string& wording) {
  DR_LOG(kLevelRoutine) << "UpdateContentWaitingWordingInfo start, wording=" << wording;
  const std::string language = orvane_common::utils::GetVersionLanguage();
  Variant record = Variant::MakeMap();
  record.Set(kKeyContentWaitingWording, wording);
  record.Set(kKeyVisibleOfWaitingWording, true);
  // An unknown language counts as Chinese. The comparison is exact and lower case: "zh-cn" and an
  // empty text give true, "en-us" gives false.
  record.Set(kKeyIsZhCn, language.empty() || language == "zh-cn");
  SetPropValue(kPropWording, std::move(record));
}

void DisasterRecoveryViewModel::UpdateMeetingInfo() {
  DR_LOG(kLevelRoutine) << "UpdateMeetingInfo start, meeting_start_time=" << meeting_start_time_
                        << ", subject=" << meeting_subject_;
  // MakeTime answers the calendar year and months from 1: shown as they are.
  const struct tm t = util::time::MakeTime(static_cast<uint64_t>(meeting_start_time_));
  // The year goes in as a plain number and the other parts padded, so 9:05 on 3 July fills in
  // "07", "03", "09" and "05".
  const std::string text = FormatAssetString(kAssetStartTimeFormat)
                               .Arg("year", Variant(static_cast<int32_t>(t.tm_year)))
                               .Arg("month", TwoDigits(t.tm_mon))
                               .Arg("day", TwoDigits(t.tm_mday))
                               .Arg("hour", TwoDigits(t.tm_hour))
                               .Arg("min", TwoDigits(t.tm_min))
                               .Str();
  Variant record = Variant::MakeMap();
  record.Set(kKeyContentStartTime, text);
  record.Set(kKeyContentTheme, meeting_subject_);
  SetPropValue(kPropContents, std::move(record));
}

// Runs as a posted task after attach and publishes the fixed texts first, then the device state.
void DisasterRecoveryViewModel::UpdateUiData() {
  Variant titles = Variant::MakeMap();
  titles.Set(kKeyWndTitle, orvane_common::utils::context::GetAppName());
  titles.Set(kKeyTitleStartTime, GetAssetLocalizedString(kAssetTitleStartTime));
  titles.Set(kKeyTitleTheme, GetAssetLocalizedString(kAssetTitleTheme));
  titles.Set(kKeyTitleChat, GetAssetLocalizedString(kAssetTitleChat));
  titles.Set(kKeyTitleOpenVideo, GetAssetLocalizedString(kAssetTitleOpenVideo));
  titles.Set(kKeyTitleSetting, GetAssetLocalizedString(kAssetTitleSetting));
  titles.Set(kKeyTitleConnectAudio, GetAssetLocalizedString(kAssetTitleConnectAudio));
  titles.Set(kKeyTitleButtonTest, GetAssetLocalizedString(kAssetTitleButtonTest));
  titles.Set(kKeyTitleButtonBecomeHost, GetAssetLocalizedString(kAssetTitleButtonBecomeHost));
  titles.Set(kKeyTitleButtonLeaveMeeting, GetAssetLocalizedString(kAssetTitleButtonLeaveMeeting));
  titles.Set(kKeyMeetingCode, std::string());
  SetPropValue(kPropTitles, std::move(titles));
  DR_LOG(kLevelRoutine) << "UpdateUiData completed";
  // With the new audio button, this record carries texts for the current state under two keys that
  // the titles record also uses.
  UpdateAudioVideoStatus();
}

// Rebuilds the whole audio-video record from the session's join parameters. It is called after
// each camera or audio change, so a change the session did not take is undone in camera_on_ and
// audio_on_ here. If the parameters cannot be read, nothing is published and the last record
// stays.
void DisasterRecoveryViewModel::UpdateAudioVideoStatus() {
  DR_LOG(kLevelRoutine) << "UpdateAudioVideoStatus start";
  Variant join_params;
  if (!QueryJoinParams(&join_params)) {
    DR_LOG(kLevelFail) << "cannot get join_param";
    return;
  }
  camera_on_ = join_params.GetBool("camera_on");
  audio_on_ = !join_params.GetBool("not_connect_local_audio_device");
  const bool new_audio_button =
      GetConfigSwitchBool("inmeeting", "waiting_room_audio_btn_new_ui_switch", false);
  Variant record = Variant::MakeMap();
  record.Set(kKeyCheckStateOpenCamera, camera_on_);
  record.Set(kKeyCheckStateConnectAudio, audio_on_);
  record.Set(kKeyCheckStateOpenMic, join_params.GetBool("mic_on"));
  record.Set(kKeyCheckStateSpeakerOn, join_params.GetBool("speaker_on"));
  // Tells the window which audio button applies; the keys set in the block below exist only when
  // this is true.
  record.Set(kKeyAudioBtnNewUiSwitch, new_audio_button);

  if (new_audio_button) {
    bool audio = audio_on_;
    bool mic = join_params.GetBool("mic_on");
    // Until the user touches the audio button, the saved defaults decide the button's state. After
    // that the session's parameters do, or each refresh would overwrite the user's choice.
    if (should_use_default_settings_when_joined_ && !audio_changed_by_user_) {
      // The same defaults as at attach, so an unreadable setting cannot flip the microphone.
      audio = GetBoolConfig(kConnectAudioUseVopConfig);
      mic = GetBoolConfig(kMicOnDefaultConfig);
      // Written back so that the join uses the same audio and microphone state as the button
      // shows.
      UpdateJoinParams(Variant{{"not_connect_local_audio_device", !audio}, {"mic_on", mic}});
    }
    // The microphone counts only while audio is connected: audio off with mic on stays
    // kNotConnected, audio on with mic off gives kMicOff, and both on give kMicOn.
    uint32_t title = kTextConnectAudio;
    AudioButtonStatus status = AudioButtonStatus::kNotConnected;
    if (audio && mic) {
      status = AudioButtonStatus::kMicOn;
      title = kTextMicOn;
    } else if (audio) {
      status = AudioButtonStatus::kMicOff;
      title = kTextMicOff;
    }
    // Kept because the next click is interpreted by it: HandleActionCheckConnectAudio decides from
    // this status what to change.
    audio_button_status_ = static_cast<int32_t>(status);
    record.Set(kKeyTitleConnectAudio, GetLocalizedString(title));
    record.Set(kKeyTitleOpenVideo, GetLocalizedString(camera_on_ ? kTextCameraOn : kTextCameraOff));
    record.Set(kKeyAudioButtonStatus, audio_button_status_);
    // The sub-button opens a menu whose text is for disconnecting, so it is hidden while there is
    // no connection to end.
    record.Set(kKeyAudioSubBtnVisible, status != AudioButtonStatus::kNotConnected);
  }
  SetPropValue(kPropAudioVideo, std::move(record));
  DR_LOG(kLevelRoutine) << "UpdateAudioVideoStatus completed, camera_on=" << camera_on_
                        << ", audio_on=" << audio_on_;
}

bool DisasterRecoveryViewModel::ShouldShowConnectAudio() {
  DR_LOG(kLevelRoutine) << "ShouldShowConnectAudio result=" << true;
  return true;
}

bool DisasterRecoveryViewModel::ShouldShowMicAndSpeaker() {
  DR_LOG(kLevelRoutine) << "ShouldShowMicAndSpeaker result=" << true;
  return true;
}

// ---- The delayed rejoin ----

void DisasterRecoveryViewModel::StartDelayJoinTimer() {
  DR_LOG(kLevelRoutine) << "StartDelayJoinTimer start, delay_join_time=" << delay_join_time_
                        << " meeting_code = " << meeting_code_;
  std::weak_ptr<DisasterRecoveryViewModel> weak = WeakSelf<DisasterRecoveryViewModel>();
  // The member owns the timer, which lets OnViewDetached stop it; the callback holds the page only
  // weakly.
  delay_join_timer_ = orvane_common::utils::timer::CreateTimer(
      [weak] {
        if (auto self = weak.lock()) self->JoinMeetingAfterDelay();
      },
      FROM_HERE);
  delay_join_timer_->Start(delay_join_time_, false);
}

void DisasterRecoveryViewModel::JoinMeetingAfterDelay() {
  DR_LOG(kLevelRoutine) << "JoinMeetingAfterDelay start";
  QueryMeetingItemBeforeJoin();
  DR_LOG(kLevelRoutine) << "JoinMeetingAfterDelay completed";
}

// Looks the meeting up again by its code, because the join needs the full meeting item and the
// route carries only a few of its fields. The item arrives through OnEventQueryMeetingComplete,
// not through this call's output.
void DisasterRecoveryViewModel::QueryMeetingItemBeforeJoin() {
  DR_LOG(kLevelRoutine) << "QueryMeetingItemBeforeJoin start, meeting_code=" << meeting_code_;
  // The page is already closing: a rejoin now would outlive it.
  if (real_close_in_progress_) {
    DR_LOG(kLevelRoutine) << "QueryMeetingItemBeforeJoin skipped, closing";
    return;
  }
  auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  if (!pre_meeting) {
    DR_LOG(kLevelFail) << "premeeting model is null";
    return;
  }
  Variant input{{"meeting_code", meeting_code_}, {"purpose_type", kQueryPurposeRejoin}};
  Variant output;
  // Pending before the call: the answer may arrive before it returns.
  query_pending_ = true;
  if (pre_meeting->P2PCall(subscriber(), fm::pre_meeting::Cmd::kQueryMeetingItemByCode, &input,
                           &output)) {
    DR_LOG(kLevelRoutine) << "QueryMeetingItemBeforeJoin completed successfully";
  } else {
    // No answer is expected after a refused call, so a later event from someone else's query must
    // not be taken for this page's. The page stays open on this path.
    query_pending_ = false;
    DR_LOG(kLevelFail) << "query meeting by id failed: " << output.GetInt32("result");
  }
}

// The event can also report queries this page did not make, so the handler acts only while its own
// is pending. Success starts the join, failure shows a toast, and both then close the page.
void DisasterRecoveryViewModel::OnEventQueryMeetingComplete(const Variant* payload) {
  DR_LOG(kLevelRoutine) << "OnEventQueryMeetingComplete start";
  if (!query_pending_) {
    DR_LOG(kLevelRoutine) << "OnEventQueryMeetingComplete without a pending query, skip";
    return;
  }
  // Cleared before any other step, so one query leads to at most one join even if the event comes
  // again.
  query_pending_ = false;
  // The user may have confirmed leaving, or another join may have begun, while the query was out;
  // joining now would go against that.
  if (real_close_in_progress_) {
    DR_LOG(kLevelRoutine) << "OnEventQueryMeetingComplete while closing, skip";
    return;
  }
  const Variant& answer = payload ? *payload : Variant::Null();
  const Variant& meeting_item = answer.Get("meeting_item");
  // The type is checked along with the value, so a missing or non-integer result is not mistaken
  // for the success code 0.
  const bool found = answer.Get("result").IsInteger() && answer.GetInt64("result") == 0;
  if (found && meeting_item.IsMap()) {
    orvane_common::utils::join::JoinMeetingFromKickOutAlert(meeting_item, context());
    DR_LOG(kLevelRoutine) << "OnEventQueryMeetingComplete completed, joining meeting";
    // If an event raised by the join has already called RealClose(0), this call is skipped and the
    // page closes at once; otherwise it stays for 2000 ms.
    RealClose(kCloseAfterQueryMs);
    return;
  }
  const std::string text =
      FormatAssetString(kAssetQueryFailedToast).Arg("code", Variant(answer.GetInt64("result"))).Str();
  ShowToast(0, text, kToastDurationMs, 0, "", "");
  DR_LOG(kLevelFail) << "OnEventQueryMeetingComplete invalid params or meeting_item";
  // The close delay equals the toast's duration, 2000 ms each, so the page stays while the message
  // is shown.
  RealClose(kCloseAfterQueryMs);
}

// ---- Closing ----

void DisasterRecoveryViewModel::OnEventJoinMeetingComplete(const Variant*) {
  // The payload is not examined, so the end of any join the session reports closes the page,
  // whatever its result or meeting.
  DR_LOG(kLevelRoutine) << "OnEventJoinMeetingComplete, close disaster recovery dialog";
  RealClose(0);
}

// The waiting meeting belongs to the account that was signed in, so the page does not outlast it.
void DisasterRecoveryViewModel::OnEventNotifyLogoutOrSwitchAccount(const Variant*) {
  DR_LOG(kLevelRoutine) << "OnEventSwitchAccountSuccess, close disaster recovery dialog";
  RealClose(0);
}

// Closes as soon as a join begins, without waiting for its completion. This covers joins started
// elsewhere as well as the page's own.
void DisasterRecoveryViewModel::OnEventPreJoinMeeting(const Variant*) {
  DR_LOG(kLevelRoutine) << "OnEventPreJoinMeeting, close disaster recovery dialog";
  RealClose(0);
}

// Closes once: the first caller sets the delay and later calls are ignored, even shorter ones.
// After RealClose(2000), a RealClose(0) does not bring the closing forward.
void DisasterRecoveryViewModel::RealClose(int delay_ms) {
  if (real_close_in_progress_) {
    DR_LOG(kLevelRoutine) << "RealClose already in progress, skip";
    return;
  }
  // Set before the task is posted, so a timer or query answer that comes in during the delay
  // already sees the page as closing. Nothing in this class resets it.
  real_close_in_progress_ = true;
  std::weak_ptr<DisasterRecoveryViewModel> weak = WeakSelf<DisasterRecoveryViewModel>();
  // Posted even for a delay of 0, so the page is not popped from inside the event handler or alert
  // callback that asked for it.
  base::threading::LooperThread::MainLooper()->PostDelayedTask(
      [weak] {
        if (auto self = weak.lock()) {
          fm::Navigator::Of(self->context(), framework::kPageStackOwn).Pop(Variant());
        }
      },
      delay_ms);
}

// Asks for confirmation before leaving. The reason goes only to the log. The rejoin timer keeps
// running while the alert is open.
void DisasterRecoveryViewModel::ShowDismissAlert(const std::string& reason) {
  DR_LOG(kLevelRoutine) << "OnCloseWindow start, reason=" << reason;
  std::weak_ptr<DisasterRecoveryViewModel> weak = WeakSelf<DisasterRecoveryViewModel>();
  AlertBuilder(this)
      .SetTitle(GetAssetLocalizedString(kAssetDismissTitle))
      .SetContent(GetAssetLocalizedString(kAssetDismissContent))
      .SetPositiveText(GetAssetLocalizedString(kAssetDismissPositive))
      .SetNegativeText(GetAssetLocalizedString(kAssetDismissNegative))
      .SetInteractiveFunc([weak](int64_t, int32_t code, const Variant*) {
        // The alert may be answered after the page has closed itself, for example because a join
        // began meanwhile.
        auto self = weak.lock();
        // Any answer but the confirming one leaves the page, its timer and a pending query as they
        // were.
        if (!self || code != kAlertConfirm) return;
        BASE_LOG(kLevelRoutine) << static_cast<const void*>(self.get())
                                << " [disaster_recovery_vm]call pop";
        self->RealClose(0);
      })
      .Show();
}

// ---- Actions ----

void DisasterRecoveryViewModel::HandleAction(int32_t action, const Variant* param) {
  // Actions with an unknown number are ignored.
  switch (action) {
    case kActionCheckOpenCamera: HandleActionCheckOpenCamera(param); break;
    case kActionCheckOpenMic: HandleActionCheckOpenMic(param); break;
    case kActionCheckSpeakerOn: HandleActionCheckSpeakerOn(param); break;
    case kActionCheckConnectAudio: HandleActionCheckConnectAudio(param); break;
    case kActionDisconnectAudio: HandleActionDisconnectAudio(param); break;
    case kActionShowAudioSubBtnMenu: HandleActionShowAudioSubBtnMenu(param); break;
    case kActionTestAudioAndMic: HandleActionTestAudioAndMic(param); break;
    case kActionClose: HandleActionClose(param); break;
    case kActionLeaveMeeting: HandleActionLeaveMeeting(param); break;
    default: break;
  }
}

void DisasterRecoveryViewModel::HandleActionCheckOpenCamera(const Variant*) {
  DR_LOG(kLevelRoutine) << "HandleActionCheckOpenCamera start, current camera_on="
                        << camera_on_;
  Variant cameras;
  if (auto device = fm::GetAppModuleModel(fm::kDeviceModelId)) {
    device->SyncCall(fm::device::Cmd::kQueryCameraList, nullptr, &cameras);
  }
  // Checked before the state changes, so without a camera the toggle does nothing in either
  // direction. A missing device model leaves the list unset and ends in the same toast.
  if (!cameras.IsArray() || cameras.Empty()) {
    ShowToast(0, GetLocalizedString(kTextNoCamera), kToastDurationMs, 0, "", "");
    return;
  }
  // Flipped locally, sent to the session and then read back, so the published state is the one the
  // session holds.
  camera_on_ = !camera_on_;
  UpdateJoinParams(Variant{{"camera_on", camera_on_}});
  UpdateAudioVideoStatus();
  DR_LOG(kLevelRoutine) << "HandleActionCheckOpenCamera completed, new camera_on="
                        << camera_on_;
}

// Takes the wanted state from the window instead of toggling; a missing parameter means off. No
// record is published here, so the next audio-video record is the first to reflect the change.
void DisasterRecoveryViewModel::HandleActionCheckOpenMic(const Variant* param) {
  const bool value = param ? param->ToBool(false) : false;
  DR_LOG(kLevelRoutine) << "HandleActionCheckOpenMic start, mic_on=" << value;
  UpdateJoinParams(Variant{{"mic_on", value}});
}

// Works like the microphone action: the window sends the target state, and a missing parameter
// means off.
void DisasterRecoveryViewModel::HandleActionCheckSpeakerOn(const Variant* param) {
  const bool value = param ? param->ToBool(false) : false;
  DR_LOG(kLevelRoutine) << "HandleActionCheckSpeakerOn start, speaker_on=" << value;
  UpdateJoinParams(Variant{{"speaker_on", value}});
}

// One action serves both audio buttons. With the new one, a click connects audio when it is off
// and otherwise toggles the microphone; with the old one, it only connects or disconnects audio.
void DisasterRecoveryViewModel::HandleActionCheckConnectAudio(const Variant*) {
  DR_LOG(kLevelRoutine) << "HandleActionCheckConnectAudio";
  if (GetConfigSwitchBool("inmeeting", "waiting_room_audio_btn_new_ui_switch", false)) {
    // Must be set before the refresh at the end, which would otherwise write the saved defaults
    // over this click.
    audio_changed_by_user_ = true;
    const auto status = static_cast<AudioButtonStatus>(audio_button_status_);
    // The new microphone state is the opposite of the shown one: kMicOff sends mic_on true, kMicOn
    // sends false.
    if (status != AudioButtonStatus::kNotConnected) {
      // The microphone toggles.
      UpdateJoinParams(Variant{{"mic_on", status == AudioButtonStatus::kMicOff}});
    } else {
      // Only the connection changes. The microphone parameter is left alone, so the refresh may
      // show either kMicOn or kMicOff.
      UpdateJoinParams(Variant{{"not_connect_local_audio_device", false}});
    }
  } else {
    OnEventCheckConnectAudio();
  }
  UpdateAudioVideoStatus();
}

void DisasterRecoveryViewModel::OnEventCheckConnectAudio() {
  DR_LOG(kLevelRoutine) << "OnEventCheckConnectAudio start, current audio_on=" << audio_on_;
  // The old value of audio_on_ is exactly the new value of the negative parameter: with audio on,
  // true is sent and audio disconnects. The member must therefore be flipped after this call.
  UpdateJoinParams(Variant{{"not_connect_local_audio_device", audio_on_}});
  audio_on_ = !audio_on_;
  UpdateAudioVideoStatus();
}

// Counts as a user choice, so the refresh does not reconnect audio from the saved defaults.
// "mic_on" is not changed, and a later reconnect starts from it.
void DisasterRecoveryViewModel::HandleActionDisconnectAudio(const Variant*) {
  DR_LOG(kLevelRoutine) << "HandleActionDisconnectAudio";
  audio_changed_by_user_ = true;
  UpdateJoinParams(Variant{{"not_connect_local_audio_device", true}});
  UpdateAudioVideoStatus();
}

// Only publishes the menu's text; audio stays connected until kActionDisconnectAudio arrives.
void DisasterRecoveryViewModel::HandleActionShowAudioSubBtnMenu(const Variant*) {
  DR_LOG(kLevelRoutine) << "HandleActionShowAudioSubBtnMenu";
  SetPropValue(kPropAudioSubMenu, Variant{{kKeyItemTitle, GetLocalizedString(kTextDisconnectAudio)}});
}

// Opens the setting page at its audio tab on the page's own stack. The rejoin countdown is not
// paused meanwhile.
void DisasterRecoveryViewModel::HandleActionTestAudioAndMic(const Variant*) {
  DR_LOG(kLevelRoutine) << "HandleActionTestAudioAndMic start";
  fm::Navigator::Of(context(), framework::kPageStackOwn)
      .Push(kSettingPageUri, Variant{{"selected_tab_id", kSettingTabAudio}});
}

// Closing the window and leaving the meeting go through the same alert, and only the logged reason
// differs. Nothing closes until the user confirms.
void DisasterRecoveryViewModel::HandleActionClose(const Variant*) {
  ShowDismissAlert("click close");
}

void DisasterRecoveryViewModel::HandleActionLeaveMeeting(const Variant*) {
  ShowDismissAlert("click leave meeting");
}

}  // namespace join_meeting
