/*
 * Checks the rename page from attach to close: what it publishes, how a name is filtered, refused
 * or sent to the host, what is reported and logged, and which events close it. Names go in through
 * the Complete helper or Handle, and results are read from the host's recorded commands, pops,
 * toasts and events. Tests about the delayed close replace the timers with a manual clock, so that
 * no real time passes.
 */
#include "module/join_meeting/viewmodel/user_change_name_view_model_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace user_change_name_test {
namespace {

TEST_F(UserChangeNameViewModelTest, AttachPublishesTextsHistoryAndTheExposure) {
  // Has to come before Attach: the fixture turns local saving off, and the switch is expected to
  // be visible in the data published on attaching.
  orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(true);
  Attach();
  const Variant& ui = Prop(page::kPropUiData);
  EXPECT_EQ(ui.GetString(page::kKeyTitleText), RecordingPresenter::AssetText(page::kAssetTitle));
  EXPECT_EQ(ui.GetString(page::kKeySureBtn), RecordingPresenter::AssetText(page::kAssetSureBtn));
  EXPECT_EQ(ui.GetString(page::kKeyCustomNicknameSwitchTitle),
            RecordingPresenter::LocalizedText(page::kStringCustomNicknameSwitchTitle));
  EXPECT_TRUE(ui.GetBool(page::kKeyCustomNicknameSwitchVisiable));
  EXPECT_TRUE(ui.HasKey(page::kKeyCustomNicknameSwitch));
  EXPECT_EQ(Prop(page::kPropHistoryNames), Names({"Alice", "Bob"}));

  auto exposure = Reports(page::kReportRecentNameExposure);
  ASSERT_EQ(exposure.size(), 1u);
  EXPECT_EQ(exposure[0].properties["meeting_id"], "9876543210");
  EXPECT_EQ(exposure[0].properties["app_uid"], "uid-7");
  // The number of history entries sent as text; Alice and Bob make "2".
  EXPECT_EQ(exposure[0].properties["name_num"], "2");
}

TEST_F(UserChangeNameViewModelTest, EmptyHistoryGivesAnEmptyArrayAndNameNumZero) {
  History().ClearAnswers();  // unanswered: the array stays empty
  Attach();
  EXPECT_TRUE(Prop(page::kPropHistoryNames).IsArray());
  EXPECT_EQ(Prop(page::kPropHistoryNames).Size(), 0u);
  auto exposure = Reports(page::kReportRecentNameExposure);
  ASSERT_EQ(exposure.size(), 1u);
  EXPECT_EQ(exposure[0].properties["name_num"], "0");
}

// These are free functions, so no view is attached. A model that gives no answer and a model that
// is absent altogether must both read as "0".
TEST_F(UserChangeNameViewModelTest, MissingHostAnswersReadAsEmptyAndZero) {
  User().ClearAnswers();
  Session().ClearAnswers();
  EXPECT_EQ(join_meeting::GetAppUid(), "");
  EXPECT_EQ(join_meeting::GetMeetingId(), "0");
  host_.RemoveModel(fm::meeting_session::kModelId);
  EXPECT_EQ(join_meeting::GetMeetingId(), "0");
}

TEST_F(UserChangeNameViewModelTest, EmptyNamesShowTheToastSendNothingAndStay) {
  Attach();
  // The dialog simplifies blanks to nothing, but blanks from elsewhere are refused too;
  // "<>&\"'%" is removed whole by the filter, and blanks are left around it.
  for (const std::string name : {"", "   ", "<>&\"'%", " <> "}) {
    SCOPED_TRACE(name);
    User().ClearCalls();
    // All rows share one host and its toast list keeps growing, so each row compares with the
    // count it started from.
    const size_t toasts = host_.presenter().toasts().size();
    Complete(name);
    EXPECT_EQ(User().CallCount(fm::user::Cmd::kModifyNickname), 0u);
    EXPECT_EQ(Pops(), 0u);
    ASSERT_EQ(host_.presenter().toasts().size(), toasts + 1);
    EXPECT_EQ(host_.presenter().toasts().back().text,
              RecordingPresenter::LocalizedText(page::kStringNicknameEmpty));
    EXPECT_EQ(host_.presenter().toasts().back().duration_ms, 2000);
  }
  // Each later toast disposed the one before it first.
  EXPECT_EQ(host_.presenter().closed_toasts(), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(UserChangeNameViewModelTest, CompleteRenamesTheWaitingUserFilteredAndCloses) {
  Attach();
  Complete("Ca<rol>");
  auto calls = User().CallsOf(fm::user::Cmd::kModifyNickname);
  ASSERT_EQ(calls.size(), 1u);
  // The filter turns "Ca<rol>" into "Carol". The user_id is the host's unique_id, "u-42", and not
  // the app_uid that the reports use.
  EXPECT_EQ(calls[0].input, (Variant{{"user_id", "u-42"}, {"nickname", "Carol"},
                                      {"is_waiting_user", true}}));
  auto pops = host_.navigator().CallsOf("Pop");
  ASSERT_EQ(pops.size(), 1u);
  // The popped value is the page's own URI, not the new name.
  EXPECT_EQ(pops[0].value, Variant(join_meeting::kUserChangeNicknamePageUri));
  EXPECT_EQ(pops[0].stack, 1);
}

TEST_F(UserChangeNameViewModelTest, CompleteWithoutParametersDoesNothing) {
  Attach();
  vm_->Handle(page::kActionClickComplete, nullptr);
  EXPECT_EQ(User().CallCount(fm::user::Cmd::kModifyNickname), 0u);
  EXPECT_EQ(Pops(), 0u);
  // A missing parameter is not treated like an empty name, which would have shown a toast.
  EXPECT_TRUE(host_.presenter().toasts().empty());
}

TEST_F(UserChangeNameViewModelTest, IsSaveNameFollowsTheSwitchAndLocalSaving) {
  struct Case {
    bool saving_enabled;
    bool custom_switch;
    const char* expected;
  };
  // The flag reads inverted: "0" goes with a name that was saved locally, which takes both saving
  // enabled and the switch on. The other three combinations report "1" and save nothing.
  const Case cases[] = {{true, true, "0"}, {true, false, "1"}, {false, true, "1"}, {false, false, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected) + (c.saving_enabled ? " saving" : " no saving") +
                 (c.custom_switch ? " switch" : " no switch"));
    orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(c.saving_enabled);
    // Without this, the "Dave" saved by the first row would still be there when later rows expect
    // an empty name.
    orvane_common::utils::account::ClearLocalCustomNickname();
    host_.analytics().Clear();
    Complete("Dave", c.custom_switch);
    auto reports = Reports(page::kReportEditNameYes);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].properties["is_save_name"], c.expected);
    EXPECT_EQ(orvane_common::utils::account::LocalCustomNickname(),
              c.saving_enabled && c.custom_switch ? "Dave" : "");
  }
}

