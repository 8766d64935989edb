/*
 * Exercises WarmupMediaModel from both sides: commands coming in through SyncCall, and callbacks
 * coming from the meeting and configuration services. Commands take effect at once, while service
 * callbacks are posted and reach subscribers or the address store only when ProcessEvents runs,
 * which is why many checks come in pairs around that call. The last tests cover callbacks from
 * another thread and callbacks still queued when the model is destroyed.
 */
#include "module/join_meeting/model/warmup_media_model_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace warmup_media_model_test {
namespace {

TEST_F(WarmupMediaModelTest, InvokesRelayTheirInputAndRefuseUnknownNumbers) {
  MakeModel();
  const Variant playlist = Variant::MakeArray();
  // Pairs each relay command with the event it must fire; the payload has to equal the input,
  // whether bool, map or array.
  struct Case {
    int32_t cmd;
    Variant input;
    int32_t event;
  } cases[] = {
      {Invoke::kInvokeNotifyFullShowState, Variant(true), Event::kEventFullShowStateUpdate},
      {Invoke::kInvokeRelayWarmupBoolAction, Variant(false), Event::kEventWarmupBoolActionRelayed},
      {Invoke::kInvokeRelayWarmupNotice, Variant{{"notice", "x"}},
       Event::kEventWarmupNoticeRelayed},
      {Invoke::kInvokeRelayWarmupPlaylist, playlist, Event::kEventWarmupPlaylistRelayed},
  };
  for (const auto& c : cases) {
    deliveries_.clear();
    EXPECT_TRUE(Call(c.cmd, &c.input)) << c.cmd;
    ASSERT_EQ(deliveries_.size(), 1u) << c.cmd;
    EXPECT_EQ(deliveries_[0].event, c.event);
    EXPECT_EQ(deliveries_[0].payload, c.input);
  }
  deliveries_.clear();
  // An unknown command must answer false, leave the output null and fire nothing.
  for (int32_t unknown : {1, 0, 12345, -1}) {
    Variant out;
    EXPECT_FALSE(Call(unknown, nullptr, &out)) << unknown;
    EXPECT_TRUE(out.IsNull());
  }
  EXPECT_TRUE(deliveries_.empty());
}

TEST_F(WarmupMediaModelTest, ShowingFlagIsKeptAndToldToTheHost) {
  MakeModel();
  Variant out;
  // Read before any set, so this pins the starting value to false.
  ASSERT_TRUE(Call(Invoke::kInvokeGetWarmupShowing, nullptr, &out));
  EXPECT_EQ(out, Variant(false));

  Variant on(true);
  EXPECT_TRUE(Call(Invoke::kInvokeSetWarmupShowing, &on));
  ASSERT_TRUE(Call(Invoke::kInvokeGetWarmupShowing, nullptr, &out));
  EXPECT_EQ(out, Variant(true));
  // The flag is held by the model and also passed on to a host model, so both have to be checked.
  auto calls =
      host_.model(fm::kHostModel1000069Id).CallsOf(fm::model_1000069::Cmd::kSetWarmupShowing);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].input, Variant(true));

  Variant off(false);
  EXPECT_TRUE(Call(Invoke::kInvokeSetWarmupShowing, &off));
  ASSERT_TRUE(Call(Invoke::kInvokeGetWarmupShowing, nullptr, &out));
  EXPECT_EQ(out, Variant(false));
  // Recorded calls accumulate, so the second notification is at index 1.
  calls = host_.model(fm::kHostModel1000069Id).CallsOf(fm::model_1000069::Cmd::kSetWarmupShowing);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].input, Variant(false));
}

TEST_F(WarmupMediaModelTest, KickoutCheckNeedsABoolAServiceAndAController) {
  MakeModel();
  // Each of the first three rows breaks one condition and must be refused with its own log text.
  // The last row passes false on purpose: false is a valid value to forward, not a sign of a bad
  // parameter.
  struct Case {
    const char* name;
    Variant input;
    bool service;
    bool controller;
    bool answer;
    const char* log;
  } cases[] = {
      {"integer 1", Variant(1), true, true, false, "params is invalid"},
      {"no service", Variant(true), false, true, false, "meeting service is null"},
      {"no controller", Variant(true), true, false, false, "user controller is null"},
      {"bool", Variant(false), true, true, true, nullptr},
  };
  for (const auto& c : cases) {
    host_.log().Clear();
    // Set again on each round, so the row without a service doesn't affect the one after it.
    orvanesdk::utils::service::SetMeetingService(c.service ? &meeting_service_ : nullptr);
    meeting_service_.set_has_user_controller(c.controller);
    // The counter runs across all rows, so each row compares against its own starting point.
    const int calls_before = meeting_service_.kickout_check_calls();
    EXPECT_EQ(Call(Invoke::kInvokeSetKickoutCheckMeetingId, &c.input), c.answer) << c.name;
    if (c.log) {
      EXPECT_TRUE(host_.log().Contains(1, c.log)) << c.name;
      EXPECT_EQ(meeting_service_.kickout_check_calls(), calls_before) << c.name;
    } else {
      EXPECT_EQ(meeting_service_.kickout_check_calls(), calls_before + 1);
      EXPECT_FALSE(meeting_service_.kickout_check());
    }
  }
  // A null input is refused as well, here with service and controller both available.
  EXPECT_FALSE(Call(Invoke::kInvokeSetKickoutCheckMeetingId, nullptr));
}

