/*
 * Checks the view model of the page where a user picks the account to join a meeting with. A test
 * scripts the host's identity list, attaches the page, then clicks an item, closes it or fires
 * host events, and looks at the published list, navigation, reports and model calls. A click on
 * the signed-in account enters the meeting at once, while another account first requests a switch
 * and registers the join for afterwards. Switch requests and registered joins are kept outside the
 * fixture, so they are cleared before a test starts.
 */
#include "viewmodel/select_account_join_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane_common/utils/context.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "support/scripted_host.h"
#include "viewmodel/select_account_join_view_model_ids.h"

namespace {

namespace fm = framework::module;
namespace page = join_meeting::select_account_page;
using base::variant::Variant;
using testing_support::ScriptedHost;

// The texts are built from corp_id: "c1" gives account_corp_id "ac1" and corp_title "Title c1", so
// a test can search the log for one exact field. A status_type of 0 marks the signed-in account in
// these tests.
Variant Item(const std::string& corp_id, int32_t status_type) {
  return Variant{{"corp_id", corp_id},
                 {"account_corp_id", "a" + corp_id},
                 {"corp_name", "Corp " + corp_id},
                 {"corp_title", "Title " + corp_id},
                 {"identity_type", 2},
                 {"account_status_type", status_type},
                 {"invite_code", "secret-invite"},
                 {"inviter_name", "Inviter"}};
}

// The auth_code sits beside the array and not inside an item, so a clicked item alone does not
// carry it.
Variant List(std::vector<Variant> items, const std::string& auth_code = "auth-1") {
  Variant array = Variant::MakeArray();
  for (auto& item : items) array.Append(std::move(item));
  return Variant{{"corp_detail", array}, {"auth_code", auth_code}};
}

class SelectAccountJoinViewModelTest : public ::testing::Test {
 protected:
  // The app name has to be set before attaching because the page shows it as the window title. The
  // two clears remove what an earlier test left in the shared lists.
  void SetUp() override {
    orvane_common::utils::context::SetAppName("Orvane Meeting");
    orvane_common::utils::login::ClearSwitchAccountRequests();
    orvane_common::utils::join::ClearSwitchAccountAfterCallbacks();
    vm_ = std::make_shared<join_meeting::SelectAccountJoinViewModel>();
  }
  void TearDown() override {
    if (vm_->IsViewAttached()) vm_->DetachView();
    // The observer set by a test refers to a local of that test, so it must be gone before another
    // test registers a join.
    orvane_common::utils::join::SetSwitchAccountAfterCallbackObserver(nullptr);
  }

  fm::HostModelScript& Identity() { return host_.model(fm::identity::kModelId); }
  // InitState runs before the attach, also when a loop attaches the same view model again.
  void Attach(const Variant& params) {
    vm_->InitState();
    vm_->AttachView(&params);
  }
  // The defaults describe a complete join. An empty code is the case where a click cannot enter a
  // meeting.
  Variant Params(int32_t pstn_join_type = 1, const std::string& code = "123456789") {
    return Variant{{"meeting_code", code}, {"meeting_id", "m-1"}, {"pstn_join_type", pstn_join_type}};
  }
  // Gives the shared null value while nothing is published. Tests that need to tell unpublished
  // from null ask for the property pointer instead.
  const Variant& Shown() const {
    const Variant* list = vm_->GetPropValue(page::kPropIdentityList);
    return list ? *list : Variant::Null();
  }
  std::vector<base::analytics::AnalyticsEvent> Reports(const std::string& name) {
    std::vector<base::analytics::AnalyticsEvent> out;
    for (const auto& e : host_.analytics().events()) {
      if (e.name == name) out.push_back(e);
    }
    return out;
  }

  // TearDown does not release vm_, so this order matters: members are destroyed in reverse, and
  // the host outlives the view model that uses it.
  ScriptedHost host_;
  std::shared_ptr<join_meeting::SelectAccountJoinViewModel> vm_;
};

// Attaching asks the host for a fresh list but also publishes the list it already has, without
// waiting for the request to finish. The page flag goes up on attach and down on detach.
TEST_F(SelectAccountJoinViewModelTest, AttachRequestsPublishesAndRaisesThePageFlag) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  Attach(Params());

