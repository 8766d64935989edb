/*
 * Checks how the join page reacts to the result code that the host reports when a join ends. A
 * table test pairs each code with the states, toast and alert it must cause; the other tests cover
 * what a row cannot express, such as codes claimed by the limit manager, links behind alert
 * buttons, repeated joins and pages that are gone before the answer. Many tests first issue a
 * join, because some codes act differently if the join was not the page's own, and then clear the
 * records so that only the result's effects are counted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/account.h"

namespace join_view_model_test {
namespace {

using Manager = orvane::ShowJoinLimitAlertManager;

// Library texts are recorded under their own kind, so an expectation built here pins the source of
// a text as well as its id.
inline std::string Lib(uint32_t id) {
  return RecordingPresenter::TextOf(framework::TextKind::kLibrary, id);
}

// A join the page itself issued, answered by the host with |payload|.
class JoinResultsTest : public JoinRoadTest {
 protected:
  // Claimed codes and links are kept outside the fixture and would reach the next test. They are
  // put back before the base class takes the page down.
  void TearDown() override {
    Manager::SetClaimedErrorCodes({});
    orvane_common::utils::join::SetCommonJoinFailedLink("https://orvane.example/help/join-failed",
                                                        false);
    orvane_common::utils::account::SetRiskyAccountUrl("https://orvane.example/account/verify");
    JoinRoadTest::TearDown();
  }

  // Brings the page to the point where its own join is under way. The creator's ids are put into
  // the item because the purchase alert is expected to carry them; extra keys are set last.
  void IssueJoin(std::initializer_list<std::pair<const std::string, Variant>> extra = {}) {
    Variant item = MeetingItem("300300300", 3003, {{"creator_uid", "u-7"}, {"creator_appid", "a-9"}});
    for (const auto& [key, value] : extra) item.Set(key, value);
    Find(item);
    JoinWithPassword(ViewJoin(item));
    // A fatal assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(vm_->is_join_request());
    // Forgets the lookup and the first join command, so a test that finds one join afterwards
    // knows it is a second attempt.
    ClearRecords();
  }
  // Does not depend on IssueJoin: fired without it, the result belongs to a join that this page
  // did not make.
  void Complete(int32_t result, const std::string& error_msg = "") {
    Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kJoinMeetingComplete,
              Map({{"result", result}, {"error_msg", error_msg}}));
  }
  // Returns the newest open alert, or null if none is open. The options are copied into last_open_
  // because the list is a local; the pointer holds until the next call.
  const framework::AlertOptions* OpenAlert() {
    auto open = host_.presenter().OpenAlerts();
    if (open.empty()) return nullptr;
    last_open_ = open.back().options;
    return &*last_open_;
  }
  std::optional<framework::AlertOptions> last_open_;
};

// How an alert the page itself builds looks: its type, buttons and layer.
struct AlertLook {
  int32_t type = 0;
  std::string positive;
  std::string negative;  // empty: no negative button
  bool top_most = false;
};

// One row of the table: a result code and the host's text go in, the other fields are the effects.
// An empty toast is an expectation too, namely that no toast appears.
struct ResultCase {
  const char* name;
  int32_t result;
  const char* error_msg;
  // The exact sequence, where 4 is the failed join and 6 is idle: {4, 6} fails first and then
  // resets. An empty list means that the page reports nothing.
  std::vector<int32_t> states;
  std::string toast;            // empty: no toast
  std::string alert_title;      // empty: no alert
  std::string alert_content;    // checked when an alert is expected
  bool answer_resets = false;   // closing the alert sends the page back to idle
  // Left unset for alerts that a manager or a utility builds; for those only title and content are
  // compared.
  std::optional<AlertLook> look;  // checked for the alerts the page builds itself
};

// The default text with the code filled in, so a match also proves that the result was handed to
// the formatter.
const std::string kDefault777 = "loc:0x20BD6FB0|err_code=777";

// The two 13450 rows differ in how the text is unusable: "{" does not parse, "[1,2]" parses but is
// no object, and both end in the same toast. The two 777 rows show the order of texts: the host's
// text is taken if there is one, otherwise the formatted default with the code.
std::vector<ResultCase> ResultCases() {
  return {
      {"Joined", 0, "", {}, "", "", "", false, std::nullopt},
      {"Notice", 13408, "", {4}, "loc:0x20BD6FB0|err_code=13408", Loc(0x977900A9), Loc(0xF4B20135), false,
       AlertLook{0, Loc(0xFBB7BF59), Loc(0x833B933A)}},
      {"NeedPurchase", 13436, R"({"message":"buy more"})", {6}, "",
       Lib(orvane::ShowCalyxMeetingJoinLimitAlertManager::kTextPurchaseTitle), "buy more", false, std::nullopt},
      {"NotEnrolled", 22318, "enrol first", {6}, "", Lib(Manager::kTextNotEnrolledTitle),
       "enrol first", false, std::nullopt},
      {"NotEnrolledWebinar", 22319, "", {6}, "", Lib(Manager::kTextNotEnrolledTitle), "", false, std::nullopt},
      // Mend: the page resets itself too; a manager that never calls back cannot leave it
      // joining (the alert's own reset is a harmless second one).
      {"RoomFullResetsAndShowsItsAlert", 13409, "", {6}, "", Lib(Manager::kTextRoomFullTitle),
       Lib(Manager::kTextRoomFull), true, std::nullopt},
      {"LockedIssued", 9005, "", {6}, "", Loc(0x7205D07B), Asset(0x8E754A8F), false,
       AlertLook{0, Loc(0xB71647D3), ""}},
      {"ViolationResetsOnceAnswered", 13413, "rule text", {}, "", Loc(0xF625B601), "rule text", true,
       AlertLook{2, Loc(0xFBB7BF59), ""}},
      {"ResetThenFail", 6005, "", {6, 4}, "loc:0x20BD6FB0|err_code=6005", "", "", false, std::nullopt},
      {"NoPermission", 9097, "", {6}, "", "", Lib(Manager::kTextNoPermission), false,
       AlertLook{0, Lib(Manager::kTextAlertOk), "", true}},
      {"RiskyAccount", 13421, "risky text", {6}, "", Lib(orvane_common::utils::account::kTextRiskyTitle),
       "risky text", false, std::nullopt},
      {"ExperienceEnd23000", 23000, "", {6}, "", Asset(0x54F830E3), Asset(0x7F218613), false,
       AlertLook{2, Loc(0x35108C28), ""}},
      {"ExperienceEnd23001", 23001, "", {6}, "", Asset(0x54F830E3), Asset(0x5A1EB8F7), false,
       AlertLook{2, Loc(0x35108C28), ""}},
      {"ExperienceEnd23007", 23007, "", {6}, "", Asset(0x54F830E3), Asset(0x7F218613), false,
       AlertLook{2, Loc(0x35108C28), ""}},
      {"ExperienceEnd23008", 23008, "", {6}, "", Asset(0x54F830E3), Asset(0x5A1EB8F7), false,
       AlertLook{2, Loc(0x35108C28), ""}},
      {"CommonTips", 13426, "server says no", {6}, "",
       Lib(orvane_common::utils::join::kTextJoinFailedTitle), "server says no", false, std::nullopt},
      {"ResetOnly", 13444, "", {6}, "", "", "", false, std::nullopt},
      {"CertifyNickname", 13449, "", {}, "", Lib(orvane_common::utils::join::kTextCertifyTitle),
       Lib(orvane_common::utils::join::kTextCertifyContent), false, std::nullopt},
      {"SelectModeBadText", 13450, "{", {6}, "asset:0x875E8BBA|code=13450", "", "", false, std::nullopt},
      {"SelectModeNotAnObject", 13450, "[1,2]", {6}, "asset:0x875E8BBA|code=13450", "", "", false, std::nullopt},
      {"NetworkText", 5025, "", {4, 6}, Loc(0xCCF7AAD3), "", "", false, std::nullopt},
      {"UnknownCodeGetsTheFormattedText", 777, "", {4, 6}, kDefault777, "", "", false, std::nullopt},
      {"HostTextWins", 777, "host text", {4, 6}, "host text", "", "", false, std::nullopt},
      {"WrongPasswordStaysSilent", 13402, "", {4}, "", "", "", false, std::nullopt},
  };
}

class JoinResultRowTest : public JoinResultsTest,
                          public ::testing::WithParamInterface<ResultCase> {};

// Issues a join, delivers the row's result and compares the effects, then closes the alert, if
// there is one, to see whether that causes a further state.
TEST_P(JoinResultRowTest, EachResultHasItsEffect) {
  const ResultCase& row = GetParam();
  IssueJoin();
  Complete(row.result, row.error_msg);

  EXPECT_EQ(states_.Numbers(), row.states);
  // Success or failure, a result ends the page's join request.
  EXPECT_FALSE(vm_->is_join_request());
  EXPECT_EQ(host_.analytics().Count("join_view_join_complete"), 1u);
  // The completion event must be the first one recorded, ahead of whatever the single code
  // reports, and it carries the result as text.
  ASSERT_FALSE(host_.analytics().events().empty());
  EXPECT_EQ(host_.analytics().events().front().properties.at("result"),
            std::to_string(row.result));
  std::vector<std::string> expected_toasts;
  if (!row.toast.empty()) expected_toasts.push_back(row.toast);
  EXPECT_EQ(ToastTexts(), expected_toasts);

  const framework::AlertOptions* alert = OpenAlert();
  // Either field alone announces an alert: the no-permission row has content without a title, the
  // webinar row a title without content.
  if (row.alert_title.empty() && row.alert_content.empty()) {
    EXPECT_EQ(alert, nullptr);
    return;
  }
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, row.alert_title);
  EXPECT_EQ(alert->content, row.alert_content);
  if (row.look) {
    EXPECT_EQ(alert->type, row.look->type);
    EXPECT_EQ(alert->positive_text, row.look->positive);
    EXPECT_EQ(alert->negative_text, row.look->negative);
    EXPECT_EQ(alert->top_most, row.look->top_most);
  }
  // The certified-nickname answer joins again (its own test).
  if (row.result == 13449) return;
  // From here on only the effect of closing the alert counts. The violation row reported nothing
  // when its result came and goes idle now; the room-full row went idle then and does so once
  // more.
  states_.states.clear();
  host_.presenter().PressLast(framework::kAlertButtonNegative);
  EXPECT_EQ(states_.Numbers(), row.answer_resets
                                   ? std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)}
                                   : std::vector<int32_t>{});
}

// The row's name becomes part of the test's name, so names have to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Results, JoinResultRowTest, ::testing::ValuesIn(ResultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Result 13402 leaves the password dialog open and marks the error in it, so the user can try
// again; a later result 0 closes it.
TEST_F(JoinResultsTest, TheWrongPasswordKeepsItsDialogAndTheJoinModeFlag) {
  Variant item = MeetingItem("400400400", 4004, {{"need_auth", true}});
  Find(item);
  JoinWithPassword(ViewJoin(item, "nope"));
  Complete(13402);
  EXPECT_TRUE(Dialog().GetBool("dialog_visible"));
  EXPECT_TRUE(Dialog().GetBool("is_password_error"));
  Complete(0);
  // The fallback is true, so the dialog flag has to be present and false.
  EXPECT_FALSE(Dialog().GetBool("dialog_visible", true));
}

// No join is issued first, which is the difference from the table's locked row: there the same
// code 9005 opens an alert, here the page just goes idle.
TEST_F(JoinResultsTest, ALockedMeetingOfAnotherPageOnlyResets) {
  Complete(9005);
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
  EXPECT_TRUE(host_.presenter().alerts().empty());
}

// A claimed code has no effect on the page at all: no state, no toast and no alert, even for 777,
// which has no row of its own.
TEST_F(JoinResultsTest, ACodeTheManagerClaimsStopsTheTable) {
  // The manager is asked before the not-enrolled row and every row after it.
  for (int32_t code : {22318, 22319, 13409, 13444, 777, 9005}) {
    SCOPED_TRACE(code);
    Manager::SetClaimedErrorCodes({code});
    IssueJoin();
    Complete(code);
    EXPECT_TRUE(states_.Numbers().empty());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(host_.presenter().alerts().empty());
    // The manager's own answer ends that join before the next one.
    vm_->BackToIdle();
  }
  // Rows before the manager are not its to claim.
  Manager::SetClaimedErrorCodes({13408, 13436});
  IssueJoin();
  Complete(13408);
  EXPECT_EQ(states_.Numbers(),
            std::vector<int32_t>{page::StateNumber(page::PageState::kJoinFailed)});
  IssueJoin();
  Complete(13436, R"({"message":"buy more"})");
  EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
}

// A completion without a result is read as 0: no state is reported and the join request ends, as
// in the table's joined row.
TEST_F(JoinResultsTest, AMissingResultIsAJoin) {
  IssueJoin();
  Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kJoinMeetingComplete, Map({}));
  EXPECT_TRUE(states_.Numbers().empty());
  EXPECT_FALSE(vm_->is_join_request());
}

// The host's text has to be a JSON object before anything is shown or reported: "oops" does not
// parse, and 42 parses to a plain number. With a proper object, origin 15 suppresses the alert but
// not the report.
TEST_F(JoinResultsTest, ThePurchaseTipsDependOnTheJoinOriginAndTheText) {
  struct Case {
    const char* name;
    const char* error_msg;
    bool from_calyx;
    int alerts;
    size_t reports;
  } cases[] = {
      {"alert and report", R"({"message":"m"})", false, 1, 1},
      {"enterprise join: report only", R"({"message":"m"})", true, 0, 1},
      {"not JSON: nothing", "oops", false, 0, 0},
      {"JSON but not an object: nothing", "42", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The page is kept for all rows and its counter keeps growing, so each row compares the
    // difference.
    const int before = vm_->calyx_join_limit_alert_manager().shown_alert_count();
    if (c.from_calyx) {
      vm_->mutable_join_params().Set("join_from", 15);
    } else {
      // Without this the 15 of the enterprise row would stay in force for the rows after it.
      vm_->mutable_join_params().Erase("join_from");
    }
    Complete(13436, c.error_msg);
    EXPECT_EQ(vm_->calyx_join_limit_alert_manager().shown_alert_count() - before, c.alerts);
    EXPECT_EQ(host_.analytics().Count("e#inmeeting_crossmeeting_buy_pop#all#exposure"), c.reports);
    // Expected in each row: the page goes idle even if the text was unusable and nothing was
    // shown.
    EXPECT_EQ(states_.Numbers(), std::vector<int32_t>{page::StateNumber(page::PageState::kIdle)});
    ClearRecords();
  }
}

// The alert's data is put together from three sources: the result code, the keys of the host's
// JSON text such as price, and the creator's ids from the meeting item.
TEST_F(JoinResultsTest, ThePurchaseAlertCarriesTheResultAndTheCreator) {
  IssueJoin();
  Complete(13436, R"({"message":"m","price":3})");
  const Variant& data = vm_->calyx_join_limit_alert_manager().last_alert_data();
  EXPECT_EQ(data.GetInt32("result"), 13436);
  EXPECT_EQ(data.GetInt32("price"), 3);
  EXPECT_EQ(data.GetString("creator_uid"), "u-7");
  EXPECT_EQ(data.GetString("creator_appid"), "a-9");
  EXPECT_EQ(vm_->calyx_join_limit_alert_manager().data_report_scene(), 1);
  const auto& events = host_.analytics().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().properties.at("creator_uid"), "u-7");
}

// The page opens only if button 2 is pressed and the address is a web address. An empty one or one
// with another scheme opens nothing, even on the confirming button.
TEST_F(JoinResultsTest, WebLinksOfTheAlertsOpenOnlyOnTheirButton) {
  struct Case {
    const char* name;
    int32_t result;
    const char* url;
    bool open_inside;
    int32_t button;
    bool opened;
  } cases[] = {
      {"risky, confirm", 13421, "https://verify.example/x", false, 2, true},
      {"risky, cancel", 13421, "https://verify.example/x", false, 0, false},
      {"risky, no address", 13421, "", false, 2, false},
      {"risky, not a web address", 13421, "file:///etc/passwd", false, 2, false},
      {"tips, outside", 13426, "https://help.example/y", false, 2, true},
      {"tips, inside", 13426, "https://help.example/y", true, 2, true},
      {"tips, close", 13426, "https://help.example/y", false, 0, false},
      {"tips, script", 13426, "javascript:alert(1)", true, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both links get the row's address, so the row need not know which one its code reads.
    // open_inside belongs to the join-failed link alone; the risky-account rows expect it to be
    // false.
    orvane_common::utils::account::SetRiskyAccountUrl(c.url);
    orvane_common::utils::join::SetCommonJoinFailedLink(c.url, c.open_inside);
    Complete(c.result, "text");
    host_.presenter().PressLast(c.button);
    auto pushes = host_.navigator().CallsOf("Push");
    ASSERT_EQ(pushes.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(pushes[0].uri, orvane::kWebViewPageUri);
      EXPECT_EQ(pushes[0].value.GetString("url"), c.url);
      EXPECT_EQ(pushes[0].value.GetBool("open_inside"), c.open_inside);
      // The params key is sent only for a page opened inside; otherwise it is left out, not sent
      // empty.
      EXPECT_EQ(pushes[0].value.HasKey("params"), c.open_inside);
      EXPECT_EQ(pushes[0].value.GetString("page_instance_id"), "default_instance_id");
    }
    ClearRecords();
  }
}

// Both answers join again and differ only in certify_name_type: confirming sends 2, declining
// sends 1.
TEST_F(JoinResultsTest, TheCertifiedNicknameAnswerJoinsAgain) {
  for (bool confirmed : {true, false}) {
    SCOPED_TRACE(confirmed);
    // Runs on the same page in the second round too. It clears the records, so the join of the
    // first round is not counted in the second.
    IssueJoin();
    Complete(13449);
    host_.presenter().PressLast(confirmed ? framework::kAlertButtonPositive
                                          : framework::kAlertButtonNegative);
    auto joins = JoinCommands();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GetInt32("certify_name_type"), confirmed ? 2 : 1);
    // The repeated join carries an origin of its own, 104, in place of that of the first attempt.
    EXPECT_EQ(joins[0].GetInt32("join_from"), 104);
  }
}

TEST_F(JoinResultsTest, AViolationAnswerAfterThePageWentAwayDoesNothing) {
  IssueJoin();
  Complete(13413, "rule");
  // A copy is taken while the page still lives, so the alert can be pressed by its id afterwards.
  auto alert = host_.presenter().OpenAlerts().back();
  vm_->DetachView();
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  // The violation alert is the one whose answer resets the page, so its handler runs here with no
  // page left to reset. The debug line shows that it was reached.
  host_.presenter().Press(alert.id, framework::kAlertButtonPositive);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelDebug, "click confirm"));
}

// Mend: the room-full alert holds its manager weakly; the manager dies with the page.
TEST_F(JoinResultsTest, ARoomFullAnswerAfterThePageWentAwayDoesNothing) {
  IssueJoin();
  Complete(13409);
  ASSERT_FALSE(host_.presenter().OpenAlerts().empty());
  auto alert = host_.presenter().OpenAlerts().back();
  vm_->DetachView();
  vm_->RemoveStatefulObserver(&states_);
  vm_.reset();
  // No expectation follows: the test passes if the handler returns without touching the destroyed
  // manager.
  host_.presenter().Press(alert.id, framework::kAlertButtonPositive);
}

}  // namespace
}  // namespace join_view_model_test
