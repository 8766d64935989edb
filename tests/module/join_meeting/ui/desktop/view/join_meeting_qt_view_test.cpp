/*
 * Places the view between a real join dialog and a scripted view model and checks the traffic in
 * both directions. States and properties pushed into the view model must show up in the widgets,
 * and input on the widgets must come out as recorded actions with exact parameters. Values that
 * the view itself writes into a widget must not be sent back as actions. The scripted host
 * supplies texts and a searchable log. The last tests destroy the view, the join dialog and the
 * password dialog in different orders, since any of them can go first.
 */
#include "ui/desktop/view/join_meeting_qt_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "base/variant/variant.h"
#include "framework/controller.h"
#include "framework/view_model.h"
#include "support/scripted_host.h"
#include "support/scripted_view_model.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "ui/desktop/view/qf_history_list_widget.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/join_view_model_ids.h"
#include "widget_kit/check_box.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/password_input_dialog.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"

namespace {

using base::variant::Variant;
using testing_support::ScriptedViewModel;
using join_meeting::JoinMeetingDialog;
using join_meeting::JoinMeetingQTView;
using testing_support::RecordingPresenter;
namespace ids = join_meeting::join_page;

// Reaches the frame builder, as a second page request with the window still open would.
class TestableJoinView : public JoinMeetingQTView {
 public:
  using JoinMeetingQTView::BuildFrame;
};

// One view model serves the whole test, even when Open is called repeatedly and replaces the view.
// Its recorded actions therefore accumulate until a test clears them.
class JoinViewTest : public ::testing::Test {
 protected:
  // The view model is bound before Build, because building already reads properties from it.
  // Answers and properties that should affect the opening must be set up before this call.
  void Open(const Variant& params = Variant::MakeMap()) {
    view_ = std::make_shared<TestableJoinView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(params));
    view_->Show();
    ASSERT_NE(dialog(), nullptr);
  }

  void TearDown() override {
    // Releasing the view and then flushing lets its windows finish their pending deletion while
    // the host still exists.
    view_.reset();
    testing_support::FlushUi();
  }

