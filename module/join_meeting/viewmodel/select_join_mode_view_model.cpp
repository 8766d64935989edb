/*
 * Offers two ways to join a meeting, beside another device or by moving to this one, and returns
 * the choice as the result of popping the page. OnNewParams combines the page parameters with the
 * meeting's configuration, and UpdateUiData turns the outcome into one property map for the view.
 * User actions and the session's join events all end in PopResult, which lets only the first of
 * them pop the page.
 */
#include "viewmodel/select_join_mode_view_model.h"

#include <memory>
#include <utility>

#include "base/log/log.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/multi_join_config_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/analytics.h"
#include "util/time.h"
#include "viewmodel/select_join_mode_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace select_join_mode;  // NOLINT(google-build-using-namespace)

// The join modes the page offers, in display order.
const std::vector<int32_t> kSelectJoinModeOptions = {0, 1};

namespace {

// Asset texts of the page; the host's answer to kQuerySelectJoinModeTexts may replace most.
constexpr uint32_t kAssetTitle = 0xD8CA898F;
constexpr uint32_t kAssetCancel = 0x4209AEC6;
constexpr uint32_t kAssetEnabledTitle = 0x1E80C789;
constexpr uint32_t kAssetOptionDesc = 0x79F8247C;  // enabled and disabled alike
constexpr uint32_t kAssetDisabledTitle = 0x6411047C;
constexpr uint32_t kAssetMoveTitle = 0x34FC6842;
constexpr uint32_t kAssetMoveDesc = 0xA7C8256D;
constexpr uint32_t kAssetFreeTrialTag = 0x5B3FB18D;

constexpr const char kReportExposure[] = "e#multiclient_join_choose_page#all#exposure";
constexpr const char kReportJoinBeside[] = "e#multiclient_join_choose_page#multiclient_join#click";
constexpr const char kReportMove[] = "e#multiclient_join_choose_page#change_client_join#click";
constexpr const char kReportClose[] = "e#multiclient_join_choose_page#close#click";

// The texts of one option. They start as asset strings, and the host may replace either one alone.
struct TextPair {
  std::string title;
  std::string desc;
};

// Replaces |pair| with the strings of |item| when it is a map; other kinds change nothing.
void ReplaceFrom(const Variant& item, TextPair& pair) {
  if (!item.IsMap()) return;
  // Each field is checked by itself: an item with a title but no string desc changes the title and
  // keeps the asset description.
  if (item.Get("title").IsString()) pair.title = item.GetString("title");
  if (item.Get("desc").IsString()) pair.desc = item.GetString("desc");
}

}  // namespace

SelectJoinModeViewModel::SelectJoinModeViewModel() = default;

SelectJoinModeViewModel::~SelectJoinModeViewModel() {
  BASE_LOG(base::log::kLevelDebug) << "~SelectJoinModeViewModel " << static_cast<const void*>(this);
}

void SelectJoinModeViewModel::OnViewAttached(const Variant* params) {
  StatefulViewModel::OnViewAttached(params);
  // A second attach without a detach starts from a clean slate.
  ClearSubscriptions();
  if (!fm::HasAppRuntimeModelProvider()) return;
  // The subscriptions were cleared above, so an early return from here leaves the page without
  // session events, not with old handlers.
  auto session = fm::AppRuntimeModelOf(fm::meeting_session::kModelId);
  if (!session) return;
  std::weak_ptr<SelectJoinModeViewModel> weak = WeakSelf<SelectJoinModeViewModel>();
  // Wraps a member function so that it runs only while the view model still exists; the
  // subscription itself holds no strong reference.
  auto bind = [weak](void (SelectJoinModeViewModel::*handler)(Variant*)) {
    return [weak, handler](Variant* payload) {
      if (auto self = weak.lock()) (self.get()->*handler)(payload);
    };
  };
  // Paired with RecordClearSubscribe in ClearSubscriptions, with the same session model and the
  // same subscriber.
  RecordSubscribe(session, this);
  subscriptions_.Subscribe(session, fm::meeting_session::Event::kPreJoinMeeting,
                           bind(&SelectJoinModeViewModel::OnEventPreJoinMeeting), FROM_HERE);
  subscriptions_.Subscribe(session, fm::meeting_session::Event::kJoinMeetingComplete,
                           bind(&SelectJoinModeViewModel::OnEventJoinMeetingComplete), FROM_HERE);
}

void SelectJoinModeViewModel::OnViewDetached() {
  BASE_LOG(base::log::kLevelDebug) << "select join mode: view detached";
  meeting_id_ = 0;
  ClearSubscriptions();
  StatefulViewModel::OnViewDetached();
}

// The empty check keeps the records paired: a first attach, or a second clear in a row, does not
// record the end of a subscription that was never made. The handlers are dropped even when the
// session model can no longer be found.
void SelectJoinModeViewModel::ClearSubscriptions() {
  if (subscriptions_.empty()) return;
  subscriptions_.Clear();
  if (auto session = fm::AppRuntimeModelOf(fm::meeting_session::kModelId)) {
    RecordClearSubscribe(session, this);
  }
}