  auto requests = Identity().CallsOf(fm::identity::Cmd::kRequestIdentityList);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].input.GetBool("need_refresh_identity_list"));
  EXPECT_EQ(vm_->GetPropValue(page::kPropWindowTitle)->ToString(), "Orvane Meeting");
  // The default of true makes a missing value fail, here and in the checks like it below.
  EXPECT_FALSE(vm_->GetPropValue(page::kPropIsLoading)->ToBool(true));
  EXPECT_FALSE(Shown().GetBool("is_loading", true));
  EXPECT_EQ(Shown().Get("corp_detail").Size(), 1u);

  auto flags = host_.model(fm::model_1000014::kModelId)
                   .CallsOf(fm::model_1000014::Cmd::kSetSelectAccountPageShowing);
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_TRUE(flags[0].input.ToBool());

  vm_->DetachView();
  flags = host_.model(fm::model_1000014::kModelId)
              .CallsOf(fm::model_1000014::Cmd::kSetSelectAccountPageShowing);
  // CallsOf gives the history from the start, so the entry from attaching is still at index 0 and
  // the new one at index 1.
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_FALSE(flags[1].input.ToBool(true));
  // No close was clicked: the detach alone sends this report, with the meeting values taken from
  // the params and the join type turned into text.
  auto closes = Reports(page::kReportClose);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].properties.at("meeting_memberid_type"), "1");
  EXPECT_EQ(closes[0].properties.at("guided_meeting_id"), "m-1");
  EXPECT_EQ(closes[0].properties.at("guided_meeting_code"), "123456789");
  // Detached: host events reach nothing any more.
  EXPECT_EQ(Identity().Fire(fm::identity::Event::kCloseSelectAccountPage), Variant());
  EXPECT_TRUE(host_.navigator().CallsOf("Pop").empty());
}

// Without params no refresh is requested, but the list the host already holds is still shown. The
// model that takes the page flag is removed too, so attaching must cope with its absence.
TEST_F(SelectAccountJoinViewModelTest, NullParamsSendNoRequestButStillLoad) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  host_.RemoveModel(fm::model_1000014::kModelId);
  Attach(Variant());
  EXPECT_EQ(Identity().CallCount(fm::identity::Cmd::kRequestIdentityList), 0u);
  EXPECT_EQ(Shown().Get("corp_detail").Size(), 1u);
}

// The property must stay unset rather than become null, both on attach and when a finished refresh
// makes the page read the list again.
TEST_F(SelectAccountJoinViewModelTest, AListThatIsNotAMapIsNotPublished) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, Variant("nope"));
  Attach(Params());
  EXPECT_EQ(vm_->GetPropValue(page::kPropIdentityList), nullptr);
  Identity().Fire(fm::identity::Event::kRequestIdentityListFinished,
                  Variant{{"need_refresh_identity_list", true}});
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning,
                                   "[login-module] identity list cache is null!!!"));
  EXPECT_EQ(vm_->GetPropValue(page::kPropIdentityList), nullptr);
}

// The first item gets need_divider false and the later ones true, so three items give false, true,
// true. An empty list is still published as an empty array.
TEST_F(SelectAccountJoinViewModelTest, DividersMarkEveryItemButTheFirst) {
  struct Case {
    size_t items;
    std::vector<bool> dividers;
  };
  for (const Case& c : std::vector<Case>{{1, {false}}, {3, {false, true, true}}, {0, {}}}) {
    std::vector<Variant> items;
    for (size_t i = 0; i < c.items; ++i) items.push_back(Item("c" + std::to_string(i), 1));
    Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List(items));
    host_.analytics().Clear();
    // Fired between attachments, so it must reach nothing; a reaction would add a second exposure
    // to the one counted below.
    Identity().Fire(fm::identity::Event::kRequestIdentityListFinished);  // not attached: ignored
    Attach(Params());
    const Variant& shown = Shown().Get("corp_detail");
    ASSERT_EQ(shown.Size(), c.items);
    for (size_t i = 0; i < c.items; ++i) {
      // The default is the opposite of the expected value, so an item without the key fails in
      // either case.
      EXPECT_EQ(shown.At(i).GetBool("need_divider", !c.dividers[i]), c.dividers[i]) << i;
    }
    // A map without the refresh flag keeps the list as it is but still sends the exposure report
    // with the number of items.
    Identity().Fire(fm::identity::Event::kRequestIdentityListFinished, Variant::MakeMap());
    auto exposures = Reports(page::kReportExposure);
    ASSERT_EQ(exposures.size(), 1u);
    EXPECT_EQ(exposures[0].properties.at("total_resources"), std::to_string(c.items));
    vm_->DetachView();
  }
}