  // Asked from the view at each call, since the view drops its pointer when the dialog is
  // destroyed. It needs a live view_.
  JoinMeetingDialog* dialog() const { return view_->dialog(); }
  QLineEdit* code_line() const { return dialog()->meeting_code_edit()->GetLineEdit(); }
  void Click(QWidget* widget) {
    // Clicks near the left edge, where a check box can be hit even when the widget is much wider
    // than its text.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }
  // Emits the signal directly, past the fields and the enabled state of Join. A test can so submit
  // a code the button would refuse, such as one of 4 digits.
  void EmitJoin(const QString& code) {
    emit dialog()->JoinMeeting(code, QStringLiteral("Ada"), false, false, false, false, false);
  }
  // State 1 with an item that needs no authorization, after the view model's actions are cleared.
  void StoreItem(bool need_auth) {
    const Variant data{
        {"meeting_item", Variant{{"meeting_id", uint64_t{42}}, {"need_auth", need_auth}}}};
    // With need_auth true the view just keeps the item; with false it goes straight on to the
    // network check and the join. Recorded actions are not touched, so a test that counts them
    // clears vm_->actions itself.
    vm_->SetStatefulData(ids::StateNumber(ids::PageState::kMeetingChecked), &data);
  }
  // Describes the password dialog as the view model would. The confirm button starts disabled, and
  // the map about remembering is added only when a remembered password is given.
  Variant PasswordMap(bool visible, const std::string& remembered = std::string()) const {
    Variant map{{"dialog_visible", visible},          {"dialog_title", "Enter Meeting Password"},
                {"dialog_edittext_hint", "Password"}, {"dialog_positive_text", "Join"},
                {"dialog_negative_text", "Cancel"},   {"dialog_positive_enable", false},
                {"dialog_negative_enable", true},     {"pattern", ""}};
    if (!remembered.empty()) {
      map.Set("auto_remember_password", Variant{{"auto_remember_password_text", "Remember it"},
                                                {"auto_remember_password_check", true},
                                                {"auto_remember_password_show", true},
                                                {"password", remembered}});
    }
    return map;
  }

  // Members are destroyed in reverse order, so the host declared first outlives both the view
  // model and the view.
  testing_support::ScriptedHost host_;
  std::shared_ptr<ScriptedViewModel> vm_ = std::make_shared<ScriptedViewModel>();
  // Held by shared_ptr because the view hands out weak pointers to itself, which the last test
  // uses.
  std::shared_ptr<TestableJoinView> view_;
};

// ---- building and activation ----

TEST_F(JoinViewTest, AMeetingCodeParameterFillsTheFieldAndARebuildReplacesIt) {
  Open(Variant{{"meeting_code", "123456789"}});
  // The parameter is shown in groups of three, while GetMeetingCode below returns digits without
  // spaces.
  EXPECT_EQ(dialog()->meeting_code_edit()->GetText(), QStringLiteral("123 456 789"));
  EXPECT_EQ(dialog()->meeting_code_edit()->MeetingCodeMinLength(), 9);
  EXPECT_TRUE(dialog()->join_button()->isEnabled());
  JoinMeetingDialog* first = dialog();
  Variant again{{"meeting_code", "555666777"}};
  // Building again while the window is open must return the same dialog and only refill it. A
  // second dialog would leave the caller's pointer and the visible window apart.
  EXPECT_EQ(view_->BuildFrame(nullptr, &again), first);
  EXPECT_EQ(dialog(), first);
  EXPECT_EQ(dialog()->GetMeetingCode(), QStringLiteral("555666777"));
}

TEST_F(JoinViewTest, ActivationShowsTheHostTextsAndTheAnsweredNickname) {
  // Scripted before Open, because the view sends this query while it is being opened and uses the
  // answer immediately.
  vm_->answers[ids::kActionQueryCustomNickname] = [](Variant& answer) {
    answer.Set("custom_nickname", "Grace");
  };
  Open();
  const auto queries = vm_->Of(ids::kActionQueryCustomNickname);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_TRUE(queries[0].has_param);
  EXPECT_TRUE(queries[0].param.IsNull()) << "sent as an empty Variant";
  EXPECT_EQ(dialog()->nickname_edit()->GetText(), QStringLiteral("Grace"));
  const QString title = QString::fromStdString(RecordingPresenter::AssetText(0xD792C246));
  EXPECT_EQ(dialog()->windowTitle(), title);
  // The property asking for the next text is not set here, so the Join button shows the same text
  // as the window title.
  EXPECT_EQ(dialog()->join_button()->text(), title) << "no next text unless asked for";
  EXPECT_EQ(dialog()->meeting_code_label()->text().toStdString(),
            RecordingPresenter::AssetText(0x70CB547C));
  EXPECT_EQ(dialog()->clean_history_text().toStdString(),
            RecordingPresenter::AssetText(0x689E1B2C));
}

TEST_F(JoinViewTest, TheNextTextIsUsedWhenThePropertyAsksForIt) {
  view_ = std::make_shared<TestableJoinView>();
  view_->BindViewModel(vm_);
  // Set between binding and building, which is why this test does not go through Open. The button
  // text is already read after Build, before the view is shown.
  vm_->SetPropValue(ids::kPropShowNextText, true);
  view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  EXPECT_EQ(dialog()->join_button()->text().toStdString(),
            RecordingPresenter::AssetText(0xF89223CE));
  EXPECT_EQ(dialog()->nickname_edit()->GetText(), QString())
      << "an unanswered query leaves it empty";
}

// ---- the join signal ----

TEST_F(JoinViewTest, JoinSendsTheJoinMapWhileTheDialogShowsItIsJoining) {
  // join_from must appear in the join map only when the page was opened with it, so both forms are
  // run.
  for (bool with_join_from : {false, true}) {
    vm_->actions.clear();
    Variant params = Variant::MakeMap();
    if (with_join_from) params.Set("join_from", uint32_t{7});
    Open(params);
    bool loading_when_sent = false;
    // The callback runs while the action is being sent, which is the only moment that shows the
    // order: the dialog has to be in its joining state before the action leaves.
    vm_->on_action = [&](int32_t id) {
      if (id == ids::kActionJoinMeeting) loading_when_sent = dialog()->join_button()->IsLoading();
    };
    QTest::keyClicks(code_line(), "987 654 321");
    QTest::keyClicks(dialog()->nickname_edit()->GetLineEdit(), "Ada");
    dialog()->auto_audio_check()->setChecked(true);
    dialog()->auto_mic_check()->setChecked(true);
    QTest::mouseClick(dialog()->join_button(), Qt::LeftButton);
    // The callback refers to a local variable of this loop round, so it has to be removed before
    // that variable goes out of scope.
    vm_->on_action = nullptr;

    const auto joins = vm_->Of(ids::kActionJoinMeeting);
    ASSERT_EQ(joins.size(), 1u);
    // The complete map is compared, so an additional or missing key fails too. The checked audio
    // box arrives as not_connect_local_audio_device = true, and the spaces typed into the code are
    // gone.
    Variant expected{{"meeting_code", "987654321"},
                     {"not_connect_local_audio_device", true},
                     {"camera_on", false},
                     {"nickname", "Ada"},
                     {"mic_on", true},
                     {"custom_nickname_switch", false}};
    if (with_join_from) expected.Set("join_from", uint32_t{7});
    EXPECT_EQ(joins[0].param, expected) << joins[0].param.ToLogString();
    EXPECT_TRUE(loading_when_sent);
  }
}

// ---- states ----

struct StateCase {
  // A plain number, so that a value like 77 can be passed along with the named states.
  int32_t state;
  const char* submitted;  // code of the last join signal
  bool loading;
  int join_enabled;  // -1: not checked
  // Null when no further log line is expected; the line about the state change is checked in each
  // case.
  const char* log;
};

class JoinViewStateTest : public JoinViewTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(JoinViewStateTest, StatesDriveTheJoiningStateAndTheJoinButton) {
  const StateCase& c = GetParam();
  Open();
  // Puts the view into its joining state and makes it remember the submitted code, which some
  // states use later to decide about Join. The code field itself stays empty.
  EmitJoin(QString::fromLatin1(c.submitted));
  ASSERT_TRUE(dialog()->join_button()->IsLoading());
  // Sets the button to the opposite of the expected result, so a state that forgets to update it
  // cannot pass by luck.
  dialog()->join_button()->setEnabled(c.join_enabled != 1);
  host_.log().Clear();
  vm_->SetStatefulData(c.state, nullptr);
  EXPECT_EQ(dialog()->join_button()->IsLoading(), c.loading);
  EXPECT_EQ(dialog()->meeting_code_edit()->isEnabled(), !c.loading);
  EXPECT_EQ(dialog()->nickname_edit()->isEnabled(), !c.loading);
  if (c.join_enabled >= 0) {
    EXPECT_EQ(dialog()->join_button()->isEnabled(), c.join_enabled == 1);
  }
  EXPECT_TRUE(
      host_.log().Contains("[View state change] The state changes to " + std::to_string(c.state)));
  if (c.log) {
    EXPECT_TRUE(host_.log().Contains(c.log));
  }
}

// A failed query disables Join even for a code of nine digits. In the default branch the length
// decides: 4 and 8 digits leave it disabled, 9 and 10 enable it, and the number 77 is treated the
// same way.
INSTANTIATE_TEST_SUITE_P(
    States, JoinViewStateTest,
    ::testing::Values(
        StateCase{ids::StateNumber(ids::PageState::kJoining), "123456789", true, -1, nullptr},
        StateCase{ids::StateNumber(ids::PageState::kIdle), "123456789", false, -1, nullptr},
        StateCase{ids::StateNumber(ids::PageState::kMembersOnly), "123456789", false, -1, nullptr},
        StateCase{ids::StateNumber(ids::PageState::kQueryFailed), "123456789", false, 0,
                  "[Join meeting from join meeting view] The input meeting code is wrong"},
        // The default branch: joining ends, Join follows the last submitted code.
        StateCase{ids::StateNumber(ids::PageState::kJoinFailed), "12345678", false, 0,
                  "Unknow event type"},
        StateCase{ids::StateNumber(ids::PageState::kJoinFailed), "123456789", false, 1,
                  "Unknow event type"},
        StateCase{ids::StateNumber(ids::PageState::kJoinCancelled), "1234567890", false, 1,
                  "Unknow event type"},
        StateCase{ids::StateNumber(ids::PageState::kToWarmup), "1234", false, 0,
                  "Unknow event type"},
        StateCase{77, "123456789", false, 1, "Unknow event type"}));

TEST_F(JoinViewTest, StateOneJoinsUnlessTheMeetingNeedsAuthorization) {
  Open();
  // An item that needs authorization is stored and nothing is sent; the join waits for a password.
  StoreItem(true);
  EXPECT_EQ(vm_->Count(ids::kActionJoinWithPassword), 0u);
  EXPECT_TRUE(host_.log().Contains("The meeting needs authorization"));
  ASSERT_NE(view_->meeting_item(), nullptr);

  // The fields are filled before the second item arrives, because the join takes code, nickname
  // and boxes from the dialog at that moment.
  QTest::keyClicks(code_line(), "111222333");
  QTest::keyClicks(dialog()->nickname_edit()->GetLineEdit(), "Ada");
  dialog()->auto_camera_check()->setChecked(true);
  vm_->actions.clear();
  StoreItem(false);
  // The order matters: the connection check comes first, since its answer can still stop the join.
  // The assertion also makes the access to actions[1] below valid.
  ASSERT_EQ(vm_->Ids(), (std::vector<int32_t>{ids::kActionCheckNetworkConnected,
                                              ids::kActionJoinWithPassword}));
  const Variant& join = vm_->actions[1].param;
  EXPECT_EQ(join.GetUint64("meeting_id"), 42u);
  EXPECT_EQ(join.GetString("meeting_code"), "111222333");
  EXPECT_EQ(join.GetString("nickname"), "Ada");
  EXPECT_TRUE(join.GetBool("camera_on"));
  EXPECT_FALSE(join.GetBool("mic_on"));
  EXPECT_FALSE(join.GetBool("custom_nickname_switch"));
  EXPECT_FALSE(join.GetBool("not_connect_local_audio_device"));
  // The address of the window travels as an integer, so that whoever performs the join has a
  // parent widget. Here it is the join dialog; after a password was entered it is the password
  // dialog.
  EXPECT_EQ(join.GetUint64("parent_widget"), reinterpret_cast<uintptr_t>(dialog()));
  // The fallback "unset" separates an absent key from an empty password: the key must be there
  // with an empty value.
  EXPECT_EQ(join.GetString("password", "unset"), "");
  EXPECT_FALSE(join.HasKey("auto_remember_password_check"));
  EXPECT_TRUE(host_.log().Contains("Joining meeting has been called"));
  // The window address and the password stay with the call that carried them.
  ASSERT_NE(view_->meeting_item(), nullptr);
  EXPECT_FALSE(view_->meeting_item()->HasKey("password"));
  EXPECT_FALSE(view_->meeting_item()->HasKey("parent_widget"));
}

TEST_F(JoinViewTest, AConfirmWithoutAStoredItemSendsNothing) {
  Open();
  const Variant map = PasswordMap(true);
  vm_->SetPropValue(ids::kPropPasswordDialog, map);
  ASSERT_NE(view_->password_dialog(), nullptr);
  // Opening the view has already recorded actions, which would make the final check fail.
  vm_->actions.clear();
  // The map leaves the confirm button disabled, and a disabled button ignores clicks. Without this
  // line the test would pass without reaching the confirm code.
  view_->password_dialog()->SetConfirmBtnEnable(true);
  QTest::mouseClick(view_->password_dialog()->confirm_button(), Qt::LeftButton);
  EXPECT_TRUE(vm_->actions.empty());
}

TEST_F(JoinViewTest, AFailedConnectionCheckStopsTheJoinAndUnlocksTheDialog) {
  vm_->answers[ids::kActionCheckNetworkConnected] = [](Variant& answer) {
    answer.Set("is_connected", false);
  };
  Open();
  QTest::keyClicks(code_line(), "111222333");
  // Locks the dialog first, so that the unlocking after the failed check is a visible change.
  vm_->SetStatefulData(ids::StateNumber(ids::PageState::kJoining), nullptr);
  StoreItem(false);
  EXPECT_EQ(vm_->Count(ids::kActionJoinWithPassword), 0u);
  EXPECT_FALSE(dialog()->join_button()->IsLoading());
  EXPECT_TRUE(dialog()->meeting_code_edit()->isEnabled());
  // The toast is found by its object name among the dialog's children.
  auto* toast = dialog()->findChild<QLabel*>(QStringLiteral("toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text().toStdString(), RecordingPresenter::AssetText(0xE161E1EF));
  // The stored item survives the failed check and still carries no password, so another attempt
  // can start from it.
  ASSERT_NE(view_->meeting_item(), nullptr);
  EXPECT_FALSE(view_->meeting_item()->HasKey("password"));

  // Any other answer lets the join go on.
  vm_->answers[ids::kActionCheckNetworkConnected] = [](Variant& answer) {
    answer.Set("is_connected", true);
  };
  StoreItem(false);
  EXPECT_EQ(vm_->Count(ids::kActionJoinWithPassword), 1u);
}

TEST_F(JoinViewTest, JoinedStatesHandTheItemOverAndCloseThePage) {
  // Takes the place of the page's controller and records the methods it is asked to run.
  struct Closer : framework::Controller {
    void Call(const std::string& method, std::unique_ptr<Variant>) override {
      calls->push_back(method);
    }
    // Shared with the test, because the container creates the controller itself and the record has
    // to be readable from outside.
    std::shared_ptr<std::vector<std::string>> calls;
  };
  auto calls = std::make_shared<std::vector<std::string>>();
  // Clears the address first, so that the registration below, which is asserted, does not meet an
  // earlier entry.
  framework::IocContainer<framework::Controller>::IocUnregister(join_meeting::kJoinPageUri);
  ASSERT_TRUE(framework::IocContainer<framework::Controller>::RegisterCreator(
      join_meeting::kJoinPageUri, [calls] {
        auto closer = std::make_shared<Closer>();
        closer->calls = calls;
        return std::shared_ptr<framework::Controller>(closer);
      }));
  for (int32_t state : {ids::StateNumber(ids::PageState::kJoined),
                        ids::StateNumber(ids::PageState::kJoinedRoomType1)}) {
    for (bool with_item : {true, false}) {
      calls->clear();
      Open();
      // need_auth is true so that storing the item does not start a join of its own.
      if (with_item) StoreItem(true);
      vm_->actions.clear();
      host_.log().Clear();
      vm_->SetStatefulData(state, nullptr);
      const auto hand_overs = vm_->Of(ids::kActionGoInMeeting);
      // With an item, the page hands it over along with its own address as from_where. Without one
      // it logs the lack and sends no hand-over.
      if (with_item) {
        ASSERT_EQ(hand_overs.size(), 1u);
        EXPECT_EQ(hand_overs[0].param.GetString("from_where"), join_meeting::kJoinPageUri);
        EXPECT_EQ(hand_overs[0].param.GetUint64("meeting_id"), 42u);
      } else {
        EXPECT_TRUE(hand_overs.empty());
        EXPECT_TRUE(host_.log().Contains(3, "The content of meeting item is empty"));
      }
      // Both branches must ask for closing exactly once; a missing item does not keep the page
      // open.
      EXPECT_EQ(*calls, std::vector<std::string>{"close"}) << state << " " << with_item;
    }
  }
  // The container outlives this test, so the recording controller is removed before others use the
  // same address.
  framework::IocContainer<framework::Controller>::IocUnregister(join_meeting::kJoinPageUri);
}

TEST_F(JoinViewTest, InitialDataSetsTheDeviceBoxesWithoutSendingThemBack) {
  Open();
  const Variant data{{"not_auto_connect_local_device", true},
                     {"camera_on_default", true},
                     {"history_meeting_button_hidden", true}};
  vm_->SetStatefulData(ids::StateNumber(ids::PageState::kInitialData), &data);
  EXPECT_TRUE(dialog()->auto_audio_check()->isChecked());
  EXPECT_TRUE(dialog()->auto_camera_check()->isChecked());
  EXPECT_FALSE(dialog()->meeting_code_edit()->IsArrowDownBtnVisible());
  // Setting a box from code emits the same signal as a click, so the view has to tell its own
  // writes apart. Otherwise each initial value would be sent back as a change by the user.
  EXPECT_EQ(vm_->Count(ids::kActionDeviceStateChanged), 0u);

  // Both boxes are checked by now, so a click switches them off and is_enable is false. Type 3
  // goes with the audio box and type 2 with the camera box.
  Click(dialog()->auto_audio_check());
  Click(dialog()->auto_camera_check());
  const auto changes = vm_->Of(ids::kActionDeviceStateChanged);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].param, (Variant{{"is_enable", false}, {"type", 3}}));
  EXPECT_EQ(changes[1].param, (Variant{{"is_enable", false}, {"type", 2}}));
}

TEST_F(JoinViewTest, TheMicrophoneValueIsNotSentBackButAClickIs) {
  Open();
  // The microphone default arrives as a property of its own, not with the initial data, but it
  // follows the same rule against sending values back. Its click is reported with type 0.
  vm_->SetPropValue(ids::kPropMicOnDefault, true);
  EXPECT_TRUE(dialog()->auto_mic_check()->isChecked());
  EXPECT_EQ(vm_->Count(ids::kActionDeviceStateChanged), 0u);
  Click(dialog()->auto_mic_check());
  const auto changes = vm_->Of(ids::kActionDeviceStateChanged);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].param, (Variant{{"is_enable", false}, {"type", 0}}));
}

