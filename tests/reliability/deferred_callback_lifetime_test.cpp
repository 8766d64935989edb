// Every callback that can run after its owner went away, one row each. A row sets the owner
// up against the scripted host, starts the deferred path, lets the owner go (released,
// detached or disposed) and only then fires the callback: a continuation, a posted task, a
// timer, an alert answer, a property update, a reply or a platform call. The late callback
// may leave at most the line its owner promises for it: no host call, navigation, alert,
// toast, report, published property or page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "framework/controller.h"
#include "framework/module/navigator.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "module/join_meeting/model/join_meeting_model_fixture.h"
#include "module/join_meeting/model/warmup_media_model_fixture.h"
#include "module/join_meeting/ui/desktop/view/in_waiting_room_view_fixture.h"
#include "module/join_meeting/ui/desktop/view/warmup_media_qt_view_fixture.h"
#include "module/join_meeting/viewmodel/disaster_recovery_view_model_fixture.h"
#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"
#include "module/join_meeting/viewmodel/user_change_name_view_model_fixture.h"
#include "module/join_meeting/viewmodel/waiting_room_chat_bullet_view_model_fixture.h"
#include "module/join_meeting/viewmodel/waiting_room_view_model_fixture.h"
#include "module/join_meeting/viewmodel/warmup_media_view_model_fixture.h"
#include "runtime/qt_router.h"
#include "support/fake_looper.h"
#include "support/scripted_host.h"
#include "support/ui_flush.h"
#include "ui/desktop/view/disaster_recovery_qt_view.h"
#include "ui/desktop/view/disaster_recovery_view_controller.h"
#include "ui/desktop/view/enroll_activity_controller.h"
#include "ui/desktop/view/enroll_activity_view.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "ui/desktop/view/join_meeting_qt_view.h"
#include "ui/desktop/view/select_join_mode_qt_controller.h"
#include "ui/desktop/view/select_join_mode_qt_view.h"
#include "ui/desktop/view/user_change_name_controller.h"
#include "ui/desktop/view/user_change_name_view.h"
#include "ui/desktop/view/waiting_room_chat_bullet_view.h"
#include "ui/desktop/view/warmup_media_qt_view.h"
#include "ui/desktop/view/warmup_media_view_controller.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"
#include "viewmodel/join_view_model_ids.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"
#include "viewmodel/select_join_mode_view_model_ids.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "viewmodel/warmup_media_view_model_ids.h"
#include "widget_kit/base_dialog.h"
#include "widget_kit/qf_popup_tips.h"

namespace deferred_callback_lifetime_test {
namespace {

namespace fm = framework::module;
using base::variant::Variant;
using testing_support::FakeLooper;
using testing_support::ScriptedHost;

// ---- What a late callback could leave behind ----

// Counted, not compared in detail. An answered alert closes: that is the framework's doing,
// not the callback's, so closed alerts are not counted.
struct Traces {
  // Totals over the whole host, so a row need not name the call it fears: one more call to any
  // model shows up here.
  size_t host_calls = 0;
  size_t navigations = 0;
  size_t alerts = 0;
  size_t alert_updates = 0;
  size_t toasts = 0;
  // Filled from the number of loadings disposed, not of loadings shown.
  size_t loadings = 0;
  size_t reports = 0;
  // The default comparison takes in each member, so a new counter is compared as soon as it
  // exists. It still has to be filled in TracesOf and printed in PrintTo by hand.
  bool operator==(const Traces&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Traces.
// Without it a failed comparison would print raw bytes instead of the counters.
void PrintTo(const Traces& t, std::ostream* os) {
  *os << "{host calls " << t.host_calls << ", navigations " << t.navigations << ", alerts "
      << t.alerts << ", alert updates " << t.alert_updates << ", toasts " << t.toasts
      << ", loadings " << t.loadings << ", reports " << t.reports << "}";
}

// Takes a snapshot of running totals. Two snapshots are compared, so whatever a row did while
// setting up is in both and cancels out.
Traces TracesOf(ScriptedHost& host) {
  Traces t;
  t.host_calls = host.TotalCallCount();
  t.navigations = host.navigator().calls().size();
  t.alerts = host.presenter().alerts().size();
  t.alert_updates = host.presenter().alert_updates().size();
  t.toasts = host.presenter().toasts().size();
  t.loadings = host.presenter().dispose_loading_count();
  t.reports = host.analytics().events().size();
  return t;
}

// Taken once the owner is gone: what the host saw until then, with the log emptied.
class LateCallbackCheck {
 public:
  // The place where a row makes this object matters. Made before the owner goes, it would blame
  // the callback for calls and log lines of the teardown itself; made after the callback fires,
  // the new traces would already be in the first snapshot and go unnoticed.
  explicit LateCallbackCheck(ScriptedHost& host) : host_(host), before_(TracesOf(host)) {
    host.log().Clear();
  }
  // Nothing new reached the host; among error lines only |promised|, which must be there.
  void ExpectOnly(const char* promised = nullptr) {
    // Call this only after the row has fired the callback and run the queued events, since it
    // compares the host as it stands now.
    EXPECT_EQ(TracesOf(host_), before_);
    for (const auto& record : host_.log().records()) {
      // Larger numbers are less severe, so this leaves errors and anything graver to be judged.
      // Lines of lower severity pass; a row that cares about one of them asks Logged.
      if (record.level > base::log::kLevelError) continue;
      // The match is on part of the text, so a row can promise "already released" without
      // repeating the whole line.
      if (promised && record.text.find(promised) != std::string::npos) continue;
      ADD_FAILURE() << "the late callback logged: " << record.text;
    }
    if (promised) {
      // A promised line is a duty, not just a permission: if the callback did not run at all, the
      // row fails here. Rows without a promise prove in their own way that something was waiting
      // to fire.
      EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, promised)) << promised;
    }
  }
  // Searches the records without regard to level, unlike the error check in ExpectOnly.
  bool Logged(const std::string& text) const { return host_.log().Contains(text); }

 private:
  ScriptedHost& host_;
  Traces before_;
};

// One row runs on a fixture of its owner's own tests.
template <class Rows>
void RunOn(void (Rows::*row)()) {
  // The fixture is an ordinary local object here, not one made by GoogleTest, so SetUp and
  // TearDown must be called by hand. TearDown also runs when the row was skipped, to undo what
  // SetUp got done.
  Rows rows;
  rows.SetUp();
  // A failed ASSERT in SetUp only returns from SetUp. Without this test the row would run on a
  // half-built fixture and could crash instead of reporting the first failure.
  if (!::testing::Test::HasFatalFailure()) (rows.*row)();
  rows.TearDown();
}

// The windows a late callback could have opened or shown.
size_t VisibleTopLevels() {
  // Adds one for each visible widget, as a bool counts as 0 or 1. Callers compare two counts, so
  // windows that were open before do not matter.
  size_t count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
  return count;
}

// ---- Join page: JoinViewModel ----

class JoinRows : public join_view_model_test::JoinRoadTest {
 public:
  // testing::Test leaves TestBody pure virtual, and RunOn could not create the fixture without an
  // override. The using lines below make SetUp and TearDown callable from RunOn; the other row
  // classes do the same.
  void TestBody() override {}
  using JoinRoadTest::SetUp;
  using JoinRoadTest::TearDown;

  // The page goes away as its view takes it: detached, then released.
  framework::SubscriberId Release() {
    // The id comes from the view model's own pointer and must be taken before the reset. Rows use
    // it afterwards only as an address for a reply to a page that no longer exists.
    auto subscriber = static_cast<framework::SubscriberId>(vm_.get());
    vm_->DetachView();
    // The fixture's observer is taken off while the view model still exists, as it can't be
    // reached after the next line.
    vm_->RemoveStatefulObserver(&states_);
    vm_.reset();
    return subscriber;
  }
  // Gives 0 when no alert is open, and callers assert against that. The id is a plain number, so
  // it stays usable after the page that opened the alert is gone.
  int64_t LastAlertId() {
    auto open = host_.presenter().OpenAlerts();
    return open.empty() ? 0 : open.back().id;
  }
  // The extra field makes Find end in a push of the preview page. The future of that push is the
  // deferred path of the preview rows.
  join_view_model_test::Variant PreviewItem() {
    return join_view_model_test::MeetingItem("100100100", 1001,
                                             {{"is_virtual_background_preview", true}});
  }
  // With this multi_join_info the join stops after the password step and pushes the page that asks
  // for the join mode.
  join_view_model_test::Variant MultiItem() {
    return join_view_model_test::MeetingItem(
        "500500500", 5005,
        {{"multi_join_info", join_view_model_test::Map({{"support_multi_join", true},
                                                        {"joined_instances", 1u},
                                                        {"enable_select_multi", true}})}});
  }
  // Brings the page to the point where a join has been sent and Complete can answer it. The
  // records are cleared last, so a row that then counts one push counts only what the answer
  // caused.
  void IssueJoin() {
    Variant item = join_view_model_test::MeetingItem("300300300", 3003);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    ClearRecords();
  }
  // Plays the host's end of a join. The result code selects the path: 13450 pushes the join mode
  // page and reads error_msg as JSON, while 13413, 13426, 13409 and 13421 each open an alert.
  void Complete(int32_t result, const std::string& error_msg = "") {
    Host(fm::kMeetingSessionModelId)
        .Fire(join_view_model_test::SessionEvent::kJoinMeetingComplete,
              join_view_model_test::Map({{"result", result}, {"error_msg", error_msg}}));
  }
  // Shared by the alert rows, which differ in how they open the alert. The id is read first, the
  // page is released, the snapshot is taken, and only then is the button pressed. The presenter
  // keeps the alert open after its owner has gone, which is what makes a late answer possible.
  void AnswerAlertAfterRelease(int32_t button, const char* promised = nullptr) {
    const int64_t alert = LastAlertId();
    ASSERT_NE(alert, 0);
    Release();
    LateCallbackCheck check(host_);
    host_.presenter().Press(alert, button);
    // An answer may post further work, so the queue is run before anything is judged.
    ScriptedHost::ProcessEvents();
    check.ExpectOnly(promised);
  }