TEST_F(SelectAccountJoinViewModelTest, RefreshFinishedRereadsOnlyWhenAsked) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  Attach(Params(0));
  // The host's list grows after the attach, so what is shown tells whether the page has read it
  // again.
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList,
                            List({Item("c1", 0), Item("c2", 1)}));

  Identity().Fire(fm::identity::Event::kRequestIdentityListFinished,
                  Variant{{"need_refresh_identity_list", false}});
  // With the flag false the page keeps its one item, and the report counts what is shown, 1, and
  // not the 2 the host now holds.
  EXPECT_EQ(Shown().Get("corp_detail").Size(), 1u);
  ASSERT_EQ(Reports(page::kReportExposure).size(), 1u);
  EXPECT_EQ(Reports(page::kReportExposure)[0].properties.at("total_resources"), "1");
  EXPECT_EQ(Reports(page::kReportExposure)[0].properties.at("meeting_memberid_type"), "0");

  Identity().Fire(fm::identity::Event::kRequestIdentityListFinished,
                  Variant{{"need_refresh_identity_list", true}});
  EXPECT_EQ(Shown().Get("corp_detail").Size(), 2u);
  ASSERT_EQ(Reports(page::kReportExposure).size(), 2u);
  EXPECT_EQ(Reports(page::kReportExposure)[1].properties.at("total_resources"), "2");
}

// The two corp ids may appear in the log. The title, the invite code and the inviter's name may
// not.
TEST_F(SelectAccountJoinViewModelTest, ListLogMasksNamesAndLeavesSecretsOut) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  Attach(Params());
  EXPECT_TRUE(host_.log().Contains("corp_id=c1"));
  EXPECT_TRUE(host_.log().Contains("account_corp_id=ac1"));
  EXPECT_FALSE(host_.log().Contains("Title c1"));
  EXPECT_FALSE(host_.log().Contains("secret-invite"));
  EXPECT_FALSE(host_.log().Contains("Inviter"));
}

// Status 0 means the account is already signed in, so no switch is requested and the meeting page
// is opened directly.
TEST_F(SelectAccountJoinViewModelTest, SignedInClickPopsTwiceTellsTheHostAndEntersTheMeeting) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  Attach(Params());
  Variant item = Item("c1", 0);
  vm_->Handle(page::kActionClickItem, &item);

  auto pops = host_.navigator().CallsOf("Pop");
  // Two pops are expected, in this order: the page itself without a result, then one that carries
  // the address of the switch account page.
  ASSERT_EQ(pops.size(), 2u);
  EXPECT_TRUE(pops[0].value.IsNull());
  EXPECT_EQ(pops[1].value, Variant(page::kPstnSwitchAccountPageUri));
  EXPECT_EQ(pops[0].context, vm_->context());
  EXPECT_EQ(pops[0].stack, 1);

  auto codes = host_.model(fm::meeting_session::kModelId)
                   .CallsOf(fm::meeting_session::Cmd::kSetPrePstnEnterMeetingCode);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0].input.GetString("pre_pstn_enter_meeting_code"), "123456789");

  auto clicks = Reports(page::kReportJoinClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties.at("is_current_account"), "1");

  auto pushes = host_.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, page::kInMeetingPageUri);
  // The meeting page is pushed with the application context, while the pops used the context of
  // the page that is closing.
  EXPECT_EQ(pushes[0].context, fm::Navigator::application_context);
  // Compares the whole map, so an added key fails as well as a missing one.
  EXPECT_EQ(pushes[0].value, (Variant{{"meeting_code", "123456789"},
                                      {"meeting_id", "m-1"},
                                      {"join_from", 1023}}));
  EXPECT_TRUE(orvane_common::utils::login::SwitchAccountRequests().empty());
}

