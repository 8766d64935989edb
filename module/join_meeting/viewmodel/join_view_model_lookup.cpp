// The lookup of a meeting by its code, and the brief lookup of the first history code.
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/meeting_code.h"
#include "orvane_common/utils/meeting_password.h"
#include "orvane_common/utils/string_utils.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using PreMeetingCmd = framework::module::pre_meeting::Cmd;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int32_t kQueryPurposeJoin = 2;
constexpr uint64_t kQueryFlags = 21;

// Meeting states of a found meeting.
constexpr int32_t kMeetingState1 = 1;
constexpr int32_t kMeetingStateInProgress = 2;
constexpr int32_t kMeetingState3 = 3;
constexpr int32_t kMeetingState7 = 7;

// The literal text is given for a missing code and equally for a code of another type, so a log
// line can stream the result without a check of its own.
const char* CodeForLog(const Variant* code) {
  return code && code->IsString() ? code->StringRef().c_str() : "nullptr";
}

}  // namespace

// The module is asked whether the call in query_call_id_ still runs; a repeat of its code is
// dropped, and another code cancels it and takes its place. With "123" under way, a second "123"
// returns early, while "456" cancels and starts anew. What is found arrives later in
// OnEventQueryMeetingItemByCodeComplete; an immediate refusal is handled at the end of this
// method.
void JoinViewModel::HandleQueryMeetingItemByCode(const Variant* code) {
  analytics::LogEvent("join_view_query_meeting_info");
  auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId);

  // Stays false when the module is absent, so the method goes on to its failure path instead of
  // returning quietly.
  bool in_flight = false;
  if (pre_meeting) {
    Variant request{{"call_id", query_call_id_}};
    Variant answer;
    pre_meeting->P2PCall(subscriber(), PreMeetingCmd::kIsQueryingMeetingItem, &request, &answer);
    in_flight = answer.GetBool("result");
  }
  if (in_flight) {
    BASE_LOG(base::log::kLevelDebug)
        << "querying code:" << querying_code_ << ", want to query code:" << CodeForLog(code);
    // This test counts while a lookup is in flight. Once it has been answered, the same code may
    // be asked for again.
    if (code && code->IsString() && code->StringRef() == querying_code_) {
      BASE_LOG(base::log::kLevelDebug) << "querying code is equal to query code, just return";
      return;
    }
    if (requery_code_ == querying_code_) {
      BASE_LOG(base::log::kLevelDebug)
          << "want to query new code when retring, cancel retry and query new code";
    }
    BASE_LOG(base::log::kLevelDebug) << "cancel query old code: " << querying_code_;
  }
  // Without a code there is nothing to ask for; the lookup under way is left alone.
  if (!code || !code->IsString()) {
    BASE_LOG(base::log::kLevelError) << "query code is not a string, just return";
    return;
  }

  // The completion handler matches answers against querying_code_, and the cleared query_answered_
  // lets it take one. Clearing need_requery_ drops a repeat saved for after sign-in, because a
  // newer lookup replaces it.
  querying_code_ = code->StringRef();
  query_answered_ = false;
  need_requery_ = false;
  BASE_LOG(base::log::kLevelDebug) << "query meeting by code:" << querying_code_;

  // Starts as a map so that the failure branch can add error_msg even when there was no module to
  // fill it.
  Variant output = Variant::MakeMap();
  bool accepted = false;
  if (pre_meeting) {
    // The cancel has to come before the new request, while query_call_id_ still names the old
    // call. It is sent whether or not a lookup was found in flight.
    Variant cancel{{"call_id", query_call_id_}};
    pre_meeting->P2PCall(subscriber(), PreMeetingCmd::kCancelQueryMeetingItem, &cancel, nullptr);
    Variant request = Variant::MakeMap();
    request.Set("meeting_code", querying_code_);
    request.Set("purpose_type", kQueryPurposeJoin);
    request.Set("query_flags", kQueryFlags);
    accepted = pre_meeting->P2PCall(subscriber(), PreMeetingCmd::kQueryMeetingItemByCode, &request,
                                    &output);
  }
  if (!output.IsMap()) output = Variant::MakeMap();
  if (!output.HasKey("call_id")) BASE_LOG(base::log::kLevelError) << "must be has key call_id";
  // From here on the in-flight check, the next cancel and the completion handler all refer to this
  // call. A value of 0 means the call is unknown, and the handler then goes by the code alone.
  query_call_id_ = output.GetUint64("call_id");

  // For a refused request, a text from the module is kept; the result code is turned into a text
  // when that one is empty.
  if (!accepted) {
    if (output.GetString("error_msg").empty()) {
      output.Set("error_msg", HandleErrorCode(output.GetInt32("result")));
    }
    SetStatefulData(PageState::kQueryFailed, &output);
  }
}