  void PreviewContinuation() {
    Find(PreviewItem());
    // One push means one future is waiting. Without this the row could pass with no continuation
    // to run.
    ASSERT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
    Release();
    LateCallbackCheck check(host_);
    // continue_join is true because this is the answer on which a live page goes on joining; a
    // refusal would leave little to detect. CompletePush must return true, which shows that the
    // push was still open.
    ASSERT_TRUE(host_.navigator().CompletePush(
        join_meeting::kVirtualBgPreviewUri, join_view_model_test::Map({{"continue_join", true}})));
    // The continuation is delivered through the event queue. Without this call it would not have
    // run and the check would prove nothing.
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(states_.states.empty());
  }
  void PreviewPostedSecondPass() {
    // Made before Find, so the tasks of this row land in the fake looper and can be run one by
    // one. ProcessEvents would run the continuation and the pass it posts together, leaving no
    // moment between them to release the page.
    FakeLooper main_looper;
    Find(PreviewItem());
    ASSERT_TRUE(host_.navigator().CompletePush(
        join_meeting::kVirtualBgPreviewUri, join_view_model_test::Map({{"continue_join", true}})));
    // The continuation alone; the second pass it posts waits until the page is gone.
    ASSERT_TRUE(main_looper.RunNext());
    // This line shows that the continuation ran on a live page. The single pending task after it
    // is therefore the second pass, the one under test.
    ASSERT_TRUE(host_.log().Contains("[VBG PREVIEW] continue join meeting."));
    ASSERT_EQ(main_looper.PendingCount(), 1u);
    Release();
    LateCallbackCheck check(host_);
    // Runs the second pass, now that its page is gone.
    main_looper.RunDue();
    check.ExpectOnly();
    EXPECT_TRUE(states_.states.empty());
  }
  // The first of three ways to the join mode page: here it is pushed on the way to a join. The
  // next row reaches it through a refused join, and the one after that through a host event.
  void JoinModeOnTheRoad() {
    Variant item = MultiItem();
    Find(item);
    JoinWithPassword(ViewJoin(item));
    ASSERT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
    Release();
    LateCallbackCheck check(host_);
    ASSERT_TRUE(
        host_.navigator().CompletePush(join_meeting::kSelectJoinModePageUri,
                                       join_view_model_test::Map({{"join_meeting_type", 1}})));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  void JoinModeAfter13450() {
    IssueJoin();
    // The JSON carries the meeting id of the join just issued, 3003, and the flag
    // enable_select_multi, with which this result leads to the push asserted below.
    Complete(13450, R"({"meeting_id":3003,"enable_select_multi":true})");
    ASSERT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
    Release();
    LateCallbackCheck check(host_);
    ASSERT_TRUE(
        host_.navigator().CompletePush(join_meeting::kSelectJoinModePageUri,
                                       join_view_model_test::Map({{"join_meeting_type", 2}})));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  void JoinModeForTheHost() {
    // No meeting is looked up and no join is sent here; the event alone makes the page push the
    // join mode page.
    FireToPage(
        fm::kMeetingSessionModelId, join_view_model_test::SessionEvent::kShowSelectJoinMode,
        join_view_model_test::Map({{"meeting_id", uint64_t{42}}, {"enable_select_multi", true}}));
    ASSERT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
    Release();
    LateCallbackCheck check(host_);
    // Cancelled: a live page would still hand the (cancelled) answer back to the host.
    ASSERT_TRUE(host_.navigator().CompletePush(join_meeting::kSelectJoinModePageUri, Variant()));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  void SecurityAlertAnswer() {
    Variant item = join_view_model_test::MeetingItem("100100100", 1001,
                                                     {{"security_verify_type", uint64_t{1}}});
    Find(item);
    Host(fm::kSecurityVerifyModelId)
        .Fire(
            join_view_model_test::SecurityEvent::kQuerySecurityVerifyAlertResComplete,
            join_view_model_test::Map({{"ret_code", 0}, {"ret_msg", ""}, {"meeting_item", item}}));
    // The one alert row of this page with a promised line: its callback must notice that the page
    // has gone and log an error containing "already released". The other rows expect silence.
    AnswerAlertAfterRelease(framework::kAlertButtonPositive, "already released");
    // These reports are kept in a list of their own, outside the counts of the host, so they are
    // checked separately.
    EXPECT_TRUE(orvane_common::utils::login::RightlyActionReports().empty());
  }
  // This row and the next three share one path and differ in the result code and its text. Each
  // code opens a different alert, and each alert has its own answer callback that may outlive the
  // page.
  void ViolationAlertAnswer() {
    IssueJoin();
    Complete(13413, "rule");
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void CommonJoinFailedAlertAnswer() {
    IssueJoin();
    Complete(13426, "refused");
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void RoomFullAlertAnswer() {
    IssueJoin();
    Complete(13409);
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void RiskyAccountAlertAnswer() {
    IssueJoin();
    Complete(13421, "risky text");
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void DissolveRetryAlertAnswer() {
    Variant item = join_view_model_test::MeetingItem("700700700", 7007);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    // The dissolve command is scripted to succeed, so the call below returns true and the page
    // waits for the completion event.
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(join_view_model_test::SessionCmd::kDissolveMeeting,
                        join_view_model_test::Map({{"result", 0}}), true);
    ASSERT_TRUE(vm_->DissolveCurrentMeetingAndRejoin(4242));
    // The event names the same meeting, 4242, but carries result 1. Accepting the command and then
    // failing it is what opens the retry alert.
    Host(fm::kMeetingSessionModelId)
        .Fire(join_view_model_test::SessionEvent::kDissolveComplete,
              join_view_model_test::Map({{"meeting_id", uint64_t{4242}}, {"result", 1}}));
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void OtherWarmupAlertAnswer() {
    Variant item = join_view_model_test::MeetingItem("500500500", 5005);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    auto& warmup = Host(fm::kWebinarWarmupModelId);
    // A warm-up page is showing, but for another meeting. Together these two answers lead to the
    // alert about the other warm-up once the event names meeting 8008.
    warmup.SetAnswerValue(join_view_model_test::WarmupCmd::kIsPageShowing, Variant(true));
    warmup.SetAnswerValue(join_view_model_test::WarmupCmd::kIsSameMeeting, Variant(false));
    Host(fm::kMeetingSessionModelId)
        .Fire(join_view_model_test::SessionEvent::kSelfMoveToWarmupMedia,
              join_view_model_test::Map(
                  {{"meeting_id", uint64_t{8008}}, {"meeting_code", "800800800"}}));
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void SwitchAccountAlertAnswer() {
    Find(join_view_model_test::MeetingItem("600600600", 6006));
    // The account switch alerts come from identity events. The corporation of the meeting, c1,
    // differs from that of the account, c2, and the flags say that a fitting account exists.
    Host(fm::kIdentityModelId)
        .Fire(join_view_model_test::IdentityEvent::kCheckMeetingEnterpriseOnly,
              join_view_model_test::Map({{"can_join_waiting_room", true},
                                         {"is_exist_same_corp_account", true},
                                         {"corp_id", "c1"},
                                         {"account_corp_id", "c2"},
                                         {"app_uid", "u3"}}));
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void InvitedMemberAlertAnswer() {
    Find(join_view_model_test::MeetingItem("600600600", 6006));
    Host(fm::kIdentityModelId)
        .Fire(join_view_model_test::IdentityEvent::kCheckMeetingInvitedMemberOnly,
              join_view_model_test::Map({{"can_join_waiting_room", true},
                                         {"is_exit_invited_account", true},
                                         {"meeting_code", "600600600"},
                                         {"corp_id", "c1"},
                                         {"account_corp_id", "c2"},
                                         {"app_uid", "u3"}}));
    AnswerAlertAfterRelease(framework::kAlertButtonPositive);
  }
  void PreviewError() {
    Find(PreviewItem());
    Release();
    LateCallbackCheck check(host_);
    // The push ends in an error instead of a result, which takes the error continuation, a
    // separate callback from the one in PreviewContinuation.
    ASSERT_TRUE(host_.navigator().FailPush(join_meeting::kVirtualBgPreviewUri));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(states_.states.empty());
  }
  void JoinModeError() {
    Variant item = MultiItem();
    Find(item);
    JoinWithPassword(ViewJoin(item));
    Release();
    LateCallbackCheck check(host_);
    ASSERT_TRUE(host_.navigator().FailPush(join_meeting::kSelectJoinModePageUri));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  // The host holds the join-limit check open; the page goes before it answers.
  void HeldJoinAnswer(const Variant& item, bool through_password, bool detach = true) {
    // With kHold the limit check gives no decision, so the join or the dialog stays pending inside
    // the manager until AnswerHeldJoin. This must be set before Find, because the password row
    // reaches the check already there.
    orvane::ShowJoinLimitAlertManager::SetHostDecision(
        orvane::ShowJoinLimitAlertManager::Decision::kHold);
    Find(item);
    // An item that needs a password is held before its dialog, so Find alone is enough. Otherwise
    // the password step has to be passed to reach the join itself.
    if (!through_password) JoinWithPassword(ViewJoin(item));
    // This copy keeps the manager alive after the view model is gone. Without it there might be
    // nobody left to answer the held join.
    std::shared_ptr<orvane::ShowJoinLimitAlertManager> manager = vm_->join_limit_alert_manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsJoinHeldByLimitAlert());
    if (detach) {
      Release();
    } else {
      // Released without DetachView, so whatever DetachView would have cancelled has to be handled
      // by the release alone.
      vm_->RemoveStatefulObserver(&states_);
      vm_.reset();
    }
    LateCallbackCheck check(host_);
    // True lets the held join go on, the answer that would do the most on a live page.
    manager->AnswerHeldJoin(true);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(JoinCommands().empty());
  }
  void HeldJoin() { HeldJoinAnswer(join_view_model_test::MeetingItem("300300300", 3003), false); }
  void HeldJoinReleasedAttached() {
    HeldJoinAnswer(join_view_model_test::MeetingItem("300300300", 3003), false, false);
  }
  void HeldPasswordDialog() {
    HeldJoinAnswer(join_view_model_test::MeetingItem("300300300", 3003, {{"need_auth", true}}),
                   true);
  }
  void BriefLookupAnswer() {
    // The history is changed while the page is detached, and the new attach then sends the brief
    // lookup for the code in it. The count below confirms that one lookup is waiting for its
    // answer.
    vm_->DetachView();
    SetHistory({"200 200 200"});
    Attach();
    ASSERT_EQ(Host(fm::kPreMeetingModelId)
                  .CallCount(join_view_model_test::PreMeetingCmd::kQueryBriefMeetingItemByCode),
              1u);
    const framework::SubscriberId page = Release();
    LateCallbackCheck check(host_);
    // The answer is addressed to the subscriber that asked, by the id saved at release. This is
    // how a reply that was already on its way would arrive.
    Host(fm::kPreMeetingModelId)
        .FireTo(page, join_view_model_test::PreMeetingEvent::kQueryBriefMeetingItemByCodeComplete,
                join_view_model_test::Map(
                    {{"result", 0},
                     {"meeting_item",
                      join_view_model_test::Map({{"state", 2}, {"meeting_code", "200200200"}})}}));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  // With detach false the page is released while still attached, so no earlier detach can have
  // ended its subscription.
  void LookupAnswerAfter(bool detach) {
    Press("100100100");
    ASSERT_EQ(LookupCount(), 1u);
    // The id is taken here for both branches, because the second one does not go through Release.
    auto page = static_cast<framework::SubscriberId>(vm_.get());
    if (detach) {
      Release();
    } else {
      vm_->RemoveStatefulObserver(&states_);
      vm_.reset();
    }
    LateCallbackCheck check(host_);
    Host(fm::kPreMeetingModelId)
        .FireTo(page, join_view_model_test::PreMeetingEvent::kQueryMeetingItemByCodeComplete,
                join_view_model_test::Map(
                    {{"result", 0},
                     {"meeting_item", join_view_model_test::MeetingItem("100100100", 1001)}}));
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  void LookupAnswer() { LookupAnswerAfter(true); }
  void LookupAnswerReleasedAttached() { LookupAnswerAfter(false); }
};

// ---- Waiting room: WaitingRoomViewModel ----

class WaitingRoomRows : public waiting_room_test::WaitingRoomTest {
 public:
  void TestBody() override {}
  using WaitingRoomTest::SetUp;
  using WaitingRoomTest::TearDown;

  void Open() {
    ScriptWaitingMeeting();
    Session().SetAnswerValue(waiting_room_test::session::Cmd::kLeaveMeeting, Variant());
    Attach();
  }
  // The waiting room's counterpart of AnswerAlertAfterRelease. It takes the alert opened last, so
  // a row must open its alert just before calling it.
  void AnswerAfterRelease(int32_t button) {
    auto open = host_.presenter().OpenAlerts();
    ASSERT_FALSE(open.empty());
    const int64_t alert = open.back().id;
    vm_->DetachView();
    vm_.reset();
    LateCallbackCheck check(host_);
    host_.presenter().Press(alert, button);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  // One event opens three different alerts, chosen by the result: 5034 the generic one, 13421 the
  // one for a risky account and 13426 the common one. Each has a different answer path.
  void JoinError(int32_t result) {
    Open();
    Session().Fire(waiting_room_test::session::Event::kJoinMeetingRoomFromWaitingRoomError,
                   Variant{{"result", result}, {"error_msg", "refused"}});
    AnswerAfterRelease(framework::kAlertButtonPositive);
  }

  void LeaveAlert() {
    Open();
    // The alert comes from the user's own action here, not from a host event as in the other rows
    // of this class.
    Handle(waiting_room_test::wr::kActionLeaveMeeting);
    AnswerAfterRelease(framework::kAlertButtonPositive);
  }
  void GenericJoinErrorAlert() { JoinError(5034); }
  void RiskyAccountJoinErrorAlert() { JoinError(13421); }
  void CommonJoinFailedAlert() { JoinError(13426); }
  void MeetingLimitAlert() {
    Open();
    Session().Fire(waiting_room_test::session::Event::kMeetingLimitInfoUpdate,
                   Variant{{"content", "limit"}});
    AnswerAfterRelease(framework::kAlertButtonPositive);
  }
  void HostRenameAlert() {
    Open();
    // This event comes from the user model and has no payload; it alone opens the alert.
    Host(fm::kUserModelId).Fire(fm::user::Event::kHostUpdateSelfNickName);
    AnswerAfterRelease(framework::kAlertButtonPositive);
  }
};

// ---- Promotion banner: JoinMeetingModel ----

class PromotionRows : public join_meeting_model_test::JoinMeetingModelTest {
 public:
  void TestBody() override {}
  using JoinMeetingModelTest::SetUp;
  using JoinMeetingModelTest::TearDown;

  void ReplyAfterRelease() {
    // The reply is queued before the call, so the service has something to answer with once the
    // event queue runs.
    replies_.push_back(
        ORVANE_CGI::Result{200, 0, Body(Banner({{"activity_icon_normal", "n.png"}}))});
    // Starts the query and returns before the reply is delivered. The model can therefore be
    // released between the call and the ProcessEvents below.
    ASSERT_TRUE(model_->SyncCall(join_meeting::JoinMeetingModel::kInvokeCallQueryPromotionConfig,
                                 nullptr, nullptr));
    // Released as its provider releases it.
    model_->UnInit();
    model_.reset();
    LateCallbackCheck check(host_);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    // The queue being empty shows that the service did take the reply, so the silence is that of
    // the callback and not of a request that was never served.
    EXPECT_TRUE(replies_.empty()) << "the service never answered";
    EXPECT_TRUE(fired_.empty());
  }
  void DownloadReportAfterRelease() {
    Query(Body(Banner({{"activity_icon_normal", "n.png"}})));
    // Shows that the icon download has been started, so Finish below completes a real request
    // whose model is gone.
    ASSERT_EQ(DownloadedUrls(), std::vector<std::string>{"n.png"});
    model_->UnInit();
    model_.reset();
    LateCallbackCheck check(host_);
    // The download ends only now, and its finish report has no model left to turn it into an
    // event.
    Finish("n.png");
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(fired_.empty());
  }
};

// ---- Chat bullets: WaitingRoomChatBulletViewModel ----

class ChatBulletRows : public chat_bullet_test::ChatBulletTest {
 public:
  void TestBody() override {}
  using ChatBulletTest::SetUp;
  using ChatBulletTest::TearDown;

  // Three messages in one batch leave bullets waiting for the timer. With nothing queued, a tick
  // would have nothing to show and the row could not tell a stopped timer from a running one.
  void Start() {
    Chat().Fire(fm::chat::Event::kUpdateUnreadMessage,
                chat_bullet_test::Batch({chat_bullet_test::TextMessage("a", "Ann", "one"),
                                         chat_bullet_test::TextMessage("b", "Bob", "two"),
                                         chat_bullet_test::TextMessage("c", "Cy", "three")}));
  }
  void TickAfter(bool released) {
    Start();
    // A bullet may already have been shown by Start, so the rows compare with these values instead
    // of with zero.
    const size_t shown = shown_.size();
    const int hides = hides_;
    // Detached in both cases. The rows differ only in whether the view model still exists when its
    // timer would tick.
    vm_->DetachView();
    if (released) vm_.reset();
    LateCallbackCheck check(host_);
    // Six steps of 760, 4560 in all on the fake clock, two steps for each of the three messages.
    looper_.Advance(760 * 6);
    check.ExpectOnly();
    EXPECT_EQ(shown_.size(), shown);
    EXPECT_EQ(hides_, hides);
  }
  void TickAfterDetach() { TickAfter(false); }
  void TickAfterRelease() { TickAfter(true); }
};

// ---- Change nickname: UserChangeNameViewModel ----

class ChangeNameRows : public user_change_name_test::UserChangeNameViewModelTest {
 public:
  void TestBody() override {}
  using UserChangeNameViewModelTest::SetUp;
  using UserChangeNameViewModelTest::TearDown;

  void CloseAfter(bool released) {
    // Must exist before the page is attached and the event is fired, so that the closing timer is
    // created on this clock and not on a real one.
    orvane_common::utils::timer::testing::ManualTimers clock;
    Attach();
    // The stored setting and the event must agree: both now say that renaming is not allowed, and
    // this is what arms the closing timer.
    orvane_common::utils::meetingsettings::SetAllowRenaming(false);
    Setting().Fire(fm::meeting_setting::Event::kMeetingSettingUpdate,
                   Variant{{"is_allow_renaming", false}});
    // Exactly one timer is armed, so there is a callback that could come late.
    ASSERT_EQ(clock.ActiveCount(), 1u);
    if (released) {
      // Released with its view still attached: the timer goes with it.
      vm_.reset();
    } else {
      vm_->DetachView();
    }
    LateCallbackCheck check(host_);
    clock.Advance(5000);
    check.ExpectOnly();
  }
  void CloseTimerAfterDetach() { CloseAfter(false); }
  void CloseTimerAfterRelease() { CloseAfter(true); }
};

// ---- Warm-up: WarmupMediaViewModel ----

class WarmupRows : public warmup_view_model_test::WarmupMediaViewModelTest {
 public:
  void TestBody() override {}
  using WarmupMediaViewModelTest::SetUp;
  using WarmupMediaViewModelTest::TearDown;

  // Result 9 with code 2 opens the alert with the countdown and starts its timer.
  // FailureAlertAnswer uses result 1 with code 9, which opens an alert of another kind.
  void Dissolve() {
    Open();
    Fire681(warmup_view_model_test::warmup::Event::kEnterWarmupComplete,
            Variant{{"result", 9}, {"code", 2}});
  }
  // The alert id is read before the page goes, and is 0 if none is open. The alert rows assert on
  // it, while CountdownTick only needs the release.
  int64_t Release() {
    auto open = host_.presenter().OpenAlerts();
    const int64_t alert = open.empty() ? 0 : open.back().id;
    vm_->DetachView();
    vm_.reset();
    return alert;
  }

  // The countdown is tried with three endings: detached and released here, detached only in the
  // next row, and released while attached in the one after. Each ending relies on a different
  // place to stop the timer.
  void CountdownTick() {
    Dissolve();
    Advance(1000);  // one tick while the page lives
    Release();
    LateCallbackCheck check(host_);
    // 6000 on the clock is six times the step that gave one tick above, so a countdown still
    // running would show itself several times.
    Advance(6000);
    check.ExpectOnly();
  }
  void CountdownTickAfterDetach() {
    Dissolve();
    Advance(1000);
    vm_->DetachView();
    LateCallbackCheck check(host_);
    Advance(6000);
    check.ExpectOnly();
  }
  void CountdownTickAfterReleaseWhileAttached() {
    Dissolve();
    Advance(1000);
    // No DetachView comes first, so the destruction of the view model is the only chance to stop
    // the timer.
    vm_.reset();
    LateCallbackCheck check(host_);
    Advance(6000);
    check.ExpectOnly();
  }
  void CountdownAlertAnswer() {
    Dissolve();
    const int64_t alert = Release();
    ASSERT_NE(alert, 0);
    LateCallbackCheck check(host_);
    host_.presenter().Press(alert, framework::kAlertButtonPositive);
    // Advances the clock instead of only running events, because two things can come late here:
    // the answer to the alert and the ticks of the countdown behind it.
    Advance(6000);
    check.ExpectOnly();
  }
  void FailureAlertAnswer() {
    Open();
    Fire681(warmup_view_model_test::warmup::Event::kEnterWarmupComplete,
            Variant{{"result", 1}, {"code", 9}});
    const int64_t alert = Release();
    ASSERT_NE(alert, 0);
    LateCallbackCheck check(host_);
    host_.presenter().Press(alert, framework::kAlertButtonPositive);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
};

// ---- Warm-up model: WarmupMediaModel, called by the platform from its own thread ----

class WarmupModelRows : public warmup_media_model_test::WarmupMediaModelTest {
 public:
  void TestBody() override {}
  using WarmupMediaModelTest::SetUp;
  using WarmupMediaModelTest::TearDown;

  // Calls both platform interfaces from a second thread, as the platform does. The join means that
  // both calls have returned before the row goes on, so what remains is work posted to the main
  // thread and the order stays fixed.
  void FromWorker() {
    std::thread platform([this] {
      // 5 is the meeting given to SetDelegate in both rows, so a live model would not discard the
      // timeout as belonging to another meeting.
      meeting_service_.FireWarmupMediaTimeout(5, 5002, "late");
      configure_service_.NotifyChange("web_url_info",
                                      R"({"warmup_media_url":"https://late.example/"})", 2);
    });
    platform.join();
  }
  void Release() {
    // As the model provider releases it.
    model_->UnInit();
    model_.reset();
  }

  // The calls reach a live model, which posts its work; the model is released before that work
  // runs. The posted tasks must therefore cope with an owner that has gone.
  void PostedBeforeRelease() {
    MakeModel();
    SetDelegate(5);
    FromWorker();
    Release();
    LateCallbackCheck check(host_);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(deliveries_.empty());
    // The address is kept in a store outside the model, so a late change would still be visible
    // here as the late.example address instead of the default.
    EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), join_meeting::WarmupMediaUrlStore::DefaultUrl());
  }
  // The reverse order: the services outlive the model and call after its release. UnInit must have
  // unhooked the model from both services, or the worker would call into a destroyed object.
  void CalledAfterRelease() {
    MakeModel();
    SetDelegate(5);
    Release();
    LateCallbackCheck check(host_);
    FromWorker();
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_TRUE(deliveries_.empty());
    EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), join_meeting::WarmupMediaUrlStore::DefaultUrl());
  }
};

// ---- Disaster recovery: DisasterRecoveryViewModel ----

class DisasterRecoveryRows : public disaster_recovery_test::DisasterRecoveryViewModelTest {
 public:
  void TestBody() override {}
  using DisasterRecoveryViewModelTest::SetUp;
  using DisasterRecoveryViewModelTest::TearDown;

  // Works as in the join page rows. With detach false the view model is destroyed while its view
  // still counts as attached.
  framework::SubscriberId Release(bool detach = true) {
    auto subscriber = static_cast<framework::SubscriberId>(vm_.get());
    if (detach) vm_->DetachView();
    vm_.reset();
    return subscriber;
  }
  // A successful answer with a complete meeting item. It takes a live page furthest, towards a
  // join, so a late reaction would be easy to see.
  Variant GoodAnswer() {
    return Variant{
        {"result", 0},
        {"meeting_item", Variant{{"meeting_code", "100100100"}, {"meeting_id", uint64_t{1001}}}}};
  }

  void PostedUpdateUiData() {
    Attach(disaster_recovery_test::PageParams(disaster_recovery_test::Dialog()));
    // Attaching posts the update instead of running it. The looper must hold that task, or there
    // would be nothing left to run after the release.
    ASSERT_GT(looper_.PendingCount(), 0u);
    Release();
    LateCallbackCheck check(host_);
    looper_.RunDue();
    check.ExpectOnly();
    // This line is looked for by name because ExpectOnly judges only error lines; an update that
    // ran to its end could otherwise pass unseen.
    EXPECT_FALSE(check.Logged("UpdateUiData completed"));
  }
  void PostedRealClose() {
    AttachValid(100);
    // The delay given to AttachValid is 100, so this step makes the timer fire and send the query
    // which the next line answers.
    Advance(100);
    Answer(GoodAnswer());
    // The answer has been handled but nothing is popped yet: the pop itself has been posted and is
    // still waiting when the page is released.
    ASSERT_EQ(Pops(), 0u);
    Release();
    LateCallbackCheck check(host_);
    Advance(5000);
    check.ExpectOnly();
  }
  void DelayTimer(bool detach) {
    // The delay of 1500 has not begun to run out when the page goes. The 5000 that follow are more
    // than three times as long, so a timer left running would fire and send its query.
    AttachValid(1500);
    Release(detach);
    LateCallbackCheck check(host_);
    Advance(5000);
    check.ExpectOnly();
    EXPECT_EQ(QueriesSent(), 0u);
  }
  void DelayTimerAfterDetach() {
    AttachValid(1500);
    // The view model stays alive here, so no destructor helps: DetachView itself has to stop the
    // timer.
    vm_->DetachView();
    LateCallbackCheck check(host_);
    Advance(5000);
    check.ExpectOnly();
  }
  void DelayTimerAfterRelease() { DelayTimer(true); }
  void DelayTimerAfterReleaseWhileAttached() { DelayTimer(false); }
  void DismissAlertAnswer() {
    AttachValid(1500);
    Handle(disaster_recovery_test::dr::kActionClose);
    ASSERT_NE(host_.presenter().LastAlert(), nullptr);
    // The id is copied out at once, as LastAlert gives a pointer into the presenter's records and
    // only the number is needed later.
    const int64_t alert = host_.presenter().LastAlert()->id;
    Release();
    LateCallbackCheck check(host_);
    host_.presenter().Press(alert, framework::kAlertButtonPositive);
    // Runs well past the join delay of 1500 too, so both the answer and the delay timer behind the
    // alert get their chance.
    Advance(5000);
    check.ExpectOnly();
    EXPECT_FALSE(check.Logged("call pop"));
  }
  void QueryAnswerAfterDetach() {
    AttachValid(100);
    Advance(100);
    ASSERT_EQ(QueriesSent(), 1u);
    vm_->DetachView();
    LateCallbackCheck check(host_);
    // The view model still exists, so the answer can go the usual way of the fixture. After a
    // release it has to be addressed by the saved id, as in the next row.
    Answer(GoodAnswer());
    Advance(5000);
    check.ExpectOnly();
    // Joins made this way are recorded outside the host's counters, so they are checked on their
    // own.
    EXPECT_TRUE(orvane_common::utils::join::KickOutJoins().empty());
  }
  void QueryAnswerAfterRelease() {
    AttachValid(100);
    Advance(100);
    ASSERT_EQ(QueriesSent(), 1u);
    const framework::SubscriberId page = Release();
    LateCallbackCheck check(host_);
    Host(fm::kPreMeetingModelId)
        .FireTo(page, fm::pre_meeting::Event::kQueryMeetingItemByCodeComplete, GoodAnswer());
    Advance(5000);
    check.ExpectOnly();
    EXPECT_TRUE(orvane_common::utils::join::KickOutJoins().empty());
  }
};

// ---- Windows: the timers and single shots of the views ----

class WaitingRoomWindowRows : public in_waiting_room_view_test::InWaitingRoomViewTest {
 public:
  void TestBody() override {}
  using InWaitingRoomViewTest::SetUp;
  using InWaitingRoomViewTest::TearDown;

  static size_t ShownTips() {
    size_t count = 0;
    // Looks through all widgets, not just top-level ones, because a bubble may be the child of
    // another widget. The cast gives null for widgets of other classes.
    for (QWidget* widget : QApplication::allWidgets()) {
      count += qobject_cast<QFPopupTips*>(widget) != nullptr && widget->isVisible();
    }
    return count;
  }
  void PromotionTipsShot(bool released) {
    Build();
    host_window_->show();
    view_->Show();
    Set(waiting_room_test::wr::kPropPromotionTips,
        Variant{{waiting_room_test::wr::kKeyPromotionIsShow, true},
                {waiting_room_test::wr::kKeyPromotionText, "Events"},
                {waiting_room_test::wr::kKeyPromotionGuideText, "See what is on"}});
    // No bubble yet: the property only starts the single shot, and the bubble would come when it
    // fires. The window is disposed inside that interval.
    ASSERT_EQ(ShownTips(), 0u);
    view_->Dispose();
    if (released) view_.reset();
    LateCallbackCheck check(host_);
    // The single shot runs on Qt's real clock, so the row really waits: with a delay of 300 ms
    // that makes 400 ms, the last 100 being a margin.
    QTest::qWait(join_meeting::InWaitingRoomView::kPromotionTipsDelayMs + 100);
    check.ExpectOnly();
    EXPECT_EQ(ShownTips(), 0u);
    // Only the disposed view can still be asked for its bubble; the released one is gone.
    if (view_) {
      EXPECT_EQ(view_->tips(), nullptr);
    }
  }
  // The bubble is up when the window goes; it goes with the window, and its close callback
  // (the bubble's own 5000 ms end, run here by closing what is left) reaches nothing.
  // Mend: a disposed window left its bubble over the meeting window until that end.
  void PromotionBubbleClose(bool released) {
    Build();
    host_window_->show();
    view_->Show();
    Set(waiting_room_test::wr::kPropPromotionTips,
        Variant{{waiting_room_test::wr::kKeyPromotionIsShow, true},
                {waiting_room_test::wr::kKeyPromotionText, "Events"},
                {waiting_room_test::wr::kKeyPromotionGuideText, "See what is on"}});
    QTest::qWait(join_meeting::InWaitingRoomView::kPromotionTipsDelayMs + 100);
    ASSERT_EQ(ShownTips(), 1u);
    // QPointer turns null when Qt deletes the widget, so the loop further down closes just those
    // bubbles that survived the window.
    std::vector<QPointer<QWidget>> bubbles;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (qobject_cast<QFPopupTips*>(widget)) bubbles.emplace_back(widget);
    }
    view_->Dispose();
    if (released) view_.reset();
    // Work posted by the disposal is run before the snapshot, so it is not taken for a trace of
    // the late close.
    ScriptedHost::ProcessEvents();
    LateCallbackCheck check(host_);
    EXPECT_EQ(ShownTips(), 0u);
    for (const auto& bubble : bubbles) {
      if (bubble) bubble->close();
    }
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
  }
  void PromotionBubbleCloseAfterDispose() { PromotionBubbleClose(false); }
  void PromotionBubbleCloseAfterRelease() { PromotionBubbleClose(true); }
  // The window made the chat-bullet child view (and its view model) itself; it is disposed
  // while bullets are still queued.
  void ChildBulletTimerAfterDispose() {
    // Made before the window is built, because the timer of the child view model must be created
    // on this clock.
    orvane_common::utils::timer::testing::ManualTimers timers;
    Host(fm::kRemoteConfigModelId)
        .SetAnswer(fm::remote_config::Cmd::kQueryConfigSwitch, [](const Variant& in, Variant* out) {
          // Only the switch for the chat bullets is turned on. Other ids leave the output
          // untouched, and a caller may pass no output at all.
          if (out && in.GetString("id") == "waiting_room_chat_bullet_switch") *out = true;
          return true;
        });
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(fm::meeting_session::Cmd::kQueryRoomMode, Variant(1));
    // The switch, the room mode and this unread count are all set before the window is built, so
    // that it creates its bullet view; the assertion further down confirms that it did.
    orvane::ChatUtils::SetUnReadMsgCount(1);
    Build();
    host_window_->show();
    view_->Show();
    Visibility(true);
    ASSERT_NE(view_->chat_bullet_view(), nullptr);
    Host(fm::kChatModelId)
        .Fire(fm::chat::Event::kUpdateUnreadMessage,
              chat_bullet_test::Batch({chat_bullet_test::TextMessage("a", "Ann", "one"),
                                       chat_bullet_test::TextMessage("b", "Bob", "two"),
                                       chat_bullet_test::TextMessage("c", "Cy", "three")}));
    // One active timer: bullets are waiting, and the disposal below has to stop it through the
    // parent window.
    ASSERT_EQ(timers.ActiveCount(), 1u);
    view_->Dispose();
    ScriptedHost::ProcessEvents();
    LateCallbackCheck check(host_);
    timers.Advance(760 * 6);
    // A new message after the disposal tests the subscription as well as the timer: a child still
    // listening would queue the bullet and start ticking again.
    Host(fm::kChatModelId)
        .Fire(fm::chat::Event::kUpdateUnreadMessage,
              chat_bullet_test::Batch({chat_bullet_test::TextMessage("d", "Di", "late")}));
    timers.Advance(760 * 2);
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    // The unread count is kept outside the window and would carry over into the next row.
    orvane::ChatUtils::Reset();
  }
  fm::HostModelScript& Host(int32_t model_id) { return host_.model(model_id); }
  void PromotionTipsShotAfterDispose() { PromotionTipsShot(false); }
  void PromotionTipsShotAfterRelease() { PromotionTipsShot(true); }
};

class WarmupWindowRows : public warmup_view_test::WarmupViewTest {
 public:
  void TestBody() override {}
  using WarmupViewTest::SetUp;
  using WarmupViewTest::TearDown;

  // Asks for full screen on |widget| and lets the window reach the state that starts the shot.
  void RequestFullScreen(QWidget* widget) {
    // The state change is sent by hand, so the row does not depend on a window manager granting
    // full screen. sendEvent returns after the event has been handled, so the shot is already
    // pending at the assertion.
    QWindowStateChangeEvent change(Qt::WindowNoState);
    QCoreApplication::sendEvent(widget, &change);
    ASSERT_TRUE(view_->full_screen_shot_pending());
  }
  void ShotAfter(QPointer<QWidget> widget, bool released) {
    // Disposed inside the delay of the shot, which RequestFullScreen has just shown to be pending.
    view_->Dispose();
    if (released) view_.reset();
    LateCallbackCheck check(host_);
    QTest::qWait(join_meeting::WarmupMediaQTView::kFullScreenDelayMs + 50);
    testing_support::FlushUi();
    check.ExpectOnly();
    // Both outcomes are accepted: the widget was deleted with its window, or it still exists and
    // was not made full screen.
    EXPECT_TRUE(widget.isNull() || !widget->isFullScreen());
    if (view_) {
      EXPECT_FALSE(view_->is_full_screen());
    }
    // The view model belongs to the fixture and outlives the view, so actions sent late by the
    // view would be found here.
    EXPECT_TRUE(vm_->actions.size() <= actions_before_);
  }
  void PictureShot(bool released) {
    QPointer<QWidget> label = view_->image_label();
    view_->full_screen_btn()->click();
    RequestFullScreen(label);
    // Read after the request, so the actions caused by the click itself are not held against the
    // late shot. PlayerShot does the same.
    actions_before_ = vm_->actions.size();
    ShotAfter(label, released);
  }
  void PlayerShot(bool released) {
    // The player exists only once media has been published, so the engine is checked before its
    // container is used.
    Publish(warmup_view_test::ids::kPropMediaInfo, warmup_view_test::MediaInfo(1));
    ASSERT_NE(Engine(), nullptr);
    QPointer<QWidget> container = view_->media_widget();
    // Here full screen is requested through a published property, whereas the picture row clicks
    // the button.
    Publish(warmup_view_test::ids::kPropFullShowState, Variant(true));
    RequestFullScreen(container);
    actions_before_ = vm_->actions.size();
    ShotAfter(container, released);
  }
  void PictureShotAfterDispose() { PictureShot(false); }
  void PictureShotAfterRelease() { PictureShot(true); }
  void PlayerShotAfterDispose() { PlayerShot(false); }
  void PlayerShotAfterRelease() { PlayerShot(true); }

  // A member of the derived class is built after the base fixture and destroyed before it, so this
  // host covers SetUp, the row and TearDown.
  ScriptedHost host_;
  size_t actions_before_ = 0;
};

// The disaster-recovery window's 450 ms dots timer, fired by hand as its own tests do.
void DisasterRecoveryWordingTimer(bool released) {
  ScriptedHost host;
  auto vm = std::make_shared<framework::StatefulViewModel>();
  auto view = std::make_shared<join_meeting::DisasterRecoveryQTView>();
  view->BindViewModel(vm);
  view->Build(std::weak_ptr<AppBaseView>(), std::make_unique<Variant>(Variant::MakeMap()));
  view->Show();
  // The visible flag of the waiting text starts the dots timer, which the assertion below
  // confirms.
  vm->SetPropValue(join_meeting::disaster_recovery::kPropWording,
                   Variant{{join_meeting::disaster_recovery::kKeyContentWaitingWording, "Waiting"},
                           {join_meeting::disaster_recovery::kKeyVisibleOfWaitingWording, true},
                           {join_meeting::disaster_recovery::kKeyIsZhCn, true}});
  // Fetched while the view exists, as a released view cannot be asked. The QPointer then tells
  // whether the timer was deleted with it.
  QPointer<QTimer> timer = view->wording_timer();
  ASSERT_TRUE(timer);
  view->Dispose();
  if (released) view.reset();
  LateCallbackCheck check(host);
  // Raises the signal directly instead of waiting 450 ms. This reaches a connected handler even if
  // the timer has been stopped, so it is stricter than letting time pass.
  if (timer) QMetaObject::invokeMethod(timer, "timeout");
  ScriptedHost::ProcessEvents();
  check.ExpectOnly();
  EXPECT_TRUE(timer.isNull() || !timer->isActive());
  // Does nothing in the released case. In the disposed case the view goes here, while the host
  // still exists to take whatever its destruction does.
  view.reset();
  ScriptedHost::ProcessEvents();
}

// The chat bullet's slide: its first move ends after the view is gone.
void ChatBulletSlideEnd(bool released) {
  ScriptedHost host;
  auto panel = std::make_unique<QWidget>();
  // Given a parent, the layout installs itself on the panel and is owned by it, so there is
  // nothing to delete here.
  new QHBoxLayout(panel.get());
  auto vm = std::make_shared<framework::StatefulViewModel>();
  auto view = std::make_shared<join_meeting::WaitingRoomChatBulletView>();
  view->BindViewModel(vm);
  view->Build(std::weak_ptr<AppBaseView>(), panel.get(), Variant(), true);
  panel->show();
  QPointer<QWidget> widget = view->chat_bullet_widget();
  ASSERT_TRUE(widget);
  // Publishing the bullet starts the slide, and the view is disposed on the next statement while
  // the slide is still under way.
  vm->SetPropValue(join_meeting::chat_bullet::kPropShowBullet,
                   Variant{{join_meeting::chat_bullet::kKeyMsgSender, "Ann"},
                           {join_meeting::chat_bullet::kKeyMsgContent, "late"},
                           {join_meeting::chat_bullet::kKeyLocalMsgId, "a"}});
  view->Dispose();
  if (released) view.reset();
  LateCallbackCheck check(host);
  // kMoveSeconds is in seconds and qWait takes milliseconds, hence the factor of 1000. The extra
  // 100 ms let the end of the slide arrive.
  QTest::qWait(static_cast<int>(join_meeting::WaitingRoomChatBulletView::kMoveSeconds * 1000) +
               100);
  testing_support::FlushUi();
  check.ExpectOnly();
  EXPECT_TRUE(widget.isNull() || !widget->isVisible());
  // The view goes before the panel that holds its widget, and the queued events are run before the
  // host is destroyed.
  view.reset();
  panel.reset();
  testing_support::FlushUi();
}

// ---- Windows: property callbacks ----

// A page window made by its controller, with its view model kept past the window: once the
// window is disposed or released, no binding of it is left and no update reaches it.
template <class Controller, class View>
void PropertiesAfter(bool released, std::vector<int32_t> props) {
  // Declared outside the inner block, so the host outlives the controller, the window and the view
  // model. The ProcessEvents after the block then still finds it.
  ScriptedHost host;
  {
    auto controller = std::make_shared<Controller>();
    controller->set_runtime(join_meeting_test::Runtime());
    controller->Call("show", join_meeting_test::Params({{"from", "lifetime"}}));
    auto* view = join_meeting_test::ViewOf<View>(*controller);
    ASSERT_NE(view, nullptr);
    // This reference keeps the view model alive past its window. Without it there would be nobody
    // left to publish the late updates.
    std::shared_ptr<framework::StatefulViewModel> vm = view->shared_view_model();
    ASSERT_NE(vm, nullptr);
    // Shows that the window did bind its properties, so the count of zero further down means that
    // they were unbound.
    ASSERT_GT(vm->BindingCount(), 0u);
    if (released) {
      // Dropping the last reference of the row stands for "released"; the other branch closes the
      // window but keeps the controller, which stands for "disposed".
      controller.reset();
    } else {
      controller->Call("close", nullptr);
    }
    ScriptedHost::ProcessEvents();
    // Counted after the window has gone, so an update that opened or reopened one would raise the
    // number.
    const size_t windows = VisibleTopLevels();
    LateCallbackCheck check(host);
    // Covers the bindings whatever the list of properties says. The loop below then publishes in
    // earnest, in case an update still finds its way to the window.
    EXPECT_EQ(vm->BindingCount(), 0u);
    for (int32_t prop : props) {
      // Four shapes of value: a map, a bool, a text and an empty one. A handler that checks the
      // type would turn some of them away, but is likely to take another. For the 28 join page
      // properties this makes 112 updates.
      for (const Variant& value : {Variant{{"visible", true}, {"text", "late"}}, Variant(true),
                                   Variant("late"), Variant()}) {
        vm->SetPropValue(prop, value);
      }
    }
    ScriptedHost::ProcessEvents();
    check.ExpectOnly();
    EXPECT_EQ(VisibleTopLevels(), windows);
    if (controller) controller->Call("close", nullptr);
    controller.reset();
    vm.reset();
  }
  // Runs what the end of the block has posted while the host is still there.
  ScriptedHost::ProcessEvents();
}

template <class View>
void EmbeddedPropertiesAfter(bool released, std::shared_ptr<framework::StatefulViewModel> vm,
                             std::vector<int32_t> props) {
  // The counterpart of PropertiesAfter for views that sit inside a parent widget and have no
  // controller. The caller supplies the view model, and its reference keeps that alive past the
  // view.
  ScriptedHost host;
  auto parent = std::make_unique<QWidget>();
  auto view = std::make_shared<View>();
  view->BindViewModel(vm);
  view->Build(std::weak_ptr<AppBaseView>(), parent.get(), Variant(), true);
  parent->show();
  ASSERT_GT(vm->BindingCount(), 0u);
  // Disposed in both cases; the released case also destroys the view, so the two differ only in
  // whether a view object remains.
  view->Dispose();
  if (released) view.reset();
  ScriptedHost::ProcessEvents();
  LateCallbackCheck check(host);
  EXPECT_EQ(vm->BindingCount(), 0u);
  for (int32_t prop : props) {
    for (const Variant& value : {Variant{{"visible", true}, {"text", "late"}}, Variant(true),
                                 Variant("late"), Variant()}) {
      vm->SetPropValue(prop, value);
    }
  }
  ScriptedHost::ProcessEvents();
  check.ExpectOnly();
  // The view is destroyed before the parent widget it was built into.
  view.reset();
  parent.reset();
  ScriptedHost::ProcessEvents();
}

namespace jp = join_meeting::join_page;
namespace wp = join_meeting::warmup_page;
namespace dr = join_meeting::disaster_recovery;
namespace wr = join_meeting::waiting_room;
namespace cb = join_meeting::chat_bullet;
namespace un = join_meeting::user_change_name_page;
namespace sjm = join_meeting::select_join_mode;
namespace wac = join_meeting::web_activity_card;

// The lists name the properties to publish. One bound later by a view has to be added here by hand
// to be published, though the check on BindingCount covers it even without that.
const std::vector<int32_t> kJoinProps = {
    jp::kPropHistoryItems,         jp::kPropMeetingCodeField,
    jp::kPropSelectAllCode,        jp::kPropHistoryButtonHidden,
    jp::kPropMeetingCodeLengthMax, jp::kPropNicknameMaxLength,
    jp::kPropPasswordDialog,       jp::kPropTitle,
    jp::kPropHistoryLabelText,     jp::kPropBeautyOn,
    jp::kPropBeautySupported,      jp::kPropAudioDetectVisible,
    jp::kPropMicCheckText,         jp::kPropMicOnDefault,
    jp::kPropCustomNicknameSwitch, jp::kPropShowNextText,
    jp::kPropHistoryListHidden,    jp::kPropClipboardAnswer,
    jp::kPropCameraOnDefault,      jp::kPropSpeakerOnDefault,
    jp::kPropAlwaysTrue,           jp::kPropSharedText,
    jp::kPropAssetText377819495,   jp::kPropAssetText117562231,
    jp::kPropNotConnectAudioText,  jp::kPropPrivateSdkIcon,
    jp::kPropPasswordFilterParams, jp::kPropAuthorizeState};
const std::vector<int32_t> kWarmupProps = {wp::kPropUiData,
                                           wp::kPropMediaInfo,
                                           wp::kPropWebviewInfo,
                                           wp::kPropUpdateWebviewUrl,
                                           wp::kPropFullShowState,
                                           wp::kPropDisposeView,
                                           wp::kPropPlaylist,
                                           wp::kPropCloseJoinPage,
                                           wp::kPropClipboardText,
                                           wp::kPropInviteButtonVisible,
                                           wp::kPropCopyButtonVisible,
                                           wp::kPropWindowDeactivated};
const std::vector<int32_t> kDisasterRecoveryProps = {dr::kPropContents, dr::kPropAudioVideo,
                                                     dr::kPropWording, dr::kPropAudioSubMenu,
                                                     dr::kPropTitles};
const std::vector<int32_t> kWaitingRoomProps = {
    wr::kPropNicknameInfo, wr::kPropPromotionTips,  wr::kPropUnreadMessageCount,
    wr::kPropLoading,      wr::kPropWaitingWording, wr::kPropChatVisible,
    wr::kPropChatEnabled,  wr::kPropVisibility,     wr::kPropTitles,
    wr::kPropShow,         wr::kPropAudioSubMenu,   wr::kPropAudioVideo,
    wr::kPropContents,     wr::kPropHostKey};
const std::vector<int32_t> kChangeNameProps = {un::kPropUiData, un::kPropHistoryListVisible,
                                               un::kPropHistoryNames, un::kPropInputData};

void JoinWindowProperties(bool released) {
  PropertiesAfter<join_meeting::JoinMeetingQTController, join_meeting::JoinMeetingQTView>(
      released, kJoinProps);
}
void EnrollActivityProperties(bool released) {
  PropertiesAfter<join_meeting::EnrollActivityController, join_meeting::EnrollActivityView>(
      released, {wac::kPropCardState});
}
void SelectJoinModeProperties(bool released) {
  PropertiesAfter<join_meeting::SelectJoinModeQtController, join_meeting::SelectJoinModeQtView>(
      released, {sjm::kPropUiData, sjm::kPropUnused310137});
}
void ChangeNameProperties(bool released) {
  PropertiesAfter<join_meeting::UserChangeNameController, join_meeting::UserChangeNameView>(
      released, kChangeNameProps);
}
void WarmupWindowProperties(bool released) {
  // Spans the whole run, so the window is built, closed and updated while the recording engines
  // are in place.
  test_support::RecordingWebEngineScope engines;
  PropertiesAfter<WarmupMediaViewController, join_meeting::WarmupMediaQTView>(released,
                                                                              kWarmupProps);
}
void DisasterRecoveryProperties(bool released) {
  PropertiesAfter<join_meeting::DisasterRecoveryViewController,
                  join_meeting::DisasterRecoveryQTView>(released, kDisasterRecoveryProps);
}
void WaitingRoomWindowProperties(bool released) {
  // The view is built without a controller, so the module runtime it relies on is created here
  // first.
  join_meeting::CreateJoinMeetingModuleRuntime();
  // Uses the scripted view model of the view's own tests, where the chat bullet view makes do with
  // a plain one.
  EmbeddedPropertiesAfter<join_meeting::InWaitingRoomView>(
      released, std::make_shared<in_waiting_room_view_test::ScriptedWaitingRoom>(),
      kWaitingRoomProps);
  // Contributions are held outside the view, so they are cleared before the next row builds
  // another window.
  framework::extension::ClearContributions();
}
void ChatBulletProperties(bool released) {
  EmbeddedPropertiesAfter<join_meeting::WaitingRoomChatBulletView>(
      released, std::make_shared<framework::StatefulViewModel>(),
      {cb::kPropShowBullet, cb::kPropHideBullet});
}

// ---- The navigator: the teardown it posts when a page pops ----

// The page pops; before the posted teardown runs, its controller is closed and the routes
// are gone. The teardown finds nothing left to close.
void NavigatorTeardownAfterRoutesAreGone() {
  ScriptedHost host;
  // With no backend set, navigation goes to the real PageNavigator, whose posted teardown is the
  // subject here. The previous backend is kept and put back at the end, as later rows count the
  // pushes it records.
  fm::INavigatorBackend* recorder = fm::SetNavigatorBackend(nullptr);
  // Starts from a navigator without pages left by an earlier test; the same is done again at the
  // end.
  fm::PageNavigator::Instance().Reset();
  join_meeting::InitQtRouterManager(join_meeting_test::Runtime());
  const std::string uri = "orvane://page/premeeting/join";
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1)
                    .Push(uri, join_meeting_test::MakeMap({{"from", "navigator"}}));
  // Passing false only looks the controller up. It shows that the push made one, and it does not
  // create another if the push failed.
  auto controller = framework::IocContainer<framework::Controller>::IocGet(uri, false);
  ASSERT_NE(controller, nullptr);
  auto* view = join_meeting_test::ViewOf<join_meeting::JoinMeetingQTView>(*controller);
  ASSERT_NE(view, nullptr);
  QPointer<QWidget> window = join_meeting_test::WindowOf(*controller);

  // Uses the view, so it must come before the controller is closed. The pop completes the future
  // at once but only posts the teardown of the page.
  fm::Navigator::Of(view->view_model()->context(), 1).Pop();
  EXPECT_TRUE(future.HasValue());
  // These three steps take away what the posted teardown would work on: the window is closed, the
  // row's reference dropped and the routes removed. They must all come before ProcessEvents, which
  // runs the teardown.
  controller->Call("close", nullptr);
  controller.reset();
  join_meeting::UninitQtRouterManager();
  LateCallbackCheck check(host);
  ScriptedHost::ProcessEvents();
  check.ExpectOnly();
  // The window has been deleted, not just hidden, since the QPointer became null.
  EXPECT_FALSE(window);
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(uri));

  fm::PageNavigator::Instance().Reset();
  // Other rows expect the recorder to receive their navigation.
  fm::SetNavigatorBackend(recorder);
}

// ---- The table ----

struct Row {
  const char* path;  // the deferred callback, by class and method
  const char* gone;  // how its owner went away before it fired
  // A plain function pointer, so the lambdas in the table cannot capture anything; whatever a row
  // needs is written into its call.
  void (*run)();
};

// GoogleTest prints the parameter of a failed row with this, so the report names the callback and
// the way its owner went.
void PrintTo(const Row& row, std::ostream* os) { *os << row.path << " / " << row.gone; }

// A callback may appear several times, once for each way its owner can go. The pair of path and
// ending must stay unique, because RowName makes the test name from it and GoogleTest does not
// accept duplicates.
const Row kRows[] = {
    // Join page: future continuations, the posted second pass, alert answers, the P2P answer.
    {"JoinViewModel::ShowVirtualBgPreview continuation", "released",
     [] { RunOn(&JoinRows::PreviewContinuation); }},
    {"JoinViewModel::ShowVirtualBgPreview posted DoHandlePrerequisiteChecked", "released",
     [] { RunOn(&JoinRows::PreviewPostedSecondPass); }},
    {"JoinViewModel::ShowVirtualBgPreview error continuation", "released",
     [] { RunOn(&JoinRows::PreviewError); }},
    {"JoinViewModel::ShowSelectJoinModeIfNeed continuation", "released",
     [] { RunOn(&JoinRows::JoinModeOnTheRoad); }},
    {"JoinViewModel::ShowSelectJoinModeIfNeed error continuation", "released",
     [] { RunOn(&JoinRows::JoinModeError); }},
    {"JoinViewModel::DoShowSelectJoinMode continuation", "released",
     [] { RunOn(&JoinRows::JoinModeAfter13450); }},
    {"JoinViewModel::OnEventShowSelectJoinMode continuation", "released",
     [] { RunOn(&JoinRows::JoinModeForTheHost); }},
    {"JoinViewModel::CheckInMeetingStateAndJoinMeeting pending join", "released",
     [] { RunOn(&JoinRows::HeldJoin); }},
    {"JoinViewModel::CheckInMeetingStateAndJoinMeeting pending join", "released while attached",
     [] { RunOn(&JoinRows::HeldJoinReleasedAttached); }},
    {"JoinViewModel::CheckInMeetingStateAndShowPasswordDialog pending dialog", "released",
     [] { RunOn(&JoinRows::HeldPasswordDialog); }},
    {"JoinViewModel::OnEventOnQuerySecurityVerifyAlertResComplete alert answer", "released",
     [] { RunOn(&JoinRows::SecurityAlertAnswer); }},
    {"JoinViewModel::OnJoinCompleteWithMeetingViolation alert answer", "released",
     [] { RunOn(&JoinRows::ViolationAlertAnswer); }},
    {"JoinViewModel::OnJoinCompleteWithFailCommonTips alert answer", "released",
     [] { RunOn(&JoinRows::CommonJoinFailedAlertAnswer); }},
    {"ShowJoinLimitAlertManager::ShowMeetingRoomIsFullAlert answer (join page)", "released",
     [] { RunOn(&JoinRows::RoomFullAlertAnswer); }},
    {"JoinViewModel::OnJoinCompleteWithRiskyAccount alert answer", "released",
     [] { RunOn(&JoinRows::RiskyAccountAlertAnswer); }},
    {"JoinViewModel::OnEventDissolveComplete retry alert answer", "released",
     [] { RunOn(&JoinRows::DissolveRetryAlertAnswer); }},
    {"JoinViewModel::OnEventSelfMoveToWarmupMedia other-warm-up alert answer", "released",
     [] { RunOn(&JoinRows::OtherWarmupAlertAnswer); }},
    {"JoinViewModel::ShowJoinWaitingRoomAndSwitchAccountAlert answer", "released",
     [] { RunOn(&JoinRows::SwitchAccountAlertAnswer); }},
    {"JoinViewModel::ShowInvitedMemberOnlyJoinWaitingRoomAndSwitchAccountAlert answer", "released",
     [] { RunOn(&JoinRows::InvitedMemberAlertAnswer); }},
    {"JoinViewModel::OnEventQueryMeetingItemByCodeComplete P2P answer", "released",
     [] { RunOn(&JoinRows::LookupAnswer); }},
    {"JoinViewModel::OnEventQueryMeetingItemByCodeComplete P2P answer", "released while attached",
     [] { RunOn(&JoinRows::LookupAnswerReleasedAttached); }},
    {"JoinViewModel::OnEventQueryBriefMeetingItemByCodeComplete P2P answer", "released",
     [] { RunOn(&JoinRows::BriefLookupAnswer); }},

    // Waiting room: alert answers.
    {"WaitingRoomViewModel::OnLeaveAlertAnswer", "released",
     [] { RunOn(&WaitingRoomRows::LeaveAlert); }},
    {"WaitingRoomViewModel::ShowJoinErrorAlert answer", "released",
     [] { RunOn(&WaitingRoomRows::GenericJoinErrorAlert); }},
    {"WaitingRoomViewModel::OnEventJoinMeetingRoomFromWaitingRoomError risky-account alert answer",
     "released", [] { RunOn(&WaitingRoomRows::RiskyAccountJoinErrorAlert); }},
    {"WaitingRoomViewModel::OnJoinFailedAlertAnswer (common join-failed alert)", "released",
     [] { RunOn(&WaitingRoomRows::CommonJoinFailedAlert); }},
    {"WaitingRoomViewModel::OnMeetingLimitAlertAnswer", "released",
     [] { RunOn(&WaitingRoomRows::MeetingLimitAlert); }},
    {"WaitingRoomViewModel::OnEventHostUpdateSelfNickName alert answer", "released",
     [] { RunOn(&WaitingRoomRows::HostRenameAlert); }},

    // Promotion banner: the configuration service's reply.
    {"JoinMeetingModel::InvokeCallQueryPromotionConfig reply", "released",
     [] { RunOn(&PromotionRows::ReplyAfterRelease); }},
    {"JoinMeetingModel::OnEventDownloadFinish icon report", "released",
     [] { RunOn(&PromotionRows::DownloadReportAfterRelease); }},

    // Chat bullets and change nickname: timers.
    {"WaitingRoomChatBulletViewModel::CreateUpcastTimer tick (ShowNextBulletMsg)", "detached",
     [] { RunOn(&ChatBulletRows::TickAfterDetach); }},
    {"WaitingRoomChatBulletViewModel::CreateUpcastTimer tick (ShowNextBulletMsg)", "released",
     [] { RunOn(&ChatBulletRows::TickAfterRelease); }},
    {"UserChangeNameViewModel::OnMeetingSettingEventUpdate timer tick (ClosePage)", "detached",
     [] { RunOn(&ChangeNameRows::CloseTimerAfterDetach); }},
    {"UserChangeNameViewModel::OnMeetingSettingEventUpdate timer tick (ClosePage)",
     "released while attached", [] { RunOn(&ChangeNameRows::CloseTimerAfterRelease); }},

    // Warm-up: the countdown timer, its alert and the failure alert.
    {"WarmupMediaViewModel::OnCountdownTick", "released",
     [] { RunOn(&WarmupRows::CountdownTick); }},
    {"WarmupMediaViewModel::OnCountdownTick", "detached",
     [] { RunOn(&WarmupRows::CountdownTickAfterDetach); }},
    {"WarmupMediaViewModel::OnCountdownTick", "released while attached",
     [] { RunOn(&WarmupRows::CountdownTickAfterReleaseWhileAttached); }},
    {"WarmupMediaViewModel::ShowKickOutReasonDissolveWarmupAlert answer", "released",
     [] { RunOn(&WarmupRows::CountdownAlertAnswer); }},
    {"WarmupMediaViewModel::ShowEnterWarmupFailAlert answer", "released",
     [] { RunOn(&WarmupRows::FailureAlertAnswer); }},

    // Warm-up model: platform calls from a worker thread.
    {"WarmupMediaModel::OnWarmupMediaTimeout and OnConfigureChange, posted from a worker",
     "released", [] { RunOn(&WarmupModelRows::PostedBeforeRelease); }},
    {"WarmupMediaModel::OnWarmupMediaTimeout and OnConfigureChange, called from a worker",
     "released", [] { RunOn(&WarmupModelRows::CalledAfterRelease); }},

    // Disaster recovery: posted tasks, the delay timer, the alert and the P2P answer.
    {"DisasterRecoveryViewModel::OnViewAttached posted UpdateUiData", "released",
     [] { RunOn(&DisasterRecoveryRows::PostedUpdateUiData); }},
    {"DisasterRecoveryViewModel::RealClose posted pop", "released",
     [] { RunOn(&DisasterRecoveryRows::PostedRealClose); }},
    {"DisasterRecoveryViewModel::StartDelayJoinTimer tick (JoinMeetingAfterDelay)", "detached",
     [] { RunOn(&DisasterRecoveryRows::DelayTimerAfterDetach); }},
    {"DisasterRecoveryViewModel::StartDelayJoinTimer tick (JoinMeetingAfterDelay)", "released",
     [] { RunOn(&DisasterRecoveryRows::DelayTimerAfterRelease); }},
    {"DisasterRecoveryViewModel::StartDelayJoinTimer tick (JoinMeetingAfterDelay)",
     "released while attached",
     [] { RunOn(&DisasterRecoveryRows::DelayTimerAfterReleaseWhileAttached); }},
    {"DisasterRecoveryViewModel::ShowDismissAlert answer", "released",
     [] { RunOn(&DisasterRecoveryRows::DismissAlertAnswer); }},
    {"DisasterRecoveryViewModel::OnEventQueryMeetingComplete P2P answer", "detached",
     [] { RunOn(&DisasterRecoveryRows::QueryAnswerAfterDetach); }},
    {"DisasterRecoveryViewModel::OnEventQueryMeetingComplete P2P answer", "released",
     [] { RunOn(&DisasterRecoveryRows::QueryAnswerAfterRelease); }},

    // Windows: timers and single shots.
    {"InWaitingRoomView::ShowPromotionTips 300 ms single shot", "disposed",
     [] { RunOn(&WaitingRoomWindowRows::PromotionTipsShotAfterDispose); }},
    {"InWaitingRoomView::ShowPromotionTips 300 ms single shot", "released",
     [] { RunOn(&WaitingRoomWindowRows::PromotionTipsShotAfterRelease); }},
    {"WaitingRoomChatBulletViewModel::CreateUpcastTimer tick, InWaitingRoomView child",
     "waiting-room window disposed",
     [] { RunOn(&WaitingRoomWindowRows::ChildBulletTimerAfterDispose); }},
    {"InWaitingRoomView promotion bubble close callback (HideTips)", "disposed",
     [] { RunOn(&WaitingRoomWindowRows::PromotionBubbleCloseAfterDispose); }},
    {"InWaitingRoomView promotion bubble close callback (HideTips)", "released",
     [] { RunOn(&WaitingRoomWindowRows::PromotionBubbleCloseAfterRelease); }},
    {"WarmupMediaQTView::OnFullScreenShot on the picture", "disposed",
     [] { RunOn(&WarmupWindowRows::PictureShotAfterDispose); }},
    {"WarmupMediaQTView::OnFullScreenShot on the picture", "released",
     [] { RunOn(&WarmupWindowRows::PictureShotAfterRelease); }},
    {"WarmupMediaQTView::OnFullScreenShot on the player", "disposed",
     [] { RunOn(&WarmupWindowRows::PlayerShotAfterDispose); }},
    {"WarmupMediaQTView::OnFullScreenShot on the player", "released",
     [] { RunOn(&WarmupWindowRows::PlayerShotAfterRelease); }},
    {"DisasterRecoveryQTView::OnWaitingWordingTimeout", "disposed",
     [] { DisasterRecoveryWordingTimer(false); }},
    {"DisasterRecoveryQTView::OnWaitingWordingTimeout", "released",
     [] { DisasterRecoveryWordingTimer(true); }},
    {"WaitingRoomChatBulletView::OnUpdateShowChatBulletMessage slide end", "disposed",
     [] { ChatBulletSlideEnd(false); }},
    {"WaitingRoomChatBulletView::OnUpdateShowChatBulletMessage slide end", "released",
     [] { ChatBulletSlideEnd(true); }},

    // Windows: property callbacks.
    {"JoinMeetingQTView property callbacks", "disposed", [] { JoinWindowProperties(false); }},
    {"JoinMeetingQTView property callbacks", "released", [] { JoinWindowProperties(true); }},
    {"EnrollActivityView property callbacks", "disposed", [] { EnrollActivityProperties(false); }},
    {"EnrollActivityView property callbacks", "released", [] { EnrollActivityProperties(true); }},
    {"SelectJoinModeQtView property callbacks", "disposed",
     [] { SelectJoinModeProperties(false); }},
    {"SelectJoinModeQtView property callbacks", "released", [] { SelectJoinModeProperties(true); }},
    {"UserChangeNameView property callbacks", "disposed", [] { ChangeNameProperties(false); }},
    {"UserChangeNameView property callbacks", "released", [] { ChangeNameProperties(true); }},
    {"WarmupMediaQTView property callbacks", "disposed", [] { WarmupWindowProperties(false); }},
    {"WarmupMediaQTView property callbacks", "released", [] { WarmupWindowProperties(true); }},
    {"DisasterRecoveryQTView property callbacks", "disposed",
     [] { DisasterRecoveryProperties(false); }},
    {"DisasterRecoveryQTView property callbacks", "released",
     [] { DisasterRecoveryProperties(true); }},
    {"InWaitingRoomView property callbacks", "disposed",
     [] { WaitingRoomWindowProperties(false); }},
    {"InWaitingRoomView property callbacks", "released", [] { WaitingRoomWindowProperties(true); }},
    {"WaitingRoomChatBulletView property callbacks", "disposed",
     [] { ChatBulletProperties(false); }},
    {"WaitingRoomChatBulletView property callbacks", "released",
     [] { ChatBulletProperties(true); }},

    // The navigator.
    {"PageNavigator::Pop posted TearDown", "controller closed, routes removed",
     [] { NavigatorTeardownAfterRoutesAreGone(); }},
};

class DeferredCallbackLifetimeTest : public ::testing::TestWithParam<Row> {};

// Each row is a test of its own, so a failed row does not stop the others and can be run alone by
// its name.
TEST_P(DeferredCallbackLifetimeTest, FiresAfterItsOwnerIsGoneAndDoesNothing) { GetParam().run(); }

// GoogleTest allows only letters, digits and underscores in these names.
// "WaitingRoomViewModel::OnLeaveAlertAnswer" with "released" becomes
// "WaitingRoomViewModel__OnLeaveAlertAnswer_released". Two paths that differ only in punctuation
// would end up with the same name.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = std::string(info.param.path) + "_" + info.param.gone;
  for (char& c : name) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, DeferredCallbackLifetimeTest, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace deferred_callback_lifetime_test