TEST_F(JoinViewTest, TheBeautyValueCountsOnlyWhileBeautyIsOffered) {
  Open();
  vm_->SetPropValue(ids::kPropBeautySupported, false);
  EXPECT_FALSE(dialog()->auto_beauty_check()->isVisible());
  // Arrives while beauty is not offered, so it must not check the hidden box.
  vm_->SetPropValue(ids::kPropBeautyOn, true);
  EXPECT_FALSE(dialog()->auto_beauty_check()->isChecked());
  vm_->SetPropValue(ids::kPropBeautySupported, true);
  EXPECT_TRUE(dialog()->auto_beauty_check()->isVisible());
  // Sent once more now that beauty is offered, and this time the box follows.
  vm_->SetPropValue(ids::kPropBeautyOn, true);
  EXPECT_TRUE(dialog()->auto_beauty_check()->isChecked());
  EXPECT_EQ(vm_->Count(ids::kActionBeautyCheckChanged), 0u);
  Click(dialog()->auto_beauty_check());
  const auto changes = vm_->Of(ids::kActionBeautyCheckChanged);
  ASSERT_EQ(changes.size(), 1u);
  // The action carries a bare bool, not a map as the device changes do.
  EXPECT_EQ(changes[0].param, Variant(false));
}

TEST_F(JoinViewTest, PropertiesOfTheWrongTypeAreIgnored) {
  Open();
  MeetingCodeEdit* code = dialog()->meeting_code_edit();
  // The number 1 is not accepted as true; only a real bool hides the arrow.
  vm_->SetPropValue(ids::kPropHistoryButtonHidden, 1);
  EXPECT_TRUE(code->IsArrowDownBtnVisible());
  vm_->SetPropValue(ids::kPropHistoryButtonHidden, true);
  EXPECT_FALSE(code->IsArrowDownBtnVisible());
  // A bare number is ignored here. The length has to come in a map under meeting_code_length_max,
  // as in the accepted call below.
  vm_->SetPropValue(ids::kPropMeetingCodeLengthMax, 10);
  EXPECT_EQ(code->MeetingCodeMaxLength(), MeetingCodeEdit::kDefaultMaxLength);
  vm_->SetPropValue(ids::kPropMeetingCodeLengthMax, Variant{{"meeting_code_length_max", 10}});
  EXPECT_EQ(code->MeetingCodeMaxLength(), 10);
  vm_->SetPropValue(ids::kPropAudioDetectVisible, "no");
  EXPECT_TRUE(dialog()->audio_detect_label()->isVisible());
  // For this property true hides the label and false shows it. The string sent before changes
  // nothing.
  vm_->SetPropValue(ids::kPropAudioDetectVisible, true);
  EXPECT_FALSE(dialog()->audio_detect_label()->isVisible());
  vm_->SetPropValue(ids::kPropAudioDetectVisible, false);
  EXPECT_TRUE(dialog()->audio_detect_label()->isVisible());
  vm_->SetPropValue(ids::kPropMicCheckText, 5);
  vm_->SetPropValue(ids::kPropMicCheckText, "Use my microphone");
  EXPECT_EQ(dialog()->auto_mic_check()->FullText(), QStringLiteral("Use my microphone"));
  // The text "35" is not converted to a number, so no validator is installed until the integer
  // arrives.
  vm_->SetPropValue(ids::kPropNicknameMaxLength, "35");
  EXPECT_EQ(dialog()->nickname_edit()->GetLineEdit()->validator(), nullptr);
  vm_->SetPropValue(ids::kPropNicknameMaxLength, 35);
  EXPECT_NE(dialog()->nickname_edit()->GetLineEdit()->validator(), nullptr);
  vm_->SetPropValue(ids::kPropTitle, "Orvane Meeting");
  EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Orvane Meeting"));
  vm_->SetPropValue(
      ids::kPropCustomNicknameSwitch,
      Variant{{"custom_nickname_switch_visible", true}, {"custom_nickname_switch", true}});
  EXPECT_TRUE(dialog()->use_current_nickname_check()->isVisible());
  EXPECT_TRUE(dialog()->use_current_nickname_check()->isChecked());
  // There has to be some text in the field, or selecting all would leave nothing to observe.
  QTest::keyClicks(code_line(), "123");
  vm_->SetPropValue(ids::kPropSelectAllCode, "yes");
  EXPECT_FALSE(code_line()->hasSelectedText());
  vm_->SetPropValue(ids::kPropSelectAllCode, true);
  EXPECT_EQ(code_line()->selectedText(), QStringLiteral("123"));
}