void SelectJoinModeViewModel::OnNewParams(const Variant* params) {
  StatefulViewModel::OnNewParams(params);
  // Reset first, so that null parameters do not leave the id of an earlier meeting behind.
  meeting_id_ = 0;
  if (params) {
    enable_select_multi_ = params->GetBool("enable_select_multi", false);
    if (!enable_select_multi_) disable_reason_ = params->GetString("disable_reason");
    meeting_id_ = params->GetUint64("meeting_id", 0);
    // Has to come after the page parameter is read, because the configuration overrides it. The
    // return value is not needed: when the query fails, the page parameter simply stands. The UI
    // is built afterwards from the final flags.
    UpdateMultiConfigByMeetingId(meeting_id_);
  }
  UpdateUiData();
  analytics::LogEventWithProperty(kReportExposure, "is_freetrial", analytics::BoolText(free_trial_));
}

// Returns true only when the configuration was read. An id of 0 stops before any flag is touched;
// a missing model or a failed call clears free_trial_ but keeps enable_select_multi_ as the caller
// set it.
bool SelectJoinModeViewModel::UpdateMultiConfigByMeetingId(uint64_t meeting_id) {
  if (meeting_id == 0) {
    BASE_LOG(base::log::kLevelDebug) << "check_free_trial failed, meeting_id is 0";
    return false;
  }
  free_trial_ = false;
  auto config = fm::GetAppModuleModel(fm::multi_join_config::kModelId);
  Variant input{{"meeting_id", meeting_id}};
  Variant output;
  if (!config ||
      !config->SyncCall(fm::multi_join_config::Cmd::kQueryMultiJoinConfig, &input, &output)) {
    return false;
  }
  free_trial_ = output.GetBool("free_trial_enable", false);
  const bool enable_multi_join = output.GetBool("enable_multi_join", false);
  // The meeting's configuration overrides the page parameter either way.
  enable_select_multi_ = free_trial_ || enable_multi_join;
  BASE_LOG(base::log::kLevelDebug) << "meeting_id = " << meeting_id << " free_trial = "
                                   << free_trial_ << " enable_multi_join = " << enable_multi_join
                                   << " enable_select_multi = " << enable_select_multi_;
  return true;
}

// Starts from the asset texts and lets the host replace the title and the option texts one by one,
// so the page is complete even when the host model is missing or gives no map. The cancel text and
// the free trial tag always come from the assets.
void SelectJoinModeViewModel::UpdateUiData() {
  std::string title = GetAssetLocalizedString(kAssetTitle);
  const std::string cancel = GetAssetLocalizedString(kAssetCancel);
  TextPair enabled{GetAssetLocalizedString(kAssetEnabledTitle),
                   GetAssetLocalizedString(kAssetOptionDesc)};
  TextPair disabled{GetAssetLocalizedString(kAssetDisabledTitle),
                    GetAssetLocalizedString(kAssetOptionDesc)};
  TextPair move{GetAssetLocalizedString(kAssetMoveTitle), GetAssetLocalizedString(kAssetMoveDesc)};
  const std::string free_trial_tag = GetAssetLocalizedString(kAssetFreeTrialTag);

  if (auto pre_meeting = fm::GetAppModuleModel(fm::pre_meeting::kModelId)) {
    Variant texts;
    pre_meeting->SyncCall(fm::pre_meeting::Cmd::kQuerySelectJoinModeTexts, nullptr, &texts);
    if (texts.IsMap()) {
      if (texts.Get("title").IsString()) title = texts.GetString("title");
      ReplaceFrom(texts.Get("enable_multi_item"), enabled);
      ReplaceFrom(texts.Get("disable_multi_item"), disabled);
      ReplaceFrom(texts.Get("switch_item"), move);
    }
  }

  Variant beside = Variant::MakeMap();
  beside.Set(kItemTitleTag, enable_select_multi_ && free_trial_ ? free_trial_tag : std::string());
  beside.Set(kItemTagIconScenePath, std::string());
  beside.Set(kItemType, static_cast<int32_t>(JoinOption::kJoinBeside));
  // The option stays in the list when it is not available, marked as disabled and with other
  // texts. HandleSelectJoinMode checks the same flag again, so the view's state is not the only
  // guard.
  beside.Set(kItemDisable, !enable_select_multi_);
  if (enable_select_multi_) {
    beside.Set(kItemTitle, enabled.title);
    beside.Set(kItemDesc, enabled.desc);
  } else {
    beside.Set(kItemTitle, disabled.title);
    // The reason given in the page parameters takes precedence over both the host's and the
    // asset's description.
    beside.Set(kItemDesc, disable_reason_.empty() ? disabled.desc : disable_reason_);
  }
  Variant switch_item = Variant::MakeMap();
  switch_item.Set(kItemTitleTag, std::string());
  switch_item.Set(kItemTagIconScenePath, std::string());
  switch_item.Set(kItemType, static_cast<int32_t>(JoinOption::kMoveToThisDevice));
  switch_item.Set(kItemTitle, move.title);
  switch_item.Set(kItemDesc, move.desc);

  Variant actions = Variant::MakeArray();
  // The actions follow the order of kSelectJoinModeOptions, and HandleSelectJoinMode uses the
  // clicked index on that same table. Reordering or filtering only one side would make a click
  // select the wrong mode.
  for (int32_t option : kSelectJoinModeOptions) {
    actions.Append(option == static_cast<int32_t>(JoinOption::kJoinBeside) ? beside : switch_item);
  }
  Variant ui = Variant::MakeMap();
  ui.Set(kUiTitle, title);
  ui.Set(kUiCancelTitle, cancel);
  ui.Set(kUiActions, std::move(actions));
  SetPropValue(kPropUiData, std::move(ui));
  // Starting point for the ex_time of later reports; each rebuild of the UI starts the count
  // again.
  shown_time_ = util::time::GetTimestamp();
}