TEST_F(UserChangeNameViewModelTest, TheNicknameIsNeverLoggedInClear) {
  Attach();
  Complete("SecretNickname");
  // Takes the refusal path as well, so the log is searched after both a successful and a rejected
  // completion.
  Complete("<>");
  // Proves that the input line was written at all; with an empty log the search below would pass
  // without checking anything.
  EXPECT_TRUE(host_.log().Contains("input_name = "));
  for (const auto& record : host_.log().records()) {
    EXPECT_EQ(record.text.find("SecretNickname"), std::string::npos) << record.text;
  }
}

TEST_F(UserChangeNameViewModelTest, SelectAndClearSetTheInputRecord) {
  Attach();
  Variant select{{"history_name", "Bob"}};
  vm_->Handle(page::kActionSelectHistory, &select);
  EXPECT_EQ(Prop(page::kPropInputData), (Variant{{page::kKeyInputHistoryName, "Bob"}}));
  auto clicks = Reports(page::kReportRecentNameClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties["app_uid"], "uid-7");
  EXPECT_EQ(clicks[0].properties["meeting_id"], "9876543210");

  vm_->Handle(page::kActionClickClear, nullptr);
  // Clearing publishes a record with an empty name instead of removing the property.
  EXPECT_EQ(Prop(page::kPropInputData), (Variant{{page::kKeyInputHistoryName, ""}}));

  // Without parameters the click is still reported, and the input stays.
  vm_->Handle(page::kActionSelectHistory, nullptr);
  EXPECT_EQ(Reports(page::kReportRecentNameClick).size(), 2u);
  EXPECT_EQ(Prop(page::kPropInputData), (Variant{{page::kKeyInputHistoryName, ""}}));
}

