/*
 * Drives the page that picks an identity for a telephone meeting and turns the picked row into
 * either a direct push of the in-meeting page or an account switch. List data flows from the
 * identity model's synchronous answer through UpdateIdentityData into the page properties, while
 * host events arrive through weakly bound handlers and user input through HandleAction. The
 * meeting id and code stored by OnNewParams feed the join parameters and the usage reports, so
 * they have to be in place before a row is clicked.
 */
#include "viewmodel/select_account_join_view_model.h"

#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "util/stringhelp.h"
#include "viewmodel/select_account_join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace page = select_account_page;
using base::variant::Variant;

namespace {
constexpr char kLoginTag[] = "[login-module] ";
}  // namespace

// The handler holds a weak reference, so a subscription does not keep the view model alive and an
// event that arrives after its end does nothing. The locked pointer keeps the object alive until
// the handler returns, even when the handler pops the page.
framework::EventHandler SelectAccountJoinViewModel::Bind(Handler handler) {
  std::weak_ptr<SelectAccountJoinViewModel> weak = WeakSelf<SelectAccountJoinViewModel>();
  return [weak, handler](Variant* payload) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

// Null or non-map parameters leave the previous meeting in place and request no refresh. The
// refresh result is not read here: it is picked up in OnEventRequestIdentityListFinished, which
// looks for the same need_refresh_identity_list key.
void SelectAccountJoinViewModel::OnNewParams(const Variant* params) {
  if (!params || !params->IsMap()) return;
  meeting_id_ = params->GetString("meeting_id");
  meeting_code_ = params->GetString("meeting_code");
  pstn_join_type_ = params->GetInt32("pstn_join_type");
  if (auto identity = fm::GetAppModuleModel(fm::identity::kModelId)) {
    Variant in{{"need_refresh_identity_list", true}};
    identity->SyncCall(fm::identity::Cmd::kRequestIdentityList, &in, nullptr);
  }
}

void SelectAccountJoinViewModel::InitState() {
  StatefulViewModel::InitState();
  SetPropValue(page::kPropWindowTitle, orvane_common::utils::context::GetAppName());
  SetPropValue(page::kPropIsLoading, false);
}

void SelectAccountJoinViewModel::OnViewAttached(const Variant* params) {
  StatefulViewModel::OnViewAttached(params);
  // Without a provider the page keeps its initial properties: nothing is subscribed or loaded, and
  // model 1000014 is not told that the page is showing.
  if (!fm::HasAppRuntimeModelProvider()) return;
  // A second attach without a detach does not double the handlers.
  subscriptions_.Clear();
  subscriptions_.Subscribe(fm::AppRuntimeModelOf(fm::kPreMeetingModelId),
                           fm::pre_meeting::Event::kQueryPstnToMeetingComplete,
                           Bind(&SelectAccountJoinViewModel::OnQueryPstnToMeetingComplete),
                           FROM_HERE);
  auto identity = fm::AppRuntimeModelOf(fm::kIdentityModelId);
  subscriptions_.Subscribe(identity, fm::identity::Event::kRequestIdentityListFinished,
                           Bind(&SelectAccountJoinViewModel::OnEventRequestIdentityListFinished),
                           FROM_HERE);
  subscriptions_.Subscribe(identity, fm::identity::Event::kCloseSelectAccountPage,
                           Bind(&SelectAccountJoinViewModel::ClosePageOnIdentityEvent), FROM_HERE);
  // Shows what the identity model already holds instead of waiting for a refresh. The handlers are
  // registered first, so an event raised from here on finds them.
  LoadIdentityList();
  SetPageShowing(true);
}

void SelectAccountJoinViewModel::OnViewDetached() {
  framework::ViewModel::OnViewDetached();
  SetPageShowing(false);
  subscriptions_.Clear();
  orvane_common::utils::analytics::LogEventWithProperties(page::kReportClose, ReportBase());
}

void SelectAccountJoinViewModel::SetPageShowing(bool showing) {
  if (auto model = fm::GetAppModuleModel(fm::model_1000014::kModelId)) {
    Variant in(showing);
    model->SyncCall(fm::model_1000014::Cmd::kSetSelectAccountPageShowing, &in, nullptr);
  }
}

// An answer that is not a map leaves the page as it is, without a log line; SetPropIdentityList
// makes the same query but warns in that case.
void SelectAccountJoinViewModel::LoadIdentityList() {
  auto identity = fm::GetAppModuleModel(fm::identity::kModelId);
  if (!identity) return;
  Variant out;
  identity->SyncCall(fm::identity::Cmd::kQueryIdentityList, nullptr, &out);
  if (out.IsMap()) UpdateIdentityData(std::move(out), false);
}

// Runs once a refresh has finished. The finish event only signals that the list is ready; the list
// itself is queried again here, and the old one stays on the page when the answer is not a map.
void SelectAccountJoinViewModel::SetPropIdentityList() {
  auto identity = fm::GetAppModuleModel(fm::identity::kModelId);
  Variant out;
  if (identity) identity->SyncCall(fm::identity::Cmd::kQueryIdentityList, nullptr, &out);
  if (!out.IsMap()) {
    BASE_LOG(base::log::kLevelWarning) << kLoginTag << "identity list cache is null!!!";
    return;
  }
  UpdateIdentityData(std::move(out), false);
}

// Takes the list by value because it writes the loading flag and the dividers into it. Both have
// to be done before SetPropValue, which moves the list away. The loading flag goes out twice,
// inside the list and as its own property, and the two must agree.
void SelectAccountJoinViewModel::UpdateIdentityData(Variant list, bool is_loading) {
  list.Set(page::kKeyIsLoading, is_loading);
  UpdateItemDivider(&list);
  OutputIdentityList(list);
  SetPropValue(page::kPropIdentityList, std::move(list));
  SetPropValue(page::kPropIsLoading, is_loading);
}

// Every row but the first gets a divider: three rows get false, true, true. A list without a
// corp_detail array is left unchanged. An entry that is not a map is skipped but still counts as a
// position.
void SelectAccountJoinViewModel::UpdateItemDivider(Variant* list) {
  Variant* items = list->FindMutable(page::kKeyCorpDetail);
  if (!items || !items->IsArray()) return;
  for (size_t i = 0; i < items->Size(); ++i) {
    Variant* item = items->AtMutable(i);
    if (item && item->IsMap()) item->Set(page::kKeyNeedDivider, i != 0);
  }
}

void SelectAccountJoinViewModel::OutputIdentityList(const Variant& list) {
  const Variant& items = list.Get(page::kKeyCorpDetail);
  for (size_t i = 0; i < items.Size(); ++i) {
    const Variant& item = items.At(i);
    // Names are masked; invite data and user info stay out of the log.
    BASE_LOG(base::log::kLevelDebug)
        << "identity " << i << ": corp_id=" << item.GetString("corp_id")
        << " account_corp_id=" << item.GetString("account_corp_id")
        << " identity_type=" << item.GetUint64("identity_type")
        << " corp_title=" << util::convert::ConvertSensitiveMask(item.GetString("corp_title"));
  }
}

void SelectAccountJoinViewModel::OnEventRequestIdentityListFinished(Variant* payload) {
  if (!payload) {
    BASE_LOG(base::log::kLevelError) << kLoginTag << "identity list finished, invalid params";
    return;
  }
  if (payload->GetBool("need_refresh_identity_list")) SetPropIdentityList();
  // Counts the rows of the property after the possible update above, so the exposure report
  // matches what the page holds. It is 0 while no list has been set, and the report is sent even
  // when no refresh was asked for.
  const Variant* list = GetPropValue(page::kPropIdentityList);
  size_t count = list ? list->Get(page::kKeyCorpDetail).Size() : 0;
  auto properties = ReportBase();
  properties["total_resources"] = std::to_string(count);
  orvane_common::utils::analytics::LogEventWithProperties(page::kReportExposure, properties);
}

void SelectAccountJoinViewModel::ClosePageOnIdentityEvent(Variant*) { PopThisPage(Variant()); }

// Closes the page only on an explicit false. A payload without is_show keeps the page open, and so
// does a value that cannot be read as a bool, because the fallback is true.
void SelectAccountJoinViewModel::OnQueryPstnToMeetingComplete(Variant* payload) {
  if (!payload) return;
  const Variant* is_show = payload->Find("is_show");
  if (!is_show || is_show->ToBool(true)) return;
  BASE_LOG(base::log::kLevelDebug) << "close PSTN reminder select account view!";
  PopThisPage(Variant());
}

void SelectAccountJoinViewModel::PopThisPage(const Variant& result) {
  fm::Navigator::Of(context(), framework::kPageStackOwn).Pop(result);
}

// Closes the pages first, then joins directly for the current account or starts an account switch
// for another one.
void SelectAccountJoinViewModel::HandleClickItem(const Variant* param) {
  const Variant& item = param ? *param : Variant::Null();
  const Variant* status_type = item.Find("account_status_type");
  // Status 0 marks the current account. A missing status, or one that falls back to -1, counts as
  // another account and takes the switch path.
  bool is_current = status_type && status_type->ToInt32(-1) == 0;

  PopThisPage(Variant());
  // The second pop carries the switch page's URI as its result, while the first returns null. Both
  // run before the meeting code is checked, so a click with an empty code still closes the pages
  // but joins nothing and reports nothing.
  PopThisPage(Variant(page::kPstnSwitchAccountPageUri));
  if (meeting_code_.empty()) {
    BASE_LOG(base::log::kLevelWarning) << "can not find meeting code!";
    return;
  }
  // The session gets the code before either path starts, so it is set for the direct join and for
  // the switch alike.
  if (auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId)) {
    Variant in{{"pre_pstn_enter_meeting_code", meeting_code_}};
    session->SyncCall(fm::meeting_session::Cmd::kSetPrePstnEnterMeetingCode, &in, nullptr);
  }
  auto properties = ReportBase();
  properties["is_current_account"] = orvane_common::utils::analytics::BoolText(is_current);
  orvane_common::utils::analytics::LogEventWithProperties(page::kReportJoinClick, properties);

  if (is_current) {
    BASE_LOG(base::log::kLevelDebug) << kLoginTag << "current account join_meeting";
    Variant params{{"meeting_code", meeting_code_},
                   {"meeting_id", meeting_id_},
                   {"join_from", page::kJoinFromSelectAccount}};
    // This page has been popped by now, so the push goes through the application context and not
    // through the page's own.
    fm::Navigator::Of(fm::Navigator::application_context, framework::kPageStackOwn)
        .Push(page::kInMeetingPageUri, params);
    return;
  }

  // The auth code belongs to the whole list and not to a row, so it is copied into the row's
  // parameters for the switch.
  const Variant* list = GetPropValue(page::kPropIdentityList);
  std::string auth_code = list ? list->GetString(page::kKeyAuthCode) : std::string();
  Variant switch_params = item.IsMap() ? item : Variant::MakeMap();
  switch_params.Set(page::kKeyAuthCode, auth_code);
  switch_params.Set("independent_account_list", independent_account_list_);
  // The same meeting keys as in the direct join, plus the chosen row's account_corp_id, for use
  // after the switch.
  Variant after{{"meeting_code", meeting_code_},
                {"meeting_id", meeting_id_},
                {"join_from", page::kJoinFromSelectAccount},
                {"account_corp_id", item.GetString("account_corp_id")}};
  BASE_LOG(base::log::kLevelDebug)
      << kLoginTag << "other account join_meeting: corp_id=" << item.GetString("corp_id")
      << " identity_type=" << item.GetInt32("identity_type")
      << " corp_name=" << util::convert::ConvertSensitiveMask(item.GetString("corp_name"));
  orvane_common::utils::login::SwitchAccount(&switch_params, page::kSwitchAccountScene);
  orvane_common::utils::join::RegisterSwitchAccountAfterCallback(&after);
}

// The action's parameter becomes the pop result, so whoever receives the result sees it unchanged;
// without a parameter the result is null.
void SelectAccountJoinViewModel::HandleClose(const Variant* param) {
  orvane_common::utils::analytics::LogEventWithProperties(page::kReportClose, ReportBase());
  PopThisPage(param ? *param : Variant());
}

void SelectAccountJoinViewModel::HandleAction(int32_t action, const Variant* param) {
  // The "statistics_report_id" of a map parameter has been reported by Handle already.
  StatefulViewModel::HandleAction(action, param);
  switch (action) {
    case page::kActionClose: HandleClose(param); break;
    case page::kActionClickItem: HandleClickItem(param); break;
    default: break;
  }
}

// Builds a new map on each call, so callers can add their own properties. Only join type 1 is
// reported as "1"; any other value, 2 for example, becomes "0".
std::map<std::string, std::string> SelectAccountJoinViewModel::ReportBase() const {
  return {{"meeting_memberid_type", pstn_join_type_ == 1 ? "1" : "0"},
          {"guided_meeting_id", meeting_id_},
          {"guided_meeting_code", meeting_code_}};
}

}  // namespace join_meeting