// Answers are filtered first by call id, then by code and by repeat; after that the item is
// recorded, and at last the result is judged. Recording sooner would let a stale answer overwrite
// join_params_, from which the join is made.
void JoinViewModel::OnEventQueryMeetingItemByCodeComplete(const Variant* params) {
  // params is dereferenced on the next line, so the handler relies on this check to stop a null
  // payload as well.
  if (!IsMapPayload(params, "query meeting complete payload is not a map, ignore")) return;
  int32_t result = ResultOf(*params);
  analytics::LogEventWithProperty("join_view_query_meeting_info_complete", "result",
                                  std::to_string(result));
  // Without this return an answer that carries no codes would match, since an empty querying_code_
  // equals an empty item code.
  if (querying_code_.empty()) {
    BASE_LOG(base::log::kLevelWarning) << "query meeting complete with no lookup under way";
    return;
  }
  // An answer naming another call is an older lookup's (cancelled since), even for the same
  // code. Without a call id of this lookup, or of the answer, only the code can match.
  const Variant* call_id = params->Find("call_id");
  // With query_call_id_ 7, an answer for call 6 is ignored, and so is one whose call_id is not an
  // integer. An answer without a call_id goes on to the comparison of codes.
  if (call_id && query_call_id_ != 0 &&
      !(call_id->IsInteger() && call_id->ToUint64() == query_call_id_)) {
    BASE_LOG(base::log::kLevelWarning) << "query meeting complete for call "
                                       << call_id->ToLogString() << ", querying call "
                                       << query_call_id_ << ", ignore";
    return;
  }
  // The host's payload is shared with its other subscribers: work on a copy.
  Variant response = *params;
  const Variant& item = params->Get("meeting_item");
  const std::string item_code = item.GetString("meeting_code");
  const std::string pmi_code = item.GetString("pmi_code");
  BASE_LOG(base::log::kLevelDebug)
      << "response meeting_code:" << item_code << " meeting_id: " << item.GetUint64("meeting_id");

  // Matched before anything is recorded: an answer for an older, cancelled lookup must not
  // replace what the lookup under way will record.
  bool matches = querying_code_ == item_code || querying_code_ == pmi_code;
  // The answer of the lookup under way counts once: a second delivery would join again.
  if (matches && query_answered_) {
    BASE_LOG(base::log::kLevelWarning) << "query meeting complete delivered again, ignore";
    return;
  }
  // Neither querying_code_ nor query_answered_ is changed in this branch, so a matching answer
  // that comes afterwards can still be taken.
  if (!matches) {
    BASE_LOG(base::log::kLevelWarning)
        << "quering meeting_code:" << querying_code_ << "response_meeting_code:" << item_code
        << "response_pmi_code:" << pmi_code << ",not equal to response meeting code, just return";
    response.Set("error_msg", GetAssetLocalizedString(kAssetTextWrongCode));
    SetStatefulData(PageState::kQueryFailed, &response);
    return;
  }

  // Copied from params and not from response, so the cache keeps the answer as it came, without
  // the error texts set below. This and the fields after it are recorded for a failed result too.
  cached_query_meeting_response_ = std::make_unique<Variant>(*params);
  creator_uid_ = item.GetString("creator_uid");
  creator_appid_ = item.GetString("creator_appid");
  response_meeting_code_ = item_code;
  join_params_->Set("pmi_code", pmi_code);
  join_params_->Set("meeting_id", item.GetUint64("meeting_id"));
  join_params_->Set("multi_join_info", item.Get("multi_join_info"));
  join_params_->Set("is_join_with_other_instance", item.GetBool("is_join_with_other_instance"));
  orvane_common::utils::MakeAutoRememberPasswordWhenQueryFinish(item, *join_params_);
  media_set_type_ = item.GetInt32("media_set_type");

  // The saved code is used up once its answer is here. This must stay ahead of the failure branch,
  // where SaveForRequeryIfNeeded may store the same code again; clearing later would lose it.
  if (!requery_code_.empty() && requery_code_ == item_code) {
    requery_code_.clear();
    BASE_LOG(base::log::kLevelDebug) << "reset retry meeting code";
  }

  if (result != kResultFound) {
    query_answered_ = true;
    if (join_password_dialog_ui_.GetBool("dialog_visible")) DismissPasswordDialog();
    // For these two results the page's own text replaces whatever the answer said. Other results
    // keep their error_msg, and HandleErrorCode fills in when it is empty.
    if (result == kResultWrongCode9001 || result == kResultWrongCode9003) {
      response.Set("error_msg", GetAssetLocalizedString(kAssetTextWrongCode));
    }
    if (response.GetString("error_msg").empty()) response.Set("error_msg", HandleErrorCode(result));
    SetStatefulData(PageState::kJoinFailed, &response);
    // Saved from the answer's item, so that RequeryIfNeeded can repeat the lookup after sign-in.
    if (result == kResultSignedOut) SaveForRequeryIfNeeded(&response);
    // A missing nickname leaves the page in the failed state instead of returning it to idle.
    if (result != kResultNicknameMissing) {
      BackToIdle();
    }
    return;
  }

  join_limit_alert_manager_->UpdateJoiningMeetingInfo(item);
  // The limits are checked for a join begun by a click; other lookups pass straight on. When the
  // check stops the join, query_answered_ stays false and the click flag is cleared, so the same
  // answer delivered again is taken and skips this check.
  if (join_begin_by_click_ &&
      orvane_common::utils::join::PreCheckMeetingItemLimitBeforeJoin(item, this, {})) {
    join_begin_by_click_ = false;
    return;
  }
  query_answered_ = true;
  HandleQueryMeetingItemResult(&response);
}