TEST_F(WarmupMediaModelTest, DelegateRegistrationsAreRememberedAndRemovedOnUnInit) {
  MakeModel();
  SetDelegate(11);
  SetDelegate(22);
  // The service holds the model's own address as delegate, so registrations have to be gone before
  // the model is destroyed.
  EXPECT_EQ(meeting_service_.DelegateOf(11), model_.get());
  Variant remove{{"meeting_id", uint64_t{11}}};
  EXPECT_TRUE(Call(Invoke::kInvokeRemoveWarmupMediaDelegate, &remove));
  EXPECT_EQ(meeting_service_.DelegateOf(11), nullptr);
  EXPECT_EQ(model_->delegate_meetings(), std::set<uint64_t>{22});

  // Meeting 11 was removed by hand, leaving 22 for UnInit to remove; the configuration listener
  // must go with it.
  model_->UnInit();
  EXPECT_EQ(meeting_service_.DelegateCount(), 0u);
  EXPECT_TRUE(model_->delegate_meetings().empty());
  EXPECT_EQ(configure_service_.ListenerCount(WarmupMediaModel::kWebUrlInfoKey), 0u);
  model_.reset();

  // Without a meeting service nothing is called, and both still answer true.
  orvanesdk::utils::service::SetMeetingService(nullptr);
  MakeModel();
  SetDelegate(33);
  EXPECT_TRUE(Call(Invoke::kInvokeRemoveWarmupMediaDelegate, &remove));
  // Meeting 33 was accepted but not remembered, since there was no service to register it with.
  // The removal of 11, never set on this model, still answered true.
  EXPECT_TRUE(model_->delegate_meetings().empty());
}

TEST_F(WarmupMediaModelTest, TimeoutTextsAndLeaveReason) {
  MakeModel();
  SetDelegate(7);
  // Rows at both edges of the range: 5024 to 5026 share one text, while 5023 and 5027 fall through
  // to the text the platform supplied. 5002 has a text of its own, and the leave reason is 100
  // whatever the result.
  struct Case {
    int result;
    std::string expected;
  } cases[] = {
      {5002, RecordingPresenter::LocalizedText(WarmupMediaModel::kTextRoomTimeout5002)},
      {5023, "platform text"},
      {5024, RecordingPresenter::LocalizedText(WarmupMediaModel::kTextRoomTimeout5024To5026)},
      {5025, RecordingPresenter::LocalizedText(WarmupMediaModel::kTextRoomTimeout5024To5026)},
      {5026, RecordingPresenter::LocalizedText(WarmupMediaModel::kTextRoomTimeout5024To5026)},
      {5027, "platform text"},
  };
  for (const auto& c : cases) {
    deliveries_.clear();
    ASSERT_TRUE(meeting_service_.FireWarmupMediaTimeout(7, c.result, "platform text"));
    EXPECT_TRUE(deliveries_.empty()) << "delivered before the UI thread's turn";
    // The callback merely posts; the event is delivered during this call.
    ScriptedHost::ProcessEvents();
    ASSERT_EQ(deliveries_.size(), 1u) << c.result;
    EXPECT_EQ(deliveries_[0].event, Event::kEventWarmupMediaTimeout);
    EXPECT_EQ(deliveries_[0].payload,
              (Variant{{"result", c.result}, {"error_msg", c.expected}, {"leave_reason", 100}}))
        << c.result;
  }
  deliveries_.clear();
  // A null message from the platform must arrive as an empty string.
  ASSERT_TRUE(meeting_service_.FireWarmupMediaTimeout(7, 1, nullptr));
  ScriptedHost::ProcessEvents();
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].payload.GetString("error_msg"), "");
}