// ---- meeting-code history ----

TEST_F(JoinViewTest, TheCodeFieldPropertyShowsTheMaskJoinsWithTheRealCode) {
  Open();
  // A plain string is ignored, since this property needs a map holding both the real and the
  // masked code.
  vm_->SetPropValue(ids::kPropMeetingCodeField, "123456789");
  EXPECT_TRUE(dialog()->meeting_code_edit()->GetText().isEmpty());
  vm_->SetPropValue(ids::kPropMeetingCodeField,
                    Variant{{"meeting_code", "555666777"}, {"meeting_code_by_mask", "555****77"}});
  EXPECT_EQ(dialog()->meeting_code_edit()->GetText(), QStringLiteral("555****77"));
  EXPECT_EQ(dialog()->GetMeetingCode(), QStringLiteral("555666777"));
  EXPECT_TRUE(dialog()->join_button()->isEnabled());
  QTest::mouseClick(dialog()->join_button(), Qt::LeftButton);
  ASSERT_EQ(vm_->Count(ids::kActionJoinMeeting), 1u);
  // The join carries the real code although the field shows the mask, so the characters on screen
  // never serve as the code after a pick from the history.
  EXPECT_EQ(vm_->Of(ids::kActionJoinMeeting)[0].param.GetString("meeting_code"), "555666777");
}

