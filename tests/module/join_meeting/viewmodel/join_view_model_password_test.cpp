/*
 * Walks the join page through its password dialog and checks the published dialog map together
 * with page states, toasts, log lines and host calls. A road starts with Find, a lookup plus its
 * answer, which opens the dialog for a meeting that needs a password; JoinWithPassword then sends
 * the join and JoinComplete delivers its result. Table tests call TearDown and SetUp themselves
 * before each row, so a row must set its switches, remembered passwords and host decisions after
 * that pair. Records are cleared in the middle of a road wherever only the last step's effects
 * should count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

using Decision = orvane::ShowJoinLimitAlertManager::Decision;


// Adds to the road fixture two meetings, one that asks for a password and one that does not, and a
// counter for the dialog property.
class JoinViewModelPasswordTest : public JoinRoadTest {
 protected:
  // The letter switch is set through a free function and not through the page, so it is turned off
  // here before the base class tears down. Table tests also come through here between rows.
  void TearDown() override {
    orvane_common::utils::meetingpassword::SetMeetingPasswordEnLetterSwitch(false);
    JoinRoadTest::TearDown();
  }

  // need_auth is what makes a lookup answer open the dialog. The id 2002 is the key under which
  // tests remember a password for this meeting.
  Variant PasswordMeeting() { return MeetingItem("200200200", 2002, {{"need_auth", true}}); }
  Variant PlainMeeting() { return MeetingItem("100100100", 1001); }

  // Counts the publications of the dialog map.
  void CountPublications() {
    // The count is zeroed before the bind, so a callback made by binding itself would be counted.
    // The rows that expect no publication therefore also rely on a silent bind.
    publications_ = 0;
    vm_->BindProp(page::kPropPasswordDialog,
                  [this](const Variant*, const Variant*) { ++publications_; });
  }
  int publications_ = 0;
};

// Each case leads the page to one point of the road and compares all dialog flags there, with and
// without a remembered password.
TEST_F(JoinViewModelPasswordTest, DialogFlagsFollowWhereTheRoadIs) {
  struct Case {
    const char* name;
    // Runs the road up to the point under test; it starts from a freshly set up page.
    std::function<void()> reach;
    bool remembered;
    bool positive;
    bool negative;
    bool loading;
    bool error;
    // Whether exactly one wrong-password toast is expected; false means none at all.
    bool error_toast;
  };
  auto asked = [this] { Find(PasswordMeeting()); };
  auto joining = [this] {
    Find(PasswordMeeting());
    JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
  };
  // The refusal is set only after Find, because the limit check also guards the opening of the
  // dialog. Set earlier, it would keep the dialog closed and there would be nothing to re-open.
  auto reopened = [this] {
    Find(PasswordMeeting());
    orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kRefuse);
    JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
  };
  // Result 13402 is the wrong-password answer. Here the dialog was open when the join was sent, so
  // the error flag and the toast are both expected.
  auto wrong_typed = [this] {
    Find(PasswordMeeting());
    JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
    JoinComplete(13402);
  };
  // The password came from elsewhere (a link): the dialog was never open.
  auto wrong_untyped = [this] {
    // The plain meeting asks for no password, so it is the 13402 answer that opens the dialog. A
    // signed-in user then sees an ordinary first question, without error flag or toast.
    Find(PlainMeeting());
    JoinWithPassword(ViewJoin(PlainMeeting(), "1357"));
    JoinComplete(13402);
  };
  // The same road as a visitor, who does get the error flag and the toast although no dialog was
  // open. The sign-in state has to change before the lookup starts.
  auto wrong_visitor = [this, wrong_untyped] {
    SetSignedIn(false);
    wrong_untyped();
  };
  const Case cases[] = {
      {"asked", asked, false, false, true, false, false, false},
      {"asked, remembered", asked, true, true, true, false, false, false},
      {"joining", joining, false, false, false, true, false, false},
      {"joining, remembered", joining, true, true, false, true, false, false},
      {"re-opened after a stop", reopened, false, true, true, false, false, false},
      {"wrong password typed", wrong_typed, false, false, true, false, true, true},
      {"wrong password typed, remembered", wrong_typed, true, true, true, false, true, true},
      {"wrong password from elsewhere", wrong_untyped, false, false, true, false, false, false},
      {"wrong password, visitor", wrong_visitor, false, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pairs with the SetUp that the framework or the previous row ran; the SetUp below is in turn
    // closed by the next row or by the framework. Rows that expect confirm disabled need the
    // previous row's remembered password gone.
    TearDown();
    SetUp();
    // Stored before the road starts, as a remembered password is what enables confirm on a dialog
    // just opened. Both ids are covered, so a row may use either meeting.
    if (c.remembered) {
      orvane_common::utils::RememberMeetingPassword(2002, "2468");
      orvane_common::utils::RememberMeetingPassword(1001, "2468");
    }
    c.reach();
    const Variant& dialog = Dialog();
    EXPECT_TRUE(dialog.GetBool("dialog_visible"));
    // The default passed is the opposite of the expected value, so a missing key fails. With
    // positive false, an absent key would read as true and not match.
    EXPECT_EQ(dialog.GetBool("dialog_positive_enable", !c.positive), c.positive);
    EXPECT_EQ(dialog.GetBool("dialog_negative_enable", !c.negative), c.negative);
    EXPECT_EQ(dialog.GetBool("dialog_loading_visible", !c.loading), c.loading);
    EXPECT_EQ(dialog.GetBool("is_password_error", !c.error), c.error);
    // These two stay false in every row, even after a wrong password: the error shows through
    // is_password_error and the toast.
    EXPECT_FALSE(dialog.GetBool("btn_active", true));
    EXPECT_FALSE(dialog.GetBool("dialog_err_pwd_visible", true));
    size_t error_toasts = 0;
    for (const auto& toast : Toasts()) {
      // Other toasts are skipped, so this test limits only the number of wrong-password toasts.
      if (toast.text != Loc(page::kTextWrongPassword)) continue;
      ++error_toasts;
      EXPECT_EQ(toast.duration_ms, 2000);
      EXPECT_EQ(toast.flag, 1);
    }
    EXPECT_EQ(error_toasts, c.error_toast ? 1u : 0u);
  }
}

// Runs with the letter switch off and on, since the switch decides the input pattern while the
// texts stay the same.
TEST_F(JoinViewModelPasswordTest, TheDialogCarriesItsTextsPatternAndRememberedEntry) {
  for (bool en_letters : {false, true}) {
    SCOPED_TRACE(en_letters);
    TearDown();
    SetUp();
    // Has to come after TearDown, which turns the switch off, and before Find, which builds the
    // dialog with its pattern.
    orvane_common::utils::meetingpassword::SetMeetingPasswordEnLetterSwitch(en_letters);
    orvane_common::utils::RememberMeetingPassword(2002, "2468");
    Find(PasswordMeeting());
    const Variant& dialog = Dialog();
    EXPECT_EQ(dialog.GetString("dialog_title"), Loc(0x807DE3A5));
    EXPECT_EQ(dialog.GetString("dialog_edittext_hint"), Loc(0x0B1D3AB7));
    EXPECT_EQ(dialog.GetString("dialog_positive_text"), Loc(0x3F6D5797));
    EXPECT_EQ(dialog.GetString("dialog_negative_text"), Loc(0x833B933A));
    EXPECT_EQ(dialog.GetString("dialog_err_pwd"), Loc(page::kTextWrongPassword));
    // With the switch off "2468" matches and "a1" does not; with it on both match. The star lets
    // an empty field match too.
    EXPECT_EQ(dialog.GetString("pattern"), en_letters ? "^[0-9A-Za-z]*$" : "^[0-9]*$");
    const Variant& entry = dialog.Get("auto_remember_password");
    // On opening, the dialog and the join parameters hold equal entries. They part once the user
    // types, because typing changes only the dialog's one.
    EXPECT_EQ(entry, vm_->join_params().Get("auto_remember_password"));
    EXPECT_EQ(entry.GetString("password"), "2468");
    EXPECT_TRUE(entry.GetBool("auto_remember_password_check"));
    EXPECT_TRUE(entry.GetBool("auto_remember_password_show"));
    EXPECT_FALSE(entry.GetString("auto_remember_password_text").empty());
    // The page is in state 1 with the tip emptied for the view.
    ASSERT_NE(states_.Last(), nullptr);
    EXPECT_EQ(states_.Last()->state, page::StateNumber(page::PageState::kMeetingChecked));
    EXPECT_EQ(states_.Last()->data.Get("meeting_item").Get("join_meeting_tip"), Variant(""));
  }
}

// Confirm follows the typed text: it is on for a non-empty password and off for an empty or absent
// one, and a join that is loading keeps it off whatever is typed.
TEST_F(JoinViewModelPasswordTest, TypingEnablesConfirmUnlessTheJoinIsLoading) {
  struct Case {
    const char* name;
    bool loading;
    std::optional<Variant> payload;  // none: no parameter
    bool positive;
    const char* entry_password;     // null: unchanged
  };
  const Case cases[] = {
      {"a character", false, Map({{"password", "1"}}), true, "1"},
      {"cleared", false, Map({{"password", ""}}), false, ""},
      {"no password key", false, Map({{"other", "1"}}), false, nullptr},
      {"no parameter", false, std::nullopt, false, nullptr},
      {"typing while loading", true, Map({{"password", "12"}}), false, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Find(PasswordMeeting());
    if (c.loading) JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
    // Taken after the optional join and before the typing, so that a row without a password can
    // show that the whole entry stayed as it was.
    const Variant entry_before = Dialog().Get("auto_remember_password");
    if (c.payload) {
      Handle(page::kActionPasswordTextChanged, *c.payload);
    } else {
      // Goes to the view model directly to pass a null pointer, which is a different input from a
      // map that lacks the key.
      vm_->Handle(page::kActionPasswordTextChanged, nullptr);
    }
    const Variant& dialog = Dialog();
    EXPECT_EQ(dialog.GetBool("dialog_positive_enable", !c.positive), c.positive);
    EXPECT_TRUE(dialog.GetBool("dialog_visible"));
    const Variant& entry = dialog.Get("auto_remember_password");
    // An empty string is still a non-null pointer, so the cleared row takes this branch and
    // expects the stored password to become empty.
    if (c.entry_password) {
      EXPECT_EQ(entry.GetString("password"), c.entry_password);
    } else {
      EXPECT_EQ(entry, entry_before);
    }
    // The typed text stays in the dialog's map; the join takes the view's field.
    EXPECT_EQ(vm_->join_params().Get("auto_remember_password").GetString("password"), "");
  }
}

// Nothing was looked up here, so the handler works on a page whose dialog was never opened.
TEST_F(JoinViewModelPasswordTest, TextChangesWithoutADialogKeepItClosed) {
  Handle(page::kActionPasswordTextChanged, Map({{"password", "1"}}));
  EXPECT_FALSE(Dialog().GetBool("dialog_visible", true));
  // The flag must be present as well as false: the text change does write the dialog map, just not
  // as an open dialog.
  EXPECT_TRUE(Dialog().HasKey("dialog_visible"));
}

// The box is kept in the dialog map and in the join parameters; a change must reach both or
// neither.
TEST_F(JoinViewModelPasswordTest, TheRememberBoxUpdatesBothMapsWhenTheDialogHasAnEntry) {
  struct Case {
    const char* name;
    bool with_dialog;
    Variant value;
    const char* log;
    int log_level;
    bool published;
  };
  const Case cases[] = {
      {"not a bool", true, Variant(1), "not a bool, check it out.", 1, false},
      {"no entry in the dialog", false, Variant(true), "check join_password_dialog_ui_ first.", 3,
       false},
      {"ticked", true, Variant(true), "update auto remember password to : 1", 6, true},
      {"cleared", true, Variant(false), "update auto remember password to : 0", 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.with_dialog) Find(PasswordMeeting());
    const Variant params_before = vm_->join_params();
    // Starts after Find, so the publication that opened the dialog is not counted and a good
    // change gives exactly 1.
    CountPublications();
    Handle(page::kActionAutoRememberPasswordChanged, c.value);
    EXPECT_TRUE(host_.log().Contains(c.log_level, c.log));
    EXPECT_EQ(publications_, c.published ? 1 : 0);
    if (c.published) {
      // Only the published rows hold a bool, so the value is converted here and not for the
      // integer row.
      const bool checked = c.value.ToBool();
      EXPECT_EQ(Dialog().Get("auto_remember_password").GetBool("auto_remember_password_check",
                                                              !checked),
                checked);
      EXPECT_EQ(vm_->join_params().Get("auto_remember_password").GetBool(
                    "auto_remember_password_check", !checked),
                checked);
    } else {
      EXPECT_EQ(vm_->join_params(), params_before);
    }
  }
}

// Cancel acts on the dialog alone: a join already sent keeps running and the host gets no cancel
// command.
TEST_F(JoinViewModelPasswordTest, CancelOnlyClosesTheDialog) {
  for (bool while_loading : {false, true}) {
    SCOPED_TRACE(while_loading);
    TearDown();
    SetUp();
    Find(PasswordMeeting());
    if (while_loading) JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
    // Drops the states of the road so far, so the empty list below speaks for the cancel alone.
    states_.states.clear();
    vm_->Handle(page::kActionPasswordDialogNegativeClick, nullptr);
    const Variant& dialog = Dialog();
    EXPECT_FALSE(dialog.GetBool("dialog_visible", true));
    // Both buttons end enabled even when the cancel came during loading, where they had been
    // disabled.
    EXPECT_TRUE(dialog.GetBool("dialog_positive_enable"));
    EXPECT_TRUE(dialog.GetBool("dialog_negative_enable"));
    EXPECT_FALSE(dialog.GetBool("dialog_loading_visible", true));
    EXPECT_TRUE(states_.states.empty());
    EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kCancelJoinMeeting), 0u);
    EXPECT_EQ(vm_->is_join_request(), while_loading);
  }
}

TEST_F(JoinViewModelPasswordTest, JoinResultsCloseTheDialogExceptAWrongPassword) {
  struct Case {
    const char* name;
    int32_t result;
    bool dialog_open;
    // The exact sequence of states published by the answer, in order. Success publishes none, and
    // the network failure goes through failed to idle.
    std::vector<int32_t> states;
    bool error_toast;
  };
  const Case cases[] = {
      {"joined", 0, false, {}, false},
      {"wrong password", 13402, true, {page::StateNumber(page::PageState::kJoinFailed)}, false},
      {"network",
       5025,
       false,
       {page::StateNumber(page::PageState::kJoinFailed), page::StateNumber(page::PageState::kIdle)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Find(PasswordMeeting());
    JoinWithPassword(ViewJoin(PasswordMeeting(), "1357"));
    ASSERT_TRUE(vm_->is_join_request());
    // States and presenter records of the lookup and the join are dropped, leaving only what the
    // join result causes.
    states_.states.clear();
    host_.presenter().Clear();
    JoinComplete(c.result);
    EXPECT_FALSE(vm_->is_join_request());
    EXPECT_EQ(Dialog().GetBool("dialog_visible", !c.dialog_open), c.dialog_open);
    EXPECT_EQ(states_.Numbers(), c.states);
    if (c.result == 13402) {
      const Variant& data = states_.states[0].data;
      EXPECT_TRUE(data.GetBool("is_password_err"));
      EXPECT_TRUE(data.GetBool("no_show_toast"));
      // Only the dialog's own toast: the state's text stays silent.
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{Loc(page::kTextWrongPassword)});
    } else if (c.error_toast) {
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{Loc(0xCCF7AAD3)});
    } else {
      EXPECT_TRUE(Toasts().empty());
    }
    // A closed dialog keeps what the wrong password left for other readers.
    if (!c.dialog_open) {
      EXPECT_TRUE(Dialog().GetBool("dialog_positive_enable"));
    }
  }
}

// A lookup answered while the dialog is open: a failure or a meeting that cannot be joined
// closes it; a meeting in state 5 goes on with the dialog open.
TEST_F(JoinViewModelPasswordTest, ALookupAnswerClosesTheOpenDialogUnlessTheMeetingGoesOn) {
  struct Case {
    const char* name;
    // The first two rows fail by result with the meeting state fixed at 2; the others succeed with
    // 0 and vary the state.
    int32_t result;
    int32_t meeting_state;
    bool stays_open;
  };
  const Case cases[] = {
      {"lookup failed", 1, 2, false},        {"wrong code", 9001, 2, false},
      {"meeting state 1", 0, 1, false},      {"meeting state 3", 0, 3, false},
      {"meeting state 7", 0, 7, false},      {"meeting state 5", 0, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Find(PasswordMeeting());
    ASSERT_TRUE(Dialog().GetBool("dialog_visible"));
    // The second lookup uses another code while the first meeting's dialog is still open. Its
    // meeting does not need a password, so a dialog visible afterwards is the first one.
    Press("300300300");
    FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
               Map({{"result", c.result},
                    {"meeting_item", MeetingItem("300300300", 3003, {{"state", c.meeting_state}})}}));
    EXPECT_EQ(Dialog().GetBool("dialog_visible"), c.stays_open);
  }
}

TEST_F(JoinViewModelPasswordTest, ARemoteConfigUpdateRepublishesTheFilter) {
  orvane_common::utils::meetingpassword::SetMeetingPasswordEnLetterSwitch(true);
  // The switch changed just before, so the property must hold the filter with letters when this
  // event has been handled.
  Host(fm::kRemoteConfigModelId).Fire(RemoteConfigEvent::kRemoteConfigUpdate, Map({}));
  ASSERT_NE(Prop(page::kPropPasswordFilterParams), nullptr);
  EXPECT_EQ(*Prop(page::kPropPasswordFilterParams),
            orvane_common::utils::meetingpassword::GetMeetingPasswordFilterParam(true));
}

// A meeting may forbid remembering: the dialog still opens, the remember entry is hidden, and the
// user is told once that the stored password was dropped.
TEST_F(JoinViewModelPasswordTest, ADroppedRememberedPasswordIsToastedOnce) {
  orvane_common::utils::RememberMeetingPassword(2002, "2468");
  Variant item = PasswordMeeting();
  item.Set("disable_auto_remember_password", true);
  Find(item);
  EXPECT_TRUE(Dialog().GetBool("dialog_visible"));
  EXPECT_FALSE(Dialog().Get("auto_remember_password").GetBool("auto_remember_password_show", true));
  const std::string dropped = RecordingPresenter::TextOf(
      framework::TextKind::kLibrary, orvane_common::utils::kTextRememberedPasswordDropped);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{dropped});
  host_.presenter().Clear();
  // The same item again: its password was dropped by the first lookup, so there is nothing left to
  // report.
  Find(item);
  EXPECT_TRUE(Toasts().empty());
}

// The limit check comes between the lookup answer and the dialog, and each decision is tried:
// refuse ends in idle, hold waits for an answer.
TEST_F(JoinViewModelPasswordTest, TheDialogOpensOnlyOnceTheLimitCheckLetsTheJoinGoOn) {
  orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kRefuse);
  Find(PasswordMeeting());
  EXPECT_FALSE(Dialog().GetBool("dialog_visible"));
  ASSERT_FALSE(states_.Numbers().empty());
  EXPECT_EQ(states_.Numbers().back(), page::StateNumber(page::PageState::kIdle));

  ClearRecords();
  orvane::ShowJoinLimitAlertManager::SetHostDecision(Decision::kHold);
  Find(MeetingItem("300300300", 3003, {{"need_auth", true}}));
  EXPECT_FALSE(Dialog().GetBool("dialog_visible")) << "not while the limit alert holds it";
  // Letting the held join go on opens the dialog within this call; no second lookup is needed.
  vm_->join_limit_alert_manager()->AnswerHeldJoin(true);
  EXPECT_TRUE(Dialog().GetBool("dialog_visible"));
}

}  // namespace
}  // namespace join_view_model_test
