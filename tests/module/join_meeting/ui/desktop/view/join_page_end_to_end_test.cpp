// The real join view on the real join view model, against the scripted host: what the
// person at the page sees after a meeting lookup.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "module/join_meeting/viewmodel/join_view_model_fixture.h"
#include "support/ui_flush.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "ui/desktop/view/join_meeting_qt_view.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/password_input_dialog.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"

namespace join_view_model_test {
namespace {

using join_meeting::JoinMeetingDialog;
using join_meeting::JoinMeetingQTView;

// Builds the real view and view model together and leaves only the host scripted. SetUp shows the
// page, LookUp takes it through one meeting lookup, and the tests then read the page's widgets and
// the calls the host recorded.
class JoinPageEndToEndTest : public JoinViewModelTest {
 protected:
  void SetUp() override {
    JoinViewModelTest::SetUp();
    // The answers are scripted before the view is bound and built, because the page asks for them
    // while it comes up: the first test finds the nickname filled in, after one query, as soon as
    // SetUp is over.
    Host(fm::kAuthModelId)
        .SetAnswerValue(AuthCmd::kQueryAuthData, Map({{"auth_state", 2}, {"auth_type", 1}}));
    Host(fm::kAccountProfileModelId)
        .SetAnswerValue(AccountProfileCmd::kQueryAccountNickname,
                        Map({{"nick_name", "Ada Lovelace"}}));
    auto& pre_meeting = Host(fm::kPreMeetingModelId);
    pre_meeting.SetAnswerValue(PreMeetingCmd::kIsQueryingMeetingItem, Map({{"result", false}}));
    // This direct answer carries only a call id and a result. The meeting itself arrives later, in
    // the completion event that LookUp fires.
    pre_meeting.SetAnswerValue(PreMeetingCmd::kQueryMeetingItemByCode,
                               Map({{"call_id", uint64_t{1}}, {"result", 0}}));
    Host(fm::kMeetingSessionModelId).SetAnswerValue(SessionCmd::kJoinMeeting, Map({}));

    view_ = std::make_shared<JoinMeetingQTView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    view_->Show();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use dialog() without
    // checking it again.
    ASSERT_NE(dialog(), nullptr);
  }

  void TearDown() override {
    // The fixture lets go of the view and flushes the UI while the base fixture is still set up,
    // so work left by the page does not run after the base teardown.
    view_.reset();
    testing_support::FlushUi();
    JoinViewModelTest::TearDown();
  }

  JoinMeetingDialog* dialog() const { return view_->dialog(); }

  // Types |code|, presses Join and answers the lookup with |item|.
  void LookUp(const std::string& code, const Variant& item) {
    QTest::keyClicks(dialog()->meeting_code_edit()->GetLineEdit(), QString::fromStdString(code));
    ASSERT_TRUE(dialog()->join_button()->isEnabled());
    QTest::mouseClick(dialog()->join_button(), Qt::LeftButton);
    // Exactly one lookup is expected in total, so a test can call LookUp once. A failed ASSERT
    // leaves only this helper, not the calling test.
    ASSERT_EQ(Host(fm::kPreMeetingModelId).CallCount(PreMeetingCmd::kQueryMeetingItemByCode), 1u);
    EXPECT_EQ(Host(fm::kPreMeetingModelId)
                  .CallsOf(PreMeetingCmd::kQueryMeetingItemByCode)[0]
                  .input.GetString("meeting_code"),
              code);
    FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
               Map({{"result", 0}, {"meeting_item", item}}));
    testing_support::FlushUi();
  }

  static Variant Item(const std::string& code, bool need_password) {
    // The one argument sets both need_password and need_auth. The id 4242 is what the join request
    // must carry later.
    return Map({{"meeting_code", code},
                {"meeting_id", uint64_t{4242}},
                {"subject", "Design review"},
                {"state", 2},
                {"need_password", need_password},
                {"need_auth", need_password}});
  }

  std::shared_ptr<JoinMeetingQTView> view_;
};

TEST_F(JoinPageEndToEndTest, TheSignedInNameIsPreFilledFromTheAccount) {
  EXPECT_EQ(dialog()->nickname_edit()->GetText(), QStringLiteral("Ada Lovelace"));
  EXPECT_EQ(Host(fm::kAccountProfileModelId).CallCount(AccountProfileCmd::kQueryAccountNickname),
            1u);
  EXPECT_FALSE(dialog()->join_button()->isEnabled()) << "no meeting code yet";
}

TEST_F(JoinPageEndToEndTest, AMeetingWithoutPasswordIsJoinedWithThePreFilledName) {
  LookUp("100100100", Item("100100100", false));
  EXPECT_EQ(view_->password_dialog(), nullptr);
  const auto joins = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kJoinMeeting);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].input.GetUint64("meeting_id"), 4242u);
  EXPECT_EQ(joins[0].input.GetString("nickname"), "Ada Lovelace");
  // The host answered the join with an empty map and no completion event is fired, so the button
  // is still loading here.
  EXPECT_TRUE(dialog()->join_button()->IsLoading()) << "the join is under way";
}

TEST_F(JoinPageEndToEndTest, AMeetingWithAPasswordOpensThePasswordDialogAndJoinsNothingYet) {
  LookUp("200200200", Item("200200200", true));
  ASSERT_NE(view_->password_dialog(), nullptr);
  EXPECT_TRUE(view_->password_dialog()->isVisible());
  EXPECT_EQ(view_->password_dialog()->confirm_button()->text().toStdString(),
            RecordingPresenter::LocalizedText(0x3F6D5797));
  EXPECT_FALSE(view_->password_dialog()->confirm_button()->isEnabled()) << "no password yet";
  // With zero joins counted here, the single join found after the confirm click must come from
  // that click.
  EXPECT_EQ(Host(fm::kMeetingSessionModelId).CallCount(SessionCmd::kJoinMeeting), 0u);

  // The password typed and confirmed: the join goes out with it.
  QTest::keyClicks(view_->password_dialog()->password_edit()->GetLineEdit(), "2468");
  ASSERT_TRUE(view_->password_dialog()->confirm_button()->isEnabled());
  // Moves the fixture's time on by 1000 ms, so the confirm click does not fall on the same instant
  // as the Join click.
  now_ms_ += 1000;
  QTest::mouseClick(view_->password_dialog()->confirm_button(), Qt::LeftButton);
  testing_support::FlushUi();
  const auto joins = Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kJoinMeeting);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].input.GetString("password"), "2468");
  EXPECT_EQ(joins[0].input.GetString("nickname"), "Ada Lovelace");
}

}  // namespace
}  // namespace join_view_model_test