TEST_F(JoinViewTest, TheHistoryButtonOpensTheStoredItemsAndAPickIsReported) {
  Open();
  QAbstractButton* arrow = dialog()->meeting_code_edit()->GetArrowDownButton();
  QTest::mouseClick(arrow, Qt::LeftButton);
  // With no items stored, the click still sends its action, but an empty popup is not opened.
  EXPECT_EQ(dialog()->history_list(), nullptr) << "no history yet";
  EXPECT_EQ(vm_->Count(ids::kActionShowHistoryRecordMeeting), 1u);

  Variant items = Variant::MakeArray();
  items.Append(Variant{
      {"meeting_code", "444555666"}, {"meeting_code_by_mask", "444****66"}, {"subject", "Retro"}});
  items.Append(Variant{
      {"meeting_code", "777888999"}, {"meeting_code_by_mask", "777****99"}, {"subject", "Plan"}});
  // The property only stores the items. They appear when the arrow is clicked, so an update does
  // not open a popup by surprise.
  vm_->SetPropValue(ids::kPropHistoryItems, items);
  EXPECT_EQ(dialog()->history_list(), nullptr) << "shown only when asked for";
  bool open_when_sent = false;
  // Looks at the dialog while the action is being sent, which shows that the popup opens from the
  // stored items before the view model hears of the click.
  vm_->on_action = [&](int32_t id) {
    if (id == ids::kActionShowHistoryRecordMeeting)
      open_when_sent = dialog()->history_list() != nullptr;
  };
  QTest::mouseClick(arrow, Qt::LeftButton);
  vm_->on_action = nullptr;
  EXPECT_TRUE(open_when_sent);
  ASSERT_NE(dialog()->history_list(), nullptr);
  QListWidget* list = dialog()->history_list()->list();
  ASSERT_EQ(list->count(), 2);
  QWidget* row = list->itemWidget(list->item(1));
  QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
  const auto picks = vm_->Of(ids::kActionSelectHistoryMeetingCode);
  ASSERT_EQ(picks.size(), 1u);
  // The index counts from zero, so the second row reports 1, together with both forms of its code.
  EXPECT_EQ(picks[0].param, (Variant{{"index", 1},
                                     {"meeting_code", "777888999"},
                                     {"meeting_code_by_mask", "777****99"}}));

  // The pick closed the popup, so the arrow opens it anew and its clean row can be clicked.
  QTest::mouseClick(arrow, Qt::LeftButton);
  QTest::mouseClick(dialog()->history_list()->label(), Qt::LeftButton);
  EXPECT_EQ(vm_->Count(ids::kActionClearHistoryRecordMeeting), 1u);
}