TEST_F(WarmupMediaModelTest, ConfigurationOfThePageAddress) {
  // Nothing is configured yet and SetUp reset the store, so this is the built-in address.
  const std::string default_url = join_meeting::GetWarmupMediaUrl();
  EXPECT_TRUE(default_url.starts_with("https://"));
  EXPECT_TRUE(default_url.ends_with("/v2/warmup-video"));

  // Set before the model is made, so the address is picked up during Init without any change
  // notice.
  configure_service_.SetValue("web_url_info", R"({"warmup_media_url":"https://a.example/w"})");
  MakeModel();
  EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), "https://a.example/w");
  EXPECT_EQ(configure_service_.ListenerCount("web_url_info"), 1u);

  // The rows run in order on one model, and each expects the address left by the last row that
  // applied. State 2 moves it to b.example/2, state 4 to b.example/4, and the rest must leave it
  // there. The key web_url_info2 starts with the watched key, so a prefix comparison would fail
  // that row.
  struct Case {
    const char* name;
    const char* key;
    // The row with the javascript address uses the raw string delimiter j, because its text
    // contains a closing parenthesis followed by a quote, which would end a plain raw string
    // early.
    std::string value;
    int state;
    std::string expected_url;
    const char* log;
  } cases[] = {
      {"state 1 only logs", "web_url_info", R"({"warmup_media_url":"https://b.example/1"})", 1,
       "https://a.example/w", nullptr},
      {"state 3 only logs", "web_url_info", R"({"warmup_media_url":"https://b.example/3"})", 3,
       "https://a.example/w", nullptr},
      {"state 2 applies", "web_url_info", R"({"warmup_media_url":"https://b.example/2"})", 2,
       "https://b.example/2", nullptr},
      {"state 4 applies", "web_url_info", R"({"warmup_media_url":"https://b.example/4"})", 4,
       "https://b.example/4", nullptr},
      {"other key", "web_url_info2", R"({"warmup_media_url":"https://c.example/"})", 2,
       "https://b.example/4", nullptr},
      {"not a string", "web_url_info", R"({"warmup_media_url":5})", 2, "https://b.example/4",
       "warmup_media_url is invalid"},
      {"not json", "web_url_info", "{oops", 2, "https://b.example/4", "parse json failed: {oops"},
      {"invalid address", "web_url_info", R"j({"warmup_media_url":"javascript:alert(1)"})j", 2,
       "https://b.example/4", "warmup media url is invalid: url =javascript:alert(1)"},
  };
  for (const auto& c : cases) {
    host_.log().Clear();
    int state = c.state;
    model_->OnConfigureChange(c.key, c.value.c_str(), 0, state);
    ScriptedHost::ProcessEvents();
    EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), c.expected_url) << c.name;
    // The key is logged for ignored and rejected changes too.
    EXPECT_TRUE(host_.log().Contains(6, std::string("id:") + c.key)) << c.name;
    if (c.log) {
      EXPECT_TRUE(host_.log().Contains(c.log)) << c.name;
    }
  }
  int state = 2;
  // Both pointers may be null; they are logged as the word nullptr instead of being read.
  model_->OnConfigureChange(nullptr, nullptr, 0, state);
  ScriptedHost::ProcessEvents();
  EXPECT_TRUE(host_.log().Contains("id:nullptr,configure:nullptr,state:2"));
}

TEST_F(WarmupMediaModelTest, WithoutConfigurationServiceNothingIsReadOrWatched) {
  // The scripted service has a usable address, but it isn't installed, so the default must stay
  // and no listener may be added.
  orvanesdk::SetConfigureService(nullptr);
  configure_service_.SetValue("web_url_info", R"({"warmup_media_url":"https://a.example/w"})");
  MakeModel();
  EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), WarmupMediaUrlStore::DefaultUrl());
  EXPECT_EQ(configure_service_.ListenerCount("web_url_info"), 0u);
}

TEST_F(WarmupMediaModelTest, PlatformThreadCallsReachSubscribersAndStoreOnTheUiThread) {
  MakeModel();
  SetDelegate(5);
  std::thread platform([this] {
    meeting_service_.FireWarmupMediaTimeout(5, 5002, "x");
    // Goes through the listener registered during Init instead of calling the model directly,
    // which covers the registration as well.
    configure_service_.NotifyChange("web_url_info", R"({"warmup_media_url":"https://t.example/"})",
                                    2);
  });
  // Once the thread has ended both callbacks have returned, so the empty results below show that
  // they only posted work and ran nothing on the platform thread.
  platform.join();
  EXPECT_TRUE(deliveries_.empty());
  EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), WarmupMediaUrlStore::DefaultUrl());

  ScriptedHost::ProcessEvents();
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].thread, std::this_thread::get_id());
  EXPECT_EQ(deliveries_[0].payload.GetInt32("result"), 5002);
  EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), "https://t.example/");
}

TEST_F(WarmupMediaModelTest, CallsPostedBeforeTheModelWentAwayDoNothing) {
  MakeModel();
  SetDelegate(5);
  // This timeout and the configuration change below are both queued while the model is alive, then
  // processed after it is gone. Neither may touch the destroyed model, and the late address must
  // not reach the store, which would otherwise differ from the default.
  meeting_service_.FireWarmupMediaTimeout(5, 1, "late");
  int state = 2;
  model_->OnConfigureChange("web_url_info", R"({"warmup_media_url":"https://late.example/"})", 0,
                            state);
  model_->UnInit();
  model_.reset();
  ScriptedHost::ProcessEvents();
  EXPECT_TRUE(deliveries_.empty());
  EXPECT_EQ(join_meeting::GetWarmupMediaUrl(), WarmupMediaUrlStore::DefaultUrl());
}

}  // namespace
}  // namespace warmup_media_model_test
