/*
 * Drives the warm-up page's view model through a fixture. Open attaches it with page parameters,
 * then actions and model events go in, and the checks read what came out: recorded host calls,
 * navigator pushes, toasts, view properties and log text. Records add up within a test, so a test
 * that attaches repeatedly clears them in between or works with running totals. Attach and detach
 * form a pair: what the first registers with models, meeting service, network and upgrade helper,
 * the second has to take back.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "module/join_meeting/viewmodel/warmup_media_view_model_fixture.h"
#include "orvane/package_upgrade_window_interrupt_helper.h"
#include "orvane/view_model_bases.h"
#include "orvanesdk/storage_cache.h"

namespace warmup_view_model_test {
namespace {

TEST_F(WarmupMediaViewModelTest, PageParamsStartTheWarmupAndAttachSetsUpThePage) {
  Open();
  // The whole input is compared, so an extra key, such as the password among the page parameters,
  // would fail here.
  auto enter = Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kEnterWarmup);
  ASSERT_EQ(enter.size(), 1u);
  EXPECT_EQ(enter[0].input, (Variant{{"meeting_id", kMeetingId}, {"meeting_code", "123456789"}}));
  // The model, not the view model, is registered as the meeting's delegate. The cast finds its
  // delegate interface, whose address may differ from that of the model object.
  EXPECT_EQ(meeting_service_.DelegateOf(kMeetingId),
            dynamic_cast<orvanesdk::IWarmupMediaDelegate*>(WarmupModel().get()));
  EXPECT_EQ(vm_->meeting_item(), PageParams());
  EXPECT_EQ(vm_->join_params(), PageParams());

  // 16 subscriptions on the models this page listens to.
  size_t subscriptions = WarmupModel()->SubscriptionCount(vm_.get());
  // The page's own model gave the starting count and these are added to it. Only the sum is
  // pinned, so a subscription that moves from one model to another still passes.
  for (int32_t id :
       {fm::kWebinarWarmupModelId, fm::kMeetingSessionModelId, fm::kSdkLifecycleModelId,
        fm::kDownloadModelId, fm::kAuthModelId, fm::kInMeetingWindowModelId}) {
    subscriptions += fm::GetAppModuleModel(id)->SubscriptionCount(vm_.get());
  }
  EXPECT_EQ(subscriptions, 16u);

  // For these two only presence is checked; the next ones are compared by value.
  EXPECT_NE(Prop(page::kPropUiData), nullptr);
  EXPECT_NE(Prop(page::kPropCloseJoinPage), nullptr);
  EXPECT_EQ(*Prop(page::kPropInviteButtonVisible), Variant(false));
  EXPECT_EQ(*Prop(page::kPropCopyButtonVisible), Variant(false));
  EXPECT_EQ(WebviewUrl(), join_meeting::WarmupMediaUrlStore::DefaultUrl() + "?wv_ui_style=0");
  Variant showing;
  // The answer comes back through the third argument. The video model is told the same state, so
  // the two must not drift apart.
  WarmupModel()->SyncCall(Invoke::kInvokeGetWarmupShowing, nullptr, &showing);
  EXPECT_EQ(showing, Variant(true));
  auto video = Host(fm::kVideoModelId).CallsOf(fm::video::Cmd::kNotifyWarmupShowing);
  ASSERT_EQ(video.size(), 1u);
  EXPECT_EQ(video[0].input, (Variant{{"warmup_showing", true}}));
  EXPECT_EQ(
      orvane::PackageUpgradeWindowInterruptHelper::ActiveInterrupts().count("WarmupMediaViewModel"),
      1u);
  EXPECT_TRUE(util::networkinfo::HasNetworkListener(vm_.get()));
  // The page's parameters carry the join password: logs show it masked only.
  EXPECT_FALSE(host_.log().Contains("join-secret"));
}

TEST_F(WarmupMediaViewModelTest, ParamsWithoutMeetingIdStartNothing) {
  // The meeting id is what starts a warm-up. With a code alone the parameters are still stored,
  // but there is no enter call and no delegate.
  Open(Variant{{"meeting_code", "123"}});
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup), 0u);
  EXPECT_EQ(meeting_service_.DelegateCount(), 0u);
  EXPECT_EQ(vm_->join_params(), (Variant{{"meeting_code", "123"}}));

  // Inviting still works in this state, with nothing to hand over as the meeting item.
  vm_->Handle(page::kActionInvite, nullptr);
  auto invites = Pushes("orvane://page/premeeting/invite");
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_TRUE(invites[0].value.Get("meeting_item").IsNull());
}

TEST_F(WarmupMediaViewModelTest, NoParamsIsLoggedAndStartsNothing) {
  vm_->AttachView(nullptr);
  EXPECT_TRUE(host_.log().Contains(1, "[webinar warmup] handle router_params failed!"));
  vm_->DetachView();
  // Both refusals log the same line, so without this the second check would pass on the first
  // one's text.
  host_.log().Clear();
  // From here on the counts belong to the second attach alone, whatever the first detach sent.
  Host(fm::kWebinarWarmupModelId).ClearCalls();
  const Variant not_a_map("meeting_id=1");
  vm_->AttachView(&not_a_map);
  EXPECT_TRUE(host_.log().Contains(1, "[webinar warmup] handle router_params failed!"));
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup), 0u);
  // Nor does a will-enter event that is not a map release the page's warm-up.
  Fire681(warmup::Event::kWillEnterWarmupPage, Variant(3));
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kReleaseWarmup), 0u);
}

TEST_F(WarmupMediaViewModelTest, InvitesWithin300MsPushTheInvitePageOnce) {
  Open();
  vm_->Handle(page::kActionInvite, nullptr);
  // One millisecond short of the window, so the next invite is swallowed.
  Advance(299);
  vm_->Handle(page::kActionInvite, nullptr);
  auto invites = Pushes("orvane://page/premeeting/invite");
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites[0].stack, framework::kPageStackOwn);
  EXPECT_EQ(invites[0].value, (Variant{{"meeting_item", PageParams()},
                                       {"from_where", page::kWarmupMediaUri},
                                       {"show_invite", "copy_invite"},
                                       {"from_scheme", page::kWarmupMediaUri}}));
  // PopOther goes with the push, so the swallowed invite must not add a second one.
  EXPECT_EQ(host_.navigator().CallsOf("PopOther").size(), 1u);
  // The clock is now 600 ms after the first invite and 301 ms after the swallowed one, so the
  // third passes whether or not a swallowed invite restarts the window.
  Advance(301);
  vm_->Handle(page::kActionInvite, nullptr);
  EXPECT_EQ(Pushes("orvane://page/premeeting/invite").size(), 2u);
}

TEST_F(WarmupMediaViewModelTest, AuthorizationWhileReconnectingKeepsThePage) {
  Open();
  // Counting starts before the first step, and disposed_after is a running total, not a count for
  // each step.
  auto disposed = CountSets(page::kPropDisposeView);
  struct Step {
    int32_t state;
    int32_t auth_type;
    int disposed_after;
    int32_t stored;
  } steps[] = {
      {7, 0, 0, 7},  // reconnecting
      {2, 1, 0, 7},  // the reconnect's own authorization: ignored
      {5, 0, 0, 5},  // offline
      {2, 1, 1, 2},  // a real sign-in: the page goes
      {2, 2, 1, 2},  // a visitor's authorization does not dispose it
  };
  // State 2 straight after 7 is dropped and 7 stays stored. Once 5 has replaced it, the same state
  // 2 with type 1 is taken: 2 is stored and the total goes to 1. With type 2 in the last row the
  // total stays at 1.
  for (const auto& step : steps) {
    orvane::NotifyAuthorizeStateChanged(
        Variant{{"auth_state", step.state}, {"auth_type", step.auth_type}});
    EXPECT_EQ(*disposed, step.disposed_after) << step.state;
    EXPECT_EQ(vm_->auth_state(), step.stored) << step.state;
  }
  // A null argument ends in a log line instead of being read.
  vm_->OnAuthorizeStateUpdate(nullptr);
  EXPECT_TRUE(host_.log().Contains(1, "params is null"));
}

TEST_F(WarmupMediaViewModelTest, EnterMeetingWhileShowingPushesACopyAndLeavesWithItsCode) {
  // The answer must be scripted before the state fires, because it is merged into the page that is
  // pushed then.
  Host(fm::kWebinarWarmupModelId)
      .SetAnswerValue(warmup::Cmd::kQueryWarmupJoinInfo,
                      Variant{{"password", "pw"}, {"webinar_token", "tk"}});
  Open();
  auto disposed = CountSets(page::kPropDisposeView);
  FireState(static_cast<uint32_t>(page::WarmupState::kMeetingStarted));

  auto pushes = Pushes(kInMeetingUri);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
  // The pushed value is the page's parameters with these keys laid over them. The queried "pw"
  // replaces the password the page was opened with, and webinar_token is new.
  Variant expected = PageParams();
  expected.Set("join_from", 30);
  expected.Set("from_where", page::kWarmupMediaUri);
  expected.Set("join_from_join_view", false);
  expected.Set("password", "pw");
  expected.Set("webinar_token", "tk");
  EXPECT_EQ(pushes[0].value, expected);
  // The meeting's delegate slot is given up once the in-meeting page takes over.
  EXPECT_EQ(meeting_service_.DelegateOf(kMeetingId), nullptr);

  auto leave = Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kLeaveWarmup);
  ASSERT_EQ(leave.size(), 1u);
  // The flag says false because the in-meeting page follows, and accordingly no home page is
  // pushed below.
  EXPECT_EQ(leave[0].input, (Variant{{"meeting_id", kMeetingId},
                                     {"meeting_code", "123456789"},
                                     {"is_back_home_view", false}}));
  EXPECT_TRUE(Pushes("orvane://page/home").empty());
  EXPECT_EQ(*disposed, 1);
  // The join parameters stay whole for a reconnect's warm-up.
  EXPECT_EQ(vm_->join_params().GetString("meeting_code"), "123456789");
  // The quotes match the password as a written JSON value; the bare letters could also turn up
  // inside other text.
  EXPECT_FALSE(host_.log().Contains("\"pw\""));
}

TEST_F(WarmupMediaViewModelTest, EnterMeetingWithoutJoinInfoLeavesTheKeysOut) {
  Open();
  Variant off(false);
  // Turned off after Open, since attaching sets it to true. The null third argument means no
  // answer is wanted.
  WarmupModel()->SyncCall(Invoke::kInvokeSetWarmupShowing, &off, nullptr);
  FireState(1);
  auto pushes = Pushes(kInMeetingUri);
  ASSERT_EQ(pushes.size(), 1u);
  // With no answer to the query the page's own password must survive, not be overwritten by an
  // empty one.
  EXPECT_EQ(pushes[0].value.GetString("password"), "join-secret");
  EXPECT_FALSE(pushes[0].value.HasKey("webinar_token"));
  // Not showing any more: nothing is left.
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kLeaveWarmup), 0u);
}

TEST_F(WarmupMediaViewModelTest, LeaveButtonGoesHomeExceptForAGuestOfTheQuorEdition) {
  // The expected home is false only when quor and guest are both set: row three has a guest alone
  // and goes home, row four has both and does not. The saas flag bears on the pre-meeting call
  // further down.
  struct Case {
    bool quor;
    bool guest;
    bool saas;
    bool home;
  } cases[] = {
      {false, false, false, true},
      {true, false, false, true},
      {false, true, true, true},
      {true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "quor " << c.quor << " guest " << c.guest);
    orvanesdk::utils::version_util::SetQuorVersion(c.quor);
    orvanesdk::utils::version_util::SetSaasSdk(c.saas);
    orvane_common::utils::account::SetGuest(c.guest);
    // The host outlives the rows, so leftover records would be counted again in the next row's
    // size checks.
    host_.navigator().Clear();
    Host(fm::kWebinarWarmupModelId).ClearCalls();
    Host(fm::kHostModel513Id).ClearCalls();
    Host(fm::kPreMeetingModelId).ClearCalls();
    // A new view model for each row keeps the state left by the previous leave out of this one.
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    Open();
    auto disposed = CountSets(page::kPropDisposeView);
    vm_->Handle(page::kActionLeave, nullptr);

    auto leave = Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kLeaveWarmup);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].input.GetBool("is_back_home_view"), c.home);
    auto home = Pushes("orvane://page/home");
    ASSERT_EQ(home.size(), c.home ? 1u : 0u);
    if (c.home) {
      EXPECT_EQ(home[0].stack, framework::kPageStackWarmupToHome);
    }
    // This model hears of the leave in every row, even when no home page is pushed.
    EXPECT_EQ(Host(fm::kHostModel513Id).CallCount(fm::model_513::Cmd::kLeaveWarmupMedia), 1u);
    EXPECT_EQ(Host(fm::kPreMeetingModelId).CallCount(fm::pre_meeting::Cmd::kPreMeetingPageLeft),
              c.saas ? 1u : 0u);
    EXPECT_EQ(*disposed, 1);
    vm_->DetachView();
  }
}

TEST_F(WarmupMediaViewModelTest, DetachUndoesTheAttach) {
  // With this switch on before Open, the kickout check is off while the page is attached, and
  // detaching has to turn it on again.
  orvane_common::utils::join::SetDisasterRecoveryDialogEnabled(true);
  Open();
  EXPECT_FALSE(meeting_service_.kickout_check());
  vm_->DetachView();

  EXPECT_TRUE(meeting_service_.kickout_check());
  // With at, a missing release call fails the test by an exception instead of reading past the
  // end.
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kReleaseWarmup).at(0).input,
            (Variant{{"meeting_id", kMeetingId}}));
  EXPECT_EQ(meeting_service_.DelegateCount(), 0u);
  Variant showing;
  WarmupModel()->SyncCall(Invoke::kInvokeGetWarmupShowing, nullptr, &showing);
  EXPECT_EQ(showing, Variant(false));
  // The view model is detached but still alive, so its address still identifies its subscriptions.
  EXPECT_EQ(WarmupModel()->SubscriptionCount(vm_.get()), 0u);
  for (int32_t id :
       {fm::kWebinarWarmupModelId, fm::kMeetingSessionModelId, fm::kSdkLifecycleModelId,
        fm::kDownloadModelId, fm::kAuthModelId, fm::kInMeetingWindowModelId}) {
    EXPECT_EQ(fm::GetAppModuleModel(id)->SubscriptionCount(vm_.get()), 0u) << id;
  }
  EXPECT_FALSE(util::networkinfo::HasNetworkListener(vm_.get()));
  EXPECT_EQ(
      orvane::PackageUpgradeWindowInterruptHelper::ActiveInterrupts().count("WarmupMediaViewModel"),
      0u);
  auto video = Host(fm::kVideoModelId).CallsOf(fm::video::Cmd::kNotifyWarmupShowing);
  // Attaching already sent true, so the last call is the one that counts.
  EXPECT_EQ(video.back().input, (Variant{{"warmup_showing", false}}));
}

TEST_F(WarmupMediaViewModelTest, NetworkLossIsToldOnAttachAndOnChange) {
  // Set before Open, so that attaching finds the network gone and shows the toast itself, without
  // a change being reported.
  util::networkinfo::SetActiveNetworkInfo({false});
  Open();
  ASSERT_EQ(host_.presenter().toasts().size(), 1u);
  EXPECT_EQ(host_.presenter().toasts()[0].text, Loc(0xDF5B367F));
  EXPECT_EQ(host_.presenter().toasts()[0].duration_ms, 2000);

  // A reconnect while offline starts nothing.
  orvane::NotifyReconnectEvent(orvane::ReconnectEvent::kSuccess);
  // The one call comes from Open: being offline does not hold back the first warm-up, only the one
  // a reconnect would start.
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup), 1u);

  util::networkinfo::SetActiveNetworkInfo({true});
  orvane::NotifyReconnectEvent(orvane::ReconnectEvent::kSuccess);
  // Back online, the same event enters the warm-up again.
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup), 2u);
  EXPECT_NE(meeting_service_.DelegateOf(kMeetingId), nullptr);

  util::networkinfo::SetActiveNetworkInfo({false});
  // Going online added no toast: the first came from attaching, the second from this loss.
  EXPECT_EQ(host_.presenter().toasts().size(), 2u);
}

TEST_F(WarmupMediaViewModelTest, SmallActions) {
  Open();
  // Both relay events share this counter, so a zero below covers the two of them.
  int relayed = 0;
  WarmupModel()->Subscribe(join_meeting::warmup_media_model::Event::kEventWarmupBoolActionRelayed,
                           this, [&relayed](Variant*) { ++relayed; });
  WarmupModel()->Subscribe(join_meeting::warmup_media_model::Event::kEventWarmupPlaylistRelayed,
                           this, [&relayed](Variant*) { ++relayed; });
  vm_->Handle(page::kActionRelayPlaylist, nullptr);
  Variant text("yes");
  vm_->Handle(page::kActionRelayBool, &text);
  // Neither a missing playlist nor a text in place of a bool is passed on.
  EXPECT_EQ(relayed, 0);
  Variant flag(true);
  vm_->Handle(page::kActionRelayBool, &flag);
  EXPECT_EQ(relayed, 1);
  // The handlers refer to a local variable, so they must be gone before the test body returns.
  WarmupModel()->Unsubscribe(this);

  Variant code("123 456 789");
  vm_->Handle(page::kActionCopyMeetingCode, &code);
  // The code is copied as it was given, spaces included.
  EXPECT_EQ(*Prop(page::kPropClipboardText), Variant("123 456 789"));
  EXPECT_EQ(host_.presenter().toasts().back().text, Loc(0xC15535D6));
  // Anything but a text is refused with a log line.
  Variant number(5);
  vm_->Handle(page::kActionCopyMeetingCode, &number);
  EXPECT_TRUE(host_.log().Contains(1, "params is error."));

  vm_->Handle(page::kActionEnterFullScreen, nullptr);
  EXPECT_EQ(host_.presenter().toasts().back().text, Asset(0xFED2D6DA));
  vm_->Handle(page::kActionLoadError, nullptr);
  EXPECT_EQ(host_.analytics().Count("app_webinar_warmingpage_failtoast_null_null_explore"), 1u);
}

TEST_F(WarmupMediaViewModelTest, ReportsCarryTheMaterialsAndNeedAnAttach) {
  vm_->DetachView();  // never attached
  // A duration needs an attach to start from, so this detach reports none.
  EXPECT_EQ(host_.analytics().Count("app_webinar_warmingpage_null_null_null_duration"), 0u);

  Open();
  // The raw values are not reported as they come: role 7 turns into "1", and materials type 0 with
  // music 1 turns into "2".
  Fire681(warmup::Event::kWarmupMediaInfoChanged,
          Variant{{"warmup_materials_type", 0}, {"role_type", 7}, {"play_music", 1}});
  // These 1500 ms up to the detach are the duration expected in the report.
  Advance(1500);
  vm_->DetachView();
  const auto& events = host_.analytics().events();
  // Other events are recorded as well, so the report is looked up by name, not by position.
  auto it = std::find_if(events.begin(), events.end(), [](const auto& e) {
    return e.name == "app_webinar_warmingpage_null_null_null_duration";
  });
  ASSERT_NE(it, events.end());
  EXPECT_EQ(it->properties.at("role"), "1");
  EXPECT_EQ(it->properties.at("warmingtype_view"), "2");
  EXPECT_EQ(it->properties.at("warmingtype_upload_duration"), "1500");
}

}  // namespace
}  // namespace warmup_view_model_test