TEST_F(JoinViewTest, TheLinksSendTheirActions) {
  Open();
  QTest::mouseClick(dialog()->preview_beauty_label(), Qt::LeftButton);
  QTest::mouseClick(dialog()->audio_detect_label(), Qt::LeftButton);
  EXPECT_EQ(vm_->Count(ids::kActionOpenBeautySettings), 1u);
  EXPECT_EQ(vm_->Count(ids::kActionOpenAudioDetect), 1u);
}

// ---- password dialog ----

TEST_F(JoinViewTest, ThePasswordDialogFollowsItsMap) {
  Open();
  // Starts from the joining state, so that the check further down can show that asking for a
  // password ends it.
  vm_->SetStatefulData(ids::StateNumber(ids::PageState::kJoining), nullptr);
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(true, "1111"));
  PasswordInputDialog* password = view_->password_dialog();
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->parentWidget(), dialog());
  EXPECT_TRUE(password->isVisible());
  // Being window modal with the join dialog as parent, it blocks input to that dialog until the
  // password question is settled.
  EXPECT_EQ(password->windowModality(), Qt::WindowModal);
  EXPECT_EQ(password->windowTitle(), QStringLiteral("Enter Meeting Password"));
  EXPECT_EQ(password->password_edit()->PlaceHolderText(), QStringLiteral("Password"));
  EXPECT_EQ(password->confirm_button()->text(), QStringLiteral("Join"));
  EXPECT_FALSE(password->confirm_button()->isEnabled());
  EXPECT_TRUE(password->cancel_button()->isEnabled());
  EXPECT_EQ(password->remember_check()->text(), QStringLiteral("Remember it"));
  EXPECT_TRUE(password->GetRememberPasswordCheckBoxCheckState());
  EXPECT_EQ(password->GetPswText(), QStringLiteral("1111"))
      << "a remembered password fills an empty field";
  EXPECT_FALSE(dialog()->join_button()->IsLoading());
  // Filling in the remembered password is the view's own write and must not be reported as typing.
  EXPECT_EQ(vm_->Count(ids::kActionPasswordTextChanged), 0u);

  // The user's typing is never overwritten.
  password->password_edit()->GetLineEdit()->clear();
  QTest::keyClicks(password->password_edit()->GetLineEdit(), "22");
  // Carries the remembered password again. As the field already holds "22", the password is not
  // applied, while the other values, such as the enabled confirm button, still are.
  Variant update = PasswordMap(true, "1111");
  update.Set("dialog_positive_enable", true);
  vm_->SetPropValue(ids::kPropPasswordDialog, update);
  EXPECT_EQ(view_->password_dialog(), password) << "the open dialog is updated";
  EXPECT_EQ(password->GetPswText(), QStringLiteral("22"));
  EXPECT_TRUE(password->confirm_button()->isEnabled());
  const auto typed = vm_->Of(ids::kActionPasswordTextChanged);
  // Two keys give two actions, the last with the whole text "22". Emptying the field from code
  // adds none.
  ASSERT_EQ(typed.size(), 2u);
  EXPECT_EQ(typed.back().param, (Variant{{"password", "22"}}));

  Click(password->remember_check());
  const auto remember = vm_->Of(ids::kActionAutoRememberPasswordChanged);
  ASSERT_EQ(remember.size(), 1u);
  EXPECT_EQ(remember[0].param, Variant(false));
  // Cancel is only reported. The dialog stays until a map with dialog_visible false arrives, so
  // its pointer can still be used below.
  QTest::mouseClick(password->cancel_button(), Qt::LeftButton);
  EXPECT_EQ(vm_->Count(ids::kActionPasswordDialogNegativeClick), 1u);

  QPointer<PasswordInputDialog> closing(password);
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(false));
  EXPECT_EQ(view_->password_dialog(), nullptr);
  // The view forgets the dialog at once, while the widget itself is gone only after pending events
  // have run.
  testing_support::FlushUi();
  EXPECT_TRUE(closing.isNull());
  EXPECT_NE(dialog(), nullptr) << "the join dialog stays";
}