TEST_F(UserChangeNameViewModelTest, TypingClosesTheListAndRefreshActionsQueryAgain) {
  Attach();
  Variant input{{"input_name", "x"}};
  vm_->Handle(page::kActionInputChanged, &input);
  EXPECT_EQ(Prop(page::kPropHistoryListVisible), Variant(false));

  // The answer changes after attaching, so "Eve" can show up only if the action asks the host
  // again.
  History().SetAnswerValue(fm::nickname_history::Cmd::kQueryNicknameHistory, Names({"Eve"}));
  vm_->Handle(page::kActionRefreshHistory, nullptr);
  EXPECT_EQ(Prop(page::kPropHistoryNames), Names({"Eve"}));
  History().SetAnswerValue(fm::nickname_history::Cmd::kQueryNicknameHistory, Names({}));
  vm_->Handle(page::kActionRefreshHistoryAgain, nullptr);
  // An empty answer replaces the earlier names and does not leave them standing.
  EXPECT_EQ(Prop(page::kPropHistoryNames).Size(), 0u);
}

TEST_F(UserChangeNameViewModelTest, CancelAndMeetingEventsClose) {
  Attach();
  vm_->Handle(page::kActionClickCancel, nullptr);
  Session().Fire(fm::meeting_session::Event::kJoinMeetingComplete, Variant{{"result", 0}});
  Session().Fire(fm::meeting_session::Event::kMeetingEvent2);
  // The cancel and each of the two events pop once, with nothing holding back later pops while the
  // view stays attached. After the detach the count stands still.
  EXPECT_EQ(Pops(), 3u);
  vm_->DetachView();
  Session().Fire(fm::meeting_session::Event::kMeetingEvent2);
  EXPECT_EQ(Pops(), 3u);
}

// Each forbidding event restarts the two-second wait. The second comes at 1500, so the close is
// due at 3500: at 3499 nothing has popped, and one millisecond later the page closes.
TEST_F(UserChangeNameViewModelTest, ForbiddenRenamingClosesTwoSecondsAfterTheLastEvent) {
  orvane_common::utils::timer::testing::ManualTimers clock;
  Attach();
  orvane_common::utils::meetingsettings::SetAllowRenaming(false);
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                 Variant{{"is_allow_renaming", false}});
  clock.Advance(1500);
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                 Variant{{"is_allow_renaming", false}});
  clock.Advance(1999);
  EXPECT_EQ(Pops(), 0u);
  clock.Advance(1);
  EXPECT_EQ(Pops(), 1u);
  // The toast is not delayed or merged: both events show one at once, though they lead to a single
  // close.
  ASSERT_EQ(host_.presenter().toasts().size(), 2u);
  EXPECT_EQ(host_.presenter().toasts()[0].text,
            RecordingPresenter::AssetText(page::kAssetRenamingForbidden));
  // Runs well past both deadlines to show that the first event's wait leaves no second pop behind.
  clock.Advance(5000);
  EXPECT_EQ(Pops(), 1u);
}

// Covers three harmless events: one without the key, one without any payload, and one that has the
// key while renaming is allowed.
TEST_F(UserChangeNameViewModelTest, SettingEventsThatDoNotForbidAreIgnored) {
  orvane_common::utils::timer::testing::ManualTimers clock;
  Attach();
  // Without the key nothing is read, even while renaming is forbidden.
  orvane_common::utils::meetingsettings::SetAllowRenaming(false);
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate, Variant{{"other", 1}});
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate);
  orvane_common::utils::meetingsettings::SetAllowRenaming(true);
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                 Variant{{"is_allow_renaming", true}});
  // Far beyond the two-second delay, so a close started by mistake would have happened by now.
  clock.Advance(10000);
  EXPECT_EQ(Pops(), 0u);
  EXPECT_TRUE(host_.presenter().toasts().empty());
}

TEST_F(UserChangeNameViewModelTest, DetachEndsThePendingClose) {
  orvane_common::utils::timer::testing::ManualTimers clock;
  Attach();
  orvane_common::utils::meetingsettings::SetAllowRenaming(false);
  Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                 Variant{{"is_allow_renaming", false}});
  vm_->DetachView();
  // The close was due at 2000; going on to 3000 shows that detaching cancelled it.
  clock.Advance(3000);
  EXPECT_EQ(Pops(), 0u);
  EXPECT_EQ(Setting().model_id(), fm::meeting_setting::kModelId);
}

}  // namespace
}  // namespace user_change_name_test
