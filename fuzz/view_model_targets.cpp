/*
 * Maps a fuzz target's name to what the event fuzzer needs to drive one view model: how to prepare
 * the host, build the object and clean up, plus the payload keys and action ids to draw from. The
 * fuzzer finds its row once, then for each input calls prepare, make and, after the view model and
 * the host are gone, cleanup. Prepare and cleanup form a pair around process-wide state: prepare
 * swaps in a fixed clock and cleanup puts the saved one back, so one input does not disturb the
 * next.
 */
#include "view_model_targets.h"

#include "framework/module/app_model_ids.h"
#include "framework/module/host_models/auth_model.h"
#include "orvane/join_limit_alert_manager.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/meeting_password.h"
#include "util/time.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_ids.h"

namespace orvane_fuzz {
namespace {

namespace fm = framework::module;
namespace page = join_meeting::join_page;
using base::variant::Variant;

// The single slot that carries the replaced clock from FixClock to RestoreClock. Calls to those
// two must alternate: a second FixClock before a restore would overwrite the saved clock with the
// fixed one.
util::time::Clock& PreviousClock() {
  static util::time::Clock clock;
  return clock;
}

// A fixed clock, so an input replays the same way each time.
void FixClock() {
  // The lambda returns the same number on each call, so code that measures elapsed time with this
  // clock sees none pass, even while the fuzzer advances its looper and timers.
  PreviousClock() = util::time::SetClockForTesting([] { return uint64_t{1'000'000}; });
}

// Moves the saved clock out of the slot, so this runs once for each FixClock; the next FixClock
// fills the slot again.
void RestoreClock() { util::time::SetClockForTesting(std::move(PreviousClock())); }

// Runs once the scripted host exists but before the view model is made, so the view model's
// constructor already sees the fixed clock and these answers.
void PrepareJoin(testing_support::ScriptedHost& host) {
  FixClock();
  // This decision and the claim setting below are static state, not part of the host, so they are
  // set anew for each input and do not depend on what ran before.
  orvane::ShowJoinLimitAlertManager::SetHostDecision(
      orvane::ShowJoinLimitAlertManager::Decision::kLetJoin);
  orvane_common::utils::join::SetMeetingItemLimitClaimsJoin(false);
  // Scripts a true result with a null output value for this command. It is only the starting
  // answer: once the command has been called, a fuzzer step can script a generated one in its
  // place.
  host.model(fm::kAuthModelId)
      .SetAnswerValue(fm::auth::Cmd::kIsAuthenticated, Variant(), true);
}

// Called after the view model, the host and the fake timers are destroyed, so none of their
// teardown runs on the restored clock. Passwords are dropped because they would otherwise outlive
// the input and could change how the next one replays.
void CleanupJoin() {
  orvane_common::utils::ForgetMeetingPasswords();
  RestoreClock();
}

// One row per fuzzed view model; each row's name is a fuzz target in fuzz/CMakeLists.txt.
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
        page::kActionSelectHistoryMeetingCode, page::kActionShowHistoryRecordMeeting,     }},
};

}  // namespace

// Matches the whole name exactly and returns a pointer into the static table, which callers may
// keep for the life of the process, as the event fuzzer does. An unknown name gives null, which
// the fuzzer turns into a failed check at start-up. Keys and actions in the returned row are
// picked by position, so inserting or reordering entries changes what saved inputs decode to: with
// 21 actions, byte 22 picks the second, and adding one more action makes it pick the first.
const ViewModelTarget* FindViewModelTarget(std::string_view name) {
  for (const auto& target : kTargets) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

}  // namespace orvane_fuzz