void SelectJoinModeViewModel::HandleAction(int32_t action, const Variant* param) {
  // A "statistics_report_id" in |param| was reported by Handle already.
  StatefulViewModel::HandleAction(action, param);
  if (action == kActionSelect) {
    HandleSelectJoinMode(param);
  } else if (action == kActionClose) {
    HandleClose();
  }
}

// Turns the index of the clicked option into a join type. The type stays 0 when the parameter is
// missing, is not an integer or is out of range, and 0 then closes the page without continuing the
// join. With two options, 0 and 1 are valid, while -1 and 2 are rejected.
void SelectJoinModeViewModel::HandleSelectJoinMode(const Variant* param) {
  int32_t join_meeting_type = 0;
  if (!param || !param->IsInteger()) {
    BASE_LOG(base::log::kLevelError) << "params invalid !";
  } else if (int64_t index = param->ToInt64();
             index < 0 || index >= static_cast<int64_t>(kSelectJoinModeOptions.size())) {
    BASE_LOG(base::log::kLevelWarning) << "select index invalid: " << index;
  } else if (kSelectJoinModeOptions[index] == static_cast<int32_t>(JoinOption::kMoveToThisDevice)) {
    join_meeting_type = kJoinMeetingTypeMove;
    ReportEvent(kReportMove, {{"is_freetrial", analytics::BoolText(free_trial_)}});
  } else {
    if (!enable_select_multi_) {
      BASE_LOG(base::log::kLevelError)
          << "cannot select multi join because enable_select_multi_ is false";
      // A disabled option leaves the page open, unlike an invalid index, so the user can still
      // choose the other one.
      return;
    }
    join_meeting_type = kJoinMeetingTypeBeside;
    ReportEvent(kReportJoinBeside, {{"is_freetrial", analytics::BoolText(free_trial_)}});
  }
  if (join_meeting_type == 0) {
    PopResult(true, false);
    return;
  }
  // Set before the pop, so that a pre-join event raised by the continued join already finds the
  // choice made.
  selected_ = true;
  PopResult(false, true, join_meeting_type);
}

// The pop comes before the notice to the pre-meeting model. That notice is sent even when
// PopResult finds the page already popped.
void SelectJoinModeViewModel::HandleClose() {
  ReportEvent(kReportClose, {});
  PopResult(true, false);
  if (auto pre_meeting = fm::GetAppModuleModel(fm::pre_meeting::kModelId)) {
    pre_meeting->SyncCall(fm::pre_meeting::Cmd::kPreMeetingPageLeft, nullptr, nullptr);
  }
}

// A pre-join event without a choice on this page closes it with both flags false, so the result
// neither continues the join nor asks for the in-meeting page to be popped.
void SelectJoinModeViewModel::OnEventPreJoinMeeting(Variant*) {
  if (!selected_) PopResult(false, false);
}

// Needs no check of selected_: after a choice the page is already popped, and PopResult only logs.
void SelectJoinModeViewModel::OnEventJoinMeetingComplete(Variant*) { PopResult(false, false); }

// The one place that pops the page. The flag is set before the pop, so an event that arrives
// during it cannot pop a second page. The result carries join_meeting_type only when continue_join
// is true, so receivers should check that flag first.
void SelectJoinModeViewModel::PopResult(bool pop_inmeeting, bool continue_join,
                                        int32_t join_meeting_type) {
  if (popped_) {
    BASE_LOG(base::log::kLevelDebug)
        << "select join mode: already popped, pop_inmeeting = " << pop_inmeeting
        << " continue_join = " << continue_join;
    return;
  }
  popped_ = true;
  Variant result{{"pop_inmeeting", pop_inmeeting}, {"continue_join", continue_join}};
  if (continue_join) result.Set("join_meeting_type", join_meeting_type);
  fm::Navigator::Of(context(), framework::kPageStackOwn).Pop(result);
}

void SelectJoinModeViewModel::ReportEvent(const std::string& name,
                                          std::map<std::string, std::string> properties) {
  const uint64_t now = util::time::GetTimestamp();
  // The time since the UI was last built. If the clock went back, the result is 0 and not a
  // wrapped unsigned number: now 100 with shown 105 gives 0, while 130 gives 25.
  properties["ex_time"] = std::to_string(now >= shown_time_ ? now - shown_time_ : 0);
  analytics::LogEventWithProperties(name, properties);
}

}  // namespace join_meeting