// States 1, 3 and 7 end here with a message. Any other state, the one in progress included, goes
// on to the lock test and then to DoHandlePrerequisiteChecked. Texts are set on a copy, so the
// caller's response stays as it was.
void JoinViewModel::HandleQueryMeetingItemResult(const Variant* response) {
  if (!response) return;
  Variant judged = *response;
  const Variant& item = response->Get("meeting_item");
  switch (item.GetInt32("state")) {
    case kMeetingState1:
      DismissPasswordDialog();
      judged.Set("error_msg", GetLocalizedString(kTextMeetingState1));
      SetStatefulData(PageState::kQueryFailed, &judged);
      return;
    case kMeetingState3:
      DismissPasswordDialog();
      judged.Set("error_msg", GetLocalizedString(kTextMeetingState3));
      SetStatefulData(PageState::kJoinFailed, &judged);
      return;
    // This state shows the same text as a wrong code, and it is the one case here that also sets
    // btn_enable for the view.
    case kMeetingState7:
      DismissPasswordDialog();
      judged.Set("error_msg", GetAssetLocalizedString(kAssetTextWrongCode));
      judged.Set("btn_enable", true);
      SetStatefulData(PageState::kJoinFailed, &judged);
      return;
    default: break;
  }
  // Tested after the states, so a locked meeting in state 1, 3 or 7 shows the message of its state
  // and not this alert.
  if (item.GetBool("lock_meeting")) {
    AlertBuilder(this)
        .SetTitle(GetLocalizedString(kTextLockedTitle))
        .SetContent(GetAssetLocalizedString(kAssetTextLockedContent))
        .SetPositiveText(GetLocalizedString(kTextLockedButton))
        .Show();
    return;
  }
  orvane_common::utils::CleanAutoRememberPasswordDisableToast(*join_params_);
  DoHandlePrerequisiteChecked(&judged);
}

// The code kept is the item's meeting_code, not what was typed: a lookup of "555" that matched by
// pmi_code, with meeting_code "901", is repeated as "901". Without a code requery_code_ becomes
// empty, and RequeryIfNeeded then repeats nothing.
void JoinViewModel::SaveForRequeryIfNeeded(const Variant* response) {
  if (IsAuthenticated()) return;
  need_requery_ = true;
  requery_code_ =
      response ? response->Get("meeting_item").GetString("meeting_code") : std::string();
  BASE_LOG(base::log::kLevelDebug)
      << "not Authed, save param for requery, meeting code:" << requery_code_;
}