TEST_F(JoinViewTest, AConfirmedPasswordJoinsFromThePasswordDialog) {
  Open();
  QTest::keyClicks(code_line(), "111222333");
  // Stores the item without joining, so that the confirmation has a meeting to join.
  StoreItem(true);
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(true));
  PasswordInputDialog* password = view_->password_dialog();
  ASSERT_NE(password, nullptr);
  password->SetRememberPasswordCheckBoxChecked(true);
  password->SetConfirmBtnEnable(true);
  QTest::keyClicks(password->password_edit()->GetLineEdit(), "8642");
  // Drops the actions caused by typing, so that the count below concerns the confirmation alone.
  vm_->actions.clear();
  // Return in the password field has the same effect as the confirm button, which must be enabled
  // for it.
  QTest::keyClick(password->password_edit()->GetLineEdit(), Qt::Key_Return);
  const auto joins = vm_->Of(ids::kActionJoinWithPassword);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].param.GetUint64("parent_widget"), reinterpret_cast<uintptr_t>(password));
  EXPECT_EQ(joins[0].param.GetString("password"), "8642");
  EXPECT_TRUE(joins[0].param.GetBool("auto_remember_password_check"));
  // The password is put into the map sent with the action and must not stay behind in the stored
  // item.
  EXPECT_FALSE(view_->meeting_item()->HasKey("password"));
  EXPECT_FALSE(host_.log().Contains("8642")) << "the password is never logged";
}