// The switch must be requested before the join is registered, and the join must carry the account
// that was clicked.
TEST_F(SelectAccountJoinViewModelTest, OtherIdentitySwitchesFirstThenRegistersTheJoin) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList,
                            List({Item("c1", 0), Item("c2", 2)}, "auth-xyz"));
  Attach(Params());
  // 99 is a count the test cannot reach, so it would show that the observer never ran. The
  // observer notes how many switches exist when a join is registered, and 1 proves the order.
  size_t switches_when_registered = 99;
  orvane_common::utils::join::SetSwitchAccountAfterCallbackObserver([&](const Variant&) {
    switches_when_registered = orvane_common::utils::login::SwitchAccountRequests().size();
  });
  // The second item has nothing but a corp_id. A missing status must not be read as 0, which would
  // mean signed in, so it takes the switch path too, with an empty account_corp_id.
  for (Variant item : {Item("c2", 2), Variant{{"corp_id", "c3"}}}) {
    orvane_common::utils::login::ClearSwitchAccountRequests();
    orvane_common::utils::join::ClearSwitchAccountAfterCallbacks();
    vm_->Handle(page::kActionClickItem, &item);

    const auto& switches = orvane_common::utils::login::SwitchAccountRequests();
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches_when_registered, 1u);
    EXPECT_EQ(switches[0].scene, "switch_account_scene_list_item_click");
    // The code is taken from the published list, as the clicked item has none. It goes with the
    // switch request and stays out of the registered join.
    EXPECT_EQ(switches[0].params.GetString("auth_code"), "auth-xyz");
    EXPECT_FALSE(switches[0].params.GetBool("independent_account_list", true));
    EXPECT_EQ(switches[0].params.GetString("corp_id"), item.GetString("corp_id"));

    const auto& joins = orvane_common::utils::join::SwitchAccountAfterCallbacks();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0], (Variant{{"meeting_code", "123456789"},
                                 {"meeting_id", "m-1"},
                                 {"join_from", 1023},
                                 {"account_corp_id", item.GetString("account_corp_id")}}));
    EXPECT_FALSE(joins[0].HasKey("auth_code"));
  }
  // The page opens no meeting itself here; the join is left to the registered callback.
  EXPECT_TRUE(host_.navigator().CallsOf("Push").empty());
  EXPECT_EQ(Reports(page::kReportJoinClick)[0].properties.at("is_current_account"), "0");
  EXPECT_FALSE(host_.log().Contains("Corp c2"));
}

// The two pops happen before the code is looked at, so the page closes even though the join is
// given up. After the warning neither the meeting session nor the reports see anything.
TEST_F(SelectAccountJoinViewModelTest, WithoutAMeetingCodeAClickOnlyCloses) {
  Identity().SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({Item("c1", 0)}));
  Attach(Params(1, ""));
  Variant item = Item("c1", 0);
  vm_->Handle(page::kActionClickItem, &item);
  EXPECT_EQ(host_.navigator().CallsOf("Pop").size(), 2u);
  EXPECT_TRUE(host_.log().Contains(base::log::kLevelWarning, "can not find meeting code!"));
  EXPECT_EQ(host_.model(fm::meeting_session::kModelId).calls().size(), 0u);
  EXPECT_TRUE(host_.navigator().CallsOf("Push").empty());
  EXPECT_TRUE(Reports(page::kReportJoinClick).empty());
}

// What comes with the close action is handed back as the value of the pop, and null params give a
// null value.
TEST_F(SelectAccountJoinViewModelTest, CloseHandsBackItsParameters) {
  Attach(Params());
  Variant result{{"why", "user"}};
  vm_->Handle(page::kActionClose, &result);
  vm_->Handle(page::kActionClose, nullptr);
  auto pops = host_.navigator().CallsOf("Pop");
  ASSERT_EQ(pops.size(), 2u);
  EXPECT_EQ(pops[0].value, result);
  EXPECT_TRUE(pops[1].value.IsNull());
  EXPECT_EQ(Reports(page::kReportClose).size(), 2u);
  vm_->DetachView();
  // Two clicks and the detach make three: the detach reports a close even if one was already
  // reported.
  EXPECT_EQ(Reports(page::kReportClose).size(), 3u);
}

// Only an explicit is_show of false closes the page. True leaves it open, and so does a map
// without the key, which must not be read as false.
TEST_F(SelectAccountJoinViewModelTest, HostClosesThePage) {
  Attach(Params());
  host_.model(fm::pre_meeting::kModelId)
      .Fire(fm::pre_meeting::Event::kQueryPstnToMeetingComplete, Variant{{"is_show", true}});
  host_.model(fm::pre_meeting::kModelId)
      .Fire(fm::pre_meeting::Event::kQueryPstnToMeetingComplete, Variant::MakeMap());
  EXPECT_TRUE(host_.navigator().CallsOf("Pop").empty());
  host_.model(fm::pre_meeting::kModelId)
      .Fire(fm::pre_meeting::Event::kQueryPstnToMeetingComplete, Variant{{"is_show", false}});
  EXPECT_EQ(host_.navigator().CallsOf("Pop").size(), 1u);
  EXPECT_TRUE(host_.log().Contains("close PSTN reminder select account view!"));
  Identity().Fire(fm::identity::Event::kCloseSelectAccountPage);
  // The second close event pops again, so the count goes from 1 to 2: each of the two host events
  // asks for its own pop.
  EXPECT_EQ(host_.navigator().CallsOf("Pop").size(), 2u);
  // A finished event with a null payload, sent while the page is still attached, has to be
  // tolerated.
  Identity().Fire(fm::identity::Event::kRequestIdentityListFinished, Variant());
}

}  // namespace