// Both the flag and a code are needed for a repeat. Otherwise the page returns to idle, unless a
// join is outstanding.
void JoinViewModel::RequeryIfNeeded() {
  if (need_requery_ && !requery_code_.empty()) {
    BASE_LOG(base::log::kLevelDebug) << "retry to query failed meeting code :" << requery_code_;
    Variant code = requery_code_;
    HandleQueryMeetingItemByCode(&code);
    // HandleQueryMeetingItemByCode returns before it clears this flag when the same code is
    // already in flight, so it is cleared here for that case too.
    need_requery_ = false;
    return;
  }
  // A join under way is not reset: that would defeat its cancel at detach.
  if (IsJoinOutstanding()) {
    BASE_LOG(base::log::kLevelDebug) << "authorized during a join, keep the page joining";
    return;
  }
  BackToIdle();
}

// Tries to offer the first history code in the code field. It gives way to a lookup already begun,
// and asks the module about the meeting before the field is touched.
void JoinViewModel::InitHistoryMeetingCode() {
  if (!querying_code_.empty()) return;
  GenerateHistoryMeetingUiData();
  // Published ahead of the sign-in test, so the view learns whether to hide the list even when
  // nobody is signed in.
  SetPropValue(kPropHistoryListHidden, history_list_hidden_);
  if (!IsAuthenticated()) {
    BASE_LOG(base::log::kLevelDebug) << "Authed is false, just ignore.";
    return;
  }
  const Variant* items = GetPropValue(kPropHistoryItems);
  if (!items || !items->IsArray() || items->Empty()) {
    BASE_LOG(base::log::kLevelDebug) << "No history meeting list, just ignore.";
    return;
  }
  // A stored "901 555 123" becomes "901555123". An entry made of spaces alone ends up empty and is
  // stopped by the next test.
  std::string code =
      orvane_common::utils::string::RemoveWhiteSpace(items->At(0).GetString("meeting_code"));
  // A history entry without a code has nothing to look up.
  if (code.empty()) {
    BASE_LOG(base::log::kLevelDebug) << "first history meeting has no code, just ignore.";
    return;
  }
  // Marks the coming brief answer as one that may fill the code field; the completion handler
  // ignores answers without this mark.
  brief_query_from_history_ = true;
  brief_query_code_.clear();
  Variant code_value = code;
  HandleQueryBriefMeetingItemByCode(&code_value);
}

// Unlike the full lookup, this passes the code itself as the request, not a map, and keeps no call
// id. The answer is taken from the completion event.
void JoinViewModel::HandleQueryBriefMeetingItemByCode(const Variant* code) {
  analytics::LogEvent("join_view_query_brief_meeting_info");
  BASE_LOG(base::log::kLevelDebug) << "query brief code = " << CodeForLog(code);
  if (auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId)) {
    pre_meeting->P2PCall(subscriber(), PreMeetingCmd::kQueryBriefMeetingItemByCode, code, nullptr);
  }
}

void JoinViewModel::OnEventQueryBriefMeetingItemByCodeComplete(const Variant* params) {
  const Variant& payload = params ? *params : Variant::Null();
  int32_t result = payload.GetInt32("result");
  analytics::LogEventWithProperty("join_view_query_brief_meeting_info_complete", "result",
                                  std::to_string(result));
  // The mark is taken and cleared before the result is judged, so a failed answer uses it up too
  // and cannot leave it for a later one.
  bool from_history = brief_query_from_history_;
  brief_query_from_history_ = false;
  BASE_LOG(base::log::kLevelDebug) << "result = " << result;
  if (result != kResultFound || !from_history) return;

  const Variant& item = payload.Get("meeting_item");
  int32_t state = item.GetInt32("state");
  BASE_LOG(base::log::kLevelDebug) << "state = " << state;
  if (state != kMeetingStateInProgress) return;
  // A lookup the user started meanwhile owns the code field now.
  if (!querying_code_.empty()) {
    BASE_LOG(base::log::kLevelDebug)
        << "user is querying " << querying_code_ << ", keep the code field";
    return;
  }
  std::string code = item.GetString("meeting_code");
  Variant field = Variant::MakeMap();
  field.Set("meeting_code", code);
  field.Set("meeting_code_by_mask", orvane_common::utils::FormatMeetingCode(
                                        code, item.GetUint32("bit_mask_meeting_info_mask_flag")));
  SetPropValue(kPropMeetingCodeField, std::move(field));
  // Holds the code that was put in the field for the user. InitHistoryMeetingCode empties it
  // before each new attempt.
  brief_query_code_ = code;
  SetPropValue(kPropSelectAllCode, true);
}

}  // namespace join_meeting
