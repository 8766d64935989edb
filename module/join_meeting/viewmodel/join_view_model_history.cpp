// The meeting-code history list, the clipboard conversion and the code-length maximum.
#include <string>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/analytics.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;

using CodeHistoryCmd = framework::module::meeting_code_history::Cmd;
using PreMeetingCmd = framework::module::pre_meeting::Cmd;

namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr const char* kHistoryType = "meeting_code";

// Below this the host's value cannot be a real code length; 12 replaces it.
constexpr int32_t kMeetingCodeLengthMin = 9;
constexpr int32_t kMeetingCodeLengthFallback = 12;

// Query and clear build their request here, so that clearing always addresses the same kind of
// record that the list shows.
Variant HistoryRequest() { return Variant{{"type", kHistoryType}}; }

// Plain code and masked form travel as one value, so the field never shows a mask that belongs to
// another code.
Variant CodeField(const std::string& code, const std::string& masked) {
  Variant field = Variant::MakeMap();
  field.Set("meeting_code", code);
  field.Set("meeting_code_by_mask", masked);
  return field;
}

}  // namespace

// The member and the property must change together: the handlers below decide by the member, while
// the view gets the property. Change the visibility only through this method.
void JoinViewModel::SetHistoryListHidden(bool hidden) {
  history_list_hidden_ = hidden;
  SetPropValue(kPropHistoryListHidden, history_list_hidden_);
}

// Reloads the list from the history model. The label is set before the query and so appears even
// if that fails; a failed query leaves the earlier items and button state as they were.
void JoinViewModel::GenerateHistoryMeetingUiData() {
  SetPropValue(kPropHistoryLabelText, GetAssetLocalizedString(kAssetTextHistoryLabel));
  auto history = fm::GetAppModuleModel(fm::kMeetingCodeHistoryModelId);
  Variant request = HistoryRequest();
  Variant answer;
  if (!history || !history->SyncCall(CodeHistoryCmd::kQueryHistory, &request, &answer)) {
    BASE_LOG(base::log::kLevelWarning) << "query meeting code history failed";
    return;
  }
  Variant items = answer.Get("items");
  // An answer without a proper array is treated as an empty history, which hides the button.
  if (!items.IsArray()) items = Variant::MakeArray();
  for (size_t i = 0; i < items.Size(); ++i) {
    // Each record gets its zero-based position, so three records carry 0, 1 and 2. The selection
    // handler reads the same key for its report.
    if (Variant* item = items.AtMutable(i)) item->Set("index", static_cast<int32_t>(i));
  }
  SetPropValue(kPropHistoryButtonHidden, items.Empty());
  // This moves items away, so it has to stay the last use; the button's Empty() check must come
  // before it.
  if (!items.Empty()) SetPropValue(kPropHistoryItems, std::move(items));
}

void JoinViewModel::HandleShowHistoryRecordMeeting(const Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "show history meeting, hidden: " << history_list_hidden_;
  // The event is named after what the click is about to do, so it must be logged before the flag
  // is flipped: a hidden list logs "history_meeting_show_list".
  analytics::LogEvent(history_list_hidden_ ? "history_meeting_show_list"
                                           : "history_meeting_hidden_list");
  SetHistoryListHidden(!history_list_hidden_);
  GenerateHistoryMeetingUiData();
}

void JoinViewModel::HandleSelectHistoryMeetingCode(const Variant* param) {
  if (!param) return;
  analytics::LogEventWithProperties("history_meeting_select_meeting_code",
                                    {{"meeting_code", param->GetString("meeting_code")},
                                     {"index", std::to_string(param->GetInt32("index"))}});
  // This flips the flag instead of setting it, so it closes the list only if the list was open, as
  // it is when the user picks a record from it.
  SetHistoryListHidden(!history_list_hidden_);
  SetPropValue(kPropMeetingCodeField, CodeField(param->GetString("meeting_code"),
                                                param->GetString("meeting_code_by_mask")));
}

void JoinViewModel::HandleHistoryEmptyAreaClick(const Variant*) {
  analytics::LogEvent("history_meeting_empty_area_click");
  SetHistoryListHidden(!history_list_hidden_);
}

// Empties the page first and the stored history second. The outcome of the store call is not
// checked, so the page shows an empty history even if that call fails.
void JoinViewModel::HandleClearHistoryRecordMeeting(const Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "clear history meeting records";
  analytics::LogEvent("history_meeting_clear_records");
  // Set outright, not flipped, so the list ends up hidden whatever its state was.
  SetHistoryListHidden(true);
  SetPropValue(kPropHistoryButtonHidden, true);
  // The cleared list must not stay behind: a later attach reads it to pre-fill the code.
  SetPropValue(kPropHistoryItems, Variant::MakeArray());
  if (auto history = fm::GetAppModuleModel(fm::kMeetingCodeHistoryModelId)) {
    Variant request = HistoryRequest();
    history->SyncCall(CodeHistoryCmd::kClearHistory, &request, nullptr);
  }
}

// Empties only the input field; the history records and the list's visibility stay as they are.
void JoinViewModel::HandleClearCurrentMeetingCode(const Variant*) {
  analytics::LogEvent("history_meeting_clear_current_meeting_code");
  SetPropValue(kPropMeetingCodeField, CodeField("", ""));
}

void JoinViewModel::HandleClipBoardContent(const Variant* param) {
  if (!param || !param->IsString()) {
    BASE_LOG(base::log::kLevelError) << "params is error.";
    return;
  }
  analytics::LogEvent("e#join_meeting#copy_meetingcode#click");
  auto pre_meeting = fm::GetAppModuleModel(fm::kPreMeetingModelId);
  Variant answer;
  // The clipboard text is passed on unchanged and the model does the conversion. The property is
  // written only when the call succeeds, so a failure keeps the previous answer.
  if (pre_meeting &&
      pre_meeting->SyncCall(PreMeetingCmd::kHandleClipboardContent, param, &answer)) {
    SetPropValue(kPropClipboardAnswer, std::move(answer));
  }
}

void JoinViewModel::OnEventApplicationMeetingCodeLengthChanged(const Variant* params) {
  if (!params) {
    BASE_LOG(base::log::kLevelError) << "invalid params";
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "meeting code length changed: " << params->ToLogString();
  // The host's payload goes to its other subscribers too: the correction is ours alone.
  Variant length = params->IsMap() ? *params : Variant::MakeMap();
  // Only a maximum below 9 is replaced: 8 becomes 12, while 9 and 11 stay. There is no upper limit
  // here, and the payload's other fields pass through untouched.
  if (length.GetInt32("meeting_code_length_max") < kMeetingCodeLengthMin) {
    BASE_LOG(base::log::kLevelError) << "may be storage corruption, try to fix it ";
    length.Set("meeting_code_length_max", kMeetingCodeLengthFallback);
  }
  SetPropValue(kPropMeetingCodeLengthMax, std::move(length));
}

}  // namespace join_meeting
