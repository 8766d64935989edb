/*
 * Checks what attaching and detaching the waiting room view model does to its subscriptions and
 * properties, and what remains when the provider, a model or a single answer is missing. The
 * attach tests script the host first, since attaching is when the view model subscribes and
 * queries, and then count subscriptions on the models as well as in the view model. Further tests
 * cover building by type id, the order and view handles of contributed items, the meeting id, and
 * the loading state during a reconnection.
 */
#include "module/join_meeting/viewmodel/waiting_room_view_model_fixture.h"

#include "framework/variant_helpers.h"
#include "model/join_meeting_model.h"
#include "runtime/join_meeting_view_model_builder.h"

namespace waiting_room_test {
namespace {

using LifeCycleTest = WaitingRoomTest;

// The models the waiting room subscribes to, with how many subscriptions each gets.
struct ModelSubscriptions {
  int32_t model_id;
  size_t count;
};
// These add up to 4 + 12 + 1 + 3 + 1 = 21. The twenty-second subscription is on the module's own
// model, which is checked separately through OwnModel.
constexpr ModelSubscriptions kSubscribedModels[] = {
    {fm::kUserModelId, 4},       {fm::kMeetingSessionModelId, 12}, {fm::kMeetingSettingModelId, 1},
    {fm::kChatModelId, 3},       {fm::kWebViewModelId, 1},
};

// This model belongs to the module runtime's provider and is not looked up with GetAppModuleModel.
// It relies on SetUp having created the runtime.
std::shared_ptr<framework::Model> OwnModel() {
  return join_meeting::GetJoinMeetingModuleRuntime()->GetModelProvider()->ModelOf(
      join_meeting::kJoinMeetingModelId);
}

// The subscriber id is made from the view model's address, so this counts the entries a model
// holds for this one instance, independently of the view model's own counter.
size_t SubscriptionsOf(const framework::Model& model, const WaitingRoomProbe& vm) {
  return model.SubscriptionCount(static_cast<framework::SubscriberId>(&vm));
}

TEST_F(LifeCycleTest, TheFactoryBuildsTheWaitingRoomForItsTypeId) {
  auto view_model = join_meeting::JoinMeetingViewModelBuilder::Build(0x30C62FFF);
  // The cast checks the concrete class; a non-null result alone would also fit another view model.
  ASSERT_NE(std::dynamic_pointer_cast<join_meeting::WaitingRoomViewModel>(view_model), nullptr);
  EXPECT_EQ(view_model->GetType(), 0x30C62FFF);
  EXPECT_EQ(vm_->contributes_id(), "contributes:waiting_room.container");
}

TEST_F(LifeCycleTest, AttachSubscribesAllTwentyTwoAndDetachRemovesThem) {
  ScriptWaitingMeeting();
  Attach();
  EXPECT_EQ(vm_->subscription_count(), 22u);
  for (const auto& expected : kSubscribedModels) {
    auto model = fm::GetAppModuleModel(expected.model_id);
    EXPECT_EQ(SubscriptionsOf(*model, *vm_), expected.count) << expected.model_id;
  }
  EXPECT_EQ(SubscriptionsOf(*OwnModel(), *vm_), 1u);
  EXPECT_GT(vm_->RecordedSubscriptionCount(), 0u);

  // Both sides must drop to zero. An entry left on a model would still carry the address of a view
  // model that is about to be destroyed.
  vm_->DetachView();
  EXPECT_EQ(vm_->subscription_count(), 0u);
  for (const auto& expected : kSubscribedModels) {
    EXPECT_EQ(SubscriptionsOf(*fm::GetAppModuleModel(expected.model_id), *vm_), 0u)
        << expected.model_id;
  }
  EXPECT_EQ(SubscriptionsOf(*OwnModel(), *vm_), 0u);
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
}

TEST_F(LifeCycleTest, ASecondAttachDoesNotDoubleTheHandlers) {
  ScriptWaitingMeeting();
  Attach();
  Attach();
  // Handlers registered a second time would show up as 44 in total and 24 on the session model.
  EXPECT_EQ(vm_->subscription_count(), 22u);
  EXPECT_EQ(SubscriptionsOf(*fm::GetAppModuleModel(fm::kMeetingSessionModelId), *vm_), 12u);
}

TEST_F(LifeCycleTest, WithoutTheHostsModelProviderNothingIsSubscribedOrPublished) {
  ScriptWaitingMeeting();
  // Must be off before Attach, because the subscriptions are made there. TearDown turns it on
  // again.
  fm::SetAppRuntimeAvailable(false);
  Attach();
  EXPECT_EQ(vm_->subscription_count(), 0u);
  for (int32_t prop : {wr::kPropTitles, wr::kPropVisibility, wr::kPropWaitingWording,
                       wr::kPropLoading, wr::kPropHostKey, wr::kPropNicknameInfo,
                       wr::kPropContents, wr::kPropAudioVideo}) {
    // Prop, not PropOrNull, because nullptr is what tells a property that was not published from
    // one with an empty value.
    EXPECT_EQ(Prop(prop), nullptr) << prop;
  }
}

TEST_F(LifeCycleTest, MissingModelsSkipOnlyTheirOwnGroupAndDetachStillClearsTheRest) {
  ScriptWaitingMeeting();
  host_.RemoveModel(fm::kChatModelId);
  host_.RemoveModel(fm::kUserModelId);
  Attach();
  // The user model's 4 and the chat model's 3 drop out, which leaves 15. The published titles show
  // that attaching went on past the missing groups.
  EXPECT_EQ(vm_->subscription_count(), 22u - 4u - 3u);
  ASSERT_NE(Prop(wr::kPropTitles), nullptr);

  // The models come back before the detach: nothing of this view model is on them.
  Host(fm::kChatModelId);
  // The loop below dereferences every model in the table, so both must exist again by then.
  Host(fm::kUserModelId);
  vm_->DetachView();
  for (const auto& expected : kSubscribedModels) {
    EXPECT_EQ(SubscriptionsOf(*fm::GetAppModuleModel(expected.model_id), *vm_), 0u);
  }
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
}

TEST_F(LifeCycleTest, AFailingWaitingRoomInfoGivesNeitherContentsNorDefaults) {
  ScriptWaitingMeeting();
  // The false makes the query itself fail, which is not the same as a successful answer with an
  // empty value.
  Session().SetAnswerValue(session::Cmd::kQueryWaitingRoomInfo, Variant(), false);
  Session().SetAnswerValue(session::Cmd::kShouldUseDefaultSettingsWhenJoined,
                           Variant{{"result", true}});
  Attach();
  EXPECT_EQ(Prop(wr::kPropContents), nullptr);
  // The host would have answered true, so a count of zero shows that the question was not even
  // asked, and hence no defaults were sent as join parameters.
  EXPECT_EQ(Session().CallCount(session::Cmd::kShouldUseDefaultSettingsWhenJoined), 0u);
  EXPECT_EQ(Session().CallCount(session::Cmd::kUpdateJoinParams), 0u);
  for (int32_t prop : {wr::kPropWaitingWording, wr::kPropTitles, wr::kPropVisibility,
                       wr::kPropHostKey, wr::kPropNicknameInfo}) {
    EXPECT_NE(Prop(prop), nullptr) << prop;
  }
  EXPECT_EQ(PropOrNull(wr::kPropLoading), (Variant{{"show", false}, {"text", ""}}));
}

TEST_F(LifeCycleTest, AttachPublishesTheMeetingsInformation) {
  ScriptWaitingMeeting();
  Attach();
  EXPECT_EQ(PropOrNull(wr::kPropContents).GetString("content_theme"), "Weekly");
  EXPECT_EQ(PropOrNull(wr::kPropTitles).GetString("title_theme"), Asset(0x7DDE6B9E));
  EXPECT_EQ(PropOrNull(wr::kPropNicknameInfo).GetString(wr::kKeyNickname), "Alice");
  EXPECT_TRUE(PropOrNull(wr::kPropVisibility).GetBool("visible_of_start_time"));
}

TEST_F(LifeCycleTest, TheAdvertisementContainerComesFirst) {
  // The registry is shared by the whole process; emptying it makes the items registered here the
  // complete list.
  framework::extension::ClearContributions();
  for (const char* id : {"extension:other.one", "extension:advertisements.wait_room",
                         "extension:other.two"}) {
    framework::extension::RegisterContribution("contributes:waiting_room.container", id);
  }
  // Belongs to another contribution point: four items are registered, but only three may be
  // delivered.
  framework::extension::RegisterContribution("contributes:elsewhere", "extension:not.here");
  Variant delivered;
  // Set before Attach, which is when the items are delivered.
  vm_->SetContributesObserver([&delivered](const Variant& items) { delivered = items; });
  ScriptWaitingMeeting();
  Attach();
  ASSERT_EQ(delivered.Size(), 3u);
  // The advertisement was registered second and still comes first, while the other two keep their
  // order of registration.
  EXPECT_EQ(delivered.At(0).GetString("extension_id"), "extension:advertisements.wait_room");
  EXPECT_EQ(delivered.At(1).GetString("extension_id"), "extension:other.one");
  EXPECT_EQ(delivered.At(2).GetString("extension_id"), "extension:other.two");
  EXPECT_TRUE(delivered.At(0).GetBool("visible"));
  // An item without a view has no handle that resolves.
  EXPECT_EQ(vm_->ResolveItemView(delivered.At(0).GetUint64("view")), nullptr);
  // Detaching here, while the local the observer refers to still exists, also means that TearDown
  // finds nothing to detach after it is gone.
  vm_->DetachView();
  EXPECT_TRUE(vm_->contributes_data_source().Empty());
}

TEST_F(LifeCycleTest, ItemViewsResolveOnlyThroughTheirHandles) {
  framework::extension::ClearContributions();
  // Does nothing on purpose: only the identity of the object is compared.
  struct Observer : framework::IStatefulObserver {
    void OnViewStatefulChanged(int32_t, const Variant*) override {}
  };
  auto view = std::make_shared<Observer>();
  framework::extension::RegisterContribution(
      "contributes:waiting_room.container", "extension:advertisements.wait_room",
      [view](const Variant*) { return view; });
  ScriptWaitingMeeting();
  Attach();
  uint64_t handle = vm_->contributes_data_source().At(0).GetUint64("view");
  EXPECT_EQ(vm_->ResolveItemView(handle), view);
  // Only one item is registered, so the next number belongs to nothing. The raw address must not
  // resolve either: a handle is looked up, not converted back into a pointer.
  EXPECT_EQ(vm_->ResolveItemView(handle + 1), nullptr);
  EXPECT_EQ(vm_->ResolveItemView(reinterpret_cast<uintptr_t>(view.get())), nullptr);
}

TEST_F(LifeCycleTest, MeetingIdIsZeroWhenItCannotBeRead) {
  // No meeting id has been scripted yet, so this covers the unanswered query; the last check
  // covers a missing session model.
  EXPECT_EQ(vm_->GetMeetingId(), "0");
  Session().SetAnswerValue(session::Cmd::kQueryMeetingId, Variant{{"meeting_id", uint64_t{42}}});
  EXPECT_EQ(vm_->GetMeetingId(), "42");
  host_.RemoveModel(fm::kMeetingSessionModelId);
  EXPECT_EQ(vm_->GetMeetingId(), "0");
}

TEST_F(LifeCycleTest, ReconnectionShowsTheLoadingUntilItSucceedsInTheWaitingRoom) {
  ScriptWaitingMeeting();
  Attach();
  using orvane::ReconnectEvent;
  for (ReconnectEvent event : {ReconnectEvent::kFailed, ReconnectEvent::kReconnecting,
                               ReconnectEvent::kNetworkBreakup}) {
    // Hidden again before each event; otherwise the second and third event would pass on the state
    // left by the first.
    vm_->ShowLoading(false, "");
    orvane::NotifyReconnectEvent(event);
    EXPECT_EQ(PropOrNull(wr::kPropLoading), (Variant{{"show", true}, {"text", Loc(0xFA53CBAF)}}));
  }
  // Success alone does not end the loading, as the room mode decides: with 2 it stays, with 1 it
  // goes. The mode is therefore scripted before each event.
  SetRoomMode(2);
  orvane::NotifyReconnectEvent(ReconnectEvent::kSuccess);
  EXPECT_TRUE(PropOrNull(wr::kPropLoading).GetBool("show"));
  SetRoomMode(1);
  orvane::NotifyReconnectEvent(ReconnectEvent::kSuccess);
  EXPECT_FALSE(PropOrNull(wr::kPropLoading).GetBool("show"));
}

}  // namespace
}  // namespace waiting_room_test