TEST_F(JoinViewTest, ADestroyedPasswordDialogIsForgottenAndOutlivingTheViewIsSafe) {
  Open();
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(true));
  // Deletes the dialog without asking the view, which must notice and clear its pointer. Otherwise
  // the next map would update a destroyed widget instead of creating a new dialog.
  delete view_->password_dialog();
  EXPECT_EQ(view_->password_dialog(), nullptr);
  EXPECT_NE(dialog(), nullptr);

  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(true));
  QPointer<PasswordInputDialog> password(view_->password_dialog());
  ASSERT_FALSE(password.isNull());
  // Ends the view while the password dialog is still open. Being a child of the join dialog, it
  // must go down with it.
  view_.reset();
  testing_support::FlushUi();
  EXPECT_TRUE(password.isNull()) << "gone with the join dialog";
}

// Mend: a dialog the view lets go no longer reports to it; a view destroyed in the same
// turn is not called from the dialog's close or destroy.
TEST_F(JoinViewTest, AHiddenPasswordDialogForgetsTheViewBeforeItCloses) {
  Open();
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(true));
  QPointer<PasswordInputDialog> closing(view_->password_dialog());
  ASSERT_FALSE(closing.isNull());
  vm_->SetPropValue(ids::kPropPasswordDialog, PasswordMap(false));
  // The hidden dialog still exists at this point, as its deletion is pending. Its delegate must
  // already be null here, because the view is destroyed before that deletion runs.
  ASSERT_FALSE(closing.isNull());
  EXPECT_EQ(closing->delegate(), nullptr);
  view_.reset();
  testing_support::FlushUi();
  EXPECT_TRUE(closing.isNull());
}

TEST_F(JoinViewTest, ADestroyedJoinDialogEndsTheView) {
  Open();
  delete dialog();
  // The pointer is cleared immediately, but the view's disposal is checked only after the flush,
  // as it may be completed through the event loop.
  EXPECT_EQ(view_->dialog(), nullptr);
  testing_support::FlushUi();
  EXPECT_TRUE(view_->IsDisposed());
  // Nothing reaches a dialog that is gone.
  vm_->SetStatefulData(ids::StateNumber(ids::PageState::kJoining), nullptr);
  vm_->SetPropValue(ids::kPropTitle, "late");
}

// ---- the guard of every property callback ----

TEST_F(JoinViewTest, ACallbackAfterTheViewIsGoneOnlyLogsSelfIsReleased) {
  Open();
  int handled = 0;
  // The callback gets a weak pointer, so holding on to it does not keep the view alive. It checks
  // at each call whether the view still exists.
  auto callback = JoinMeetingQTView::MakeGuardedPropCallback(view_->weak_from_this(),
                                                             [&](const Variant&) { ++handled; });
  const Variant value(true);
  callback(&value, nullptr);
  EXPECT_EQ(handled, 1);
  view_.reset();
  testing_support::FlushUi();
  host_.log().Clear();
  callback(&value, nullptr);
  // The count stays at 1: once the view is gone, the handler is skipped and the call leaves only a
  // log line.
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(host_.log().Contains(1, "self is released"));
}

}  // namespace
