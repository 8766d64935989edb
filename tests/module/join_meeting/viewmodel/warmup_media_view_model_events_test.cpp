/*
 * Drives the warm-up view model through events from its host models, the meeting service and the
 * warm-up model, then checks the alerts, navigation, page props and host commands that follow.
 * Tests share one path: open the page, fire an event, read what the scripted host recorded. Time
 * moves through Advance(), so countdown tests run without waiting. Table tests build a fresh view
 * model per row and detach it at the end of the row, because countdown and address state live in
 * the view model. The download tests add a real temporary folder, since deleting files on detach
 * is part of what they check.
 */
#include <QUrl>
#include <QUrlQuery>

#include <filesystem>
#include <fstream>

#include "module/join_meeting/viewmodel/warmup_media_view_model_fixture.h"
#include "orvanesdk/storage_cache.h"

namespace warmup_view_model_test {
namespace {

// The two titles are compared as asset texts through Asset(), the button label as a localized text
// through CountdownText(). A change of lookup kind therefore fails the tests even when the id
// stays the same.
constexpr uint32_t kDissolvedTitle = 4124068149u;
constexpr uint32_t kKickedOutTitle = 2394229427u;
constexpr uint32_t kCountdownButton = 2220577802u;

// Formatted() appends each argument as "|name=value", so CountdownText(5) is the text of the id
// followed by "|time_count=5".
std::string CountdownText(int seconds) {
  return Formatted(framework::TextKind::kLocalized, kCountdownButton,
                   {{"time_count", std::to_string(seconds)}});
}

// Starting from MakeArray() keeps an empty argument list an array; a default Variant would be
// null.
Variant List(std::initializer_list<const char*> items) {
  Variant list = Variant::MakeArray();
  for (const char* item : items) list.Append(item);
  return list;
}

class WarmupMediaEventsTest : public WarmupMediaViewModelTest {
 protected:
  // The result is a null pointer when no alert was shown, so tests assert on it before they read
  // its options.
  const testing_support::ShownAlert* LastAlert() { return host_.presenter().LastAlert(); }
  // Counts alerts that are still open, which lets a test tell a closed alert from one that was
  // shown earlier.
  size_t OpenAlertCount() { return host_.presenter().OpenAlerts().size(); }
};

// State 1 enters the meeting, 2 and 3 start the countdown with the dissolved title, 4 starts it
// with the kicked-out title, and the remaining states do nothing. The rows with kMeetingId + 1
// send states 1 and 2 for another meeting and expect no reaction, so the meeting id has to be
// compared before the state is acted on.
TEST_F(WarmupMediaEventsTest, WarmupStateTable) {
  struct Case {
    uint32_t state;
    uint64_t meeting_id;
    bool enters;
    uint32_t countdown_title;  // 0: none
  } cases[] = {
      {0, kMeetingId, false, 0},
      {1, kMeetingId + 1, false, 0},
      {2, kMeetingId + 1, false, 0},
      {1, kMeetingId, true, 0},
      {2, kMeetingId, false, kDissolvedTitle},
      {3, kMeetingId, false, kDissolvedTitle},
      {4, kMeetingId, false, kKickedOutTitle},
      {5, kMeetingId, false, 0},
      {100, kMeetingId, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " meeting " << c.meeting_id);
    // A new view model keeps the countdown of one row out of the next. The recordings are cleared
    // before Open() so that pushes and alerts found below belong to this row.
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    host_.navigator().Clear();
    host_.presenter().Clear();
    Open();
    FireState(c.state, c.meeting_id);
    EXPECT_EQ(Pushes(kInMeetingUri).size(), c.enters ? 1u : 0u);
    if (c.countdown_title) {
      // A failed ASSERT leaves the whole test, so the rows after it do not run; TearDown() then
      // detaches the view that is still attached.
      ASSERT_NE(LastAlert(), nullptr);
      EXPECT_EQ(LastAlert()->options.title, Asset(c.countdown_title));
      EXPECT_EQ(LastAlert()->options.content, "");
      EXPECT_TRUE(vm_->countdown_running());
    } else {
      EXPECT_EQ(LastAlert(), nullptr);
    }
    // Detached here because the next row replaces vm_, and TearDown() reaches just the last view
    // model stored there.
    vm_->DetachView();
  }
}

// The code counts only beside a non-zero result: code 1 enters with result 9 but not with result
// 0. Code 0 is silent, codes 1 to 4 act like the states of the same number, and code 5 or a
// missing code leads to the failure alert.
TEST_F(WarmupMediaEventsTest, EnterWarmupCompleteCodeTable) {
  struct Case {
    Variant payload;
    bool enters;
    uint32_t countdown_title;
    // Looked at only when countdown_title is 0, because a row expects one kind of alert at most.
    bool fail_alert;
  } cases[] = {
      {Variant{{"result", 0}, {"code", 1}}, false, 0, false},
      {Variant{{"result", 9}, {"code", 0}}, false, 0, false},
      {Variant{{"result", 9}, {"code", 1}}, true, 0, false},
      {Variant{{"result", 9}, {"code", 2}}, false, kDissolvedTitle, false},
      {Variant{{"result", 9}, {"code", 3}}, false, kDissolvedTitle, false},
      {Variant{{"result", 9}, {"code", 4}}, false, kKickedOutTitle, false},
      {Variant{{"result", 9}, {"code", 5}}, false, 0, true},
      {Variant{{"result", 9}}, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload.ToLogString());
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    host_.navigator().Clear();
    host_.presenter().Clear();
    Open();
    Fire681(warmup::Event::kEnterWarmupComplete, c.payload);
    EXPECT_EQ(Pushes(kInMeetingUri).size(), c.enters ? 1u : 0u);
    if (c.countdown_title) {
      ASSERT_NE(LastAlert(), nullptr);
      EXPECT_EQ(LastAlert()->options.title, Asset(c.countdown_title));
    } else if (c.fail_alert) {
      ASSERT_NE(LastAlert(), nullptr);
      // The same id is expected as an asset text here and as a localized text in the time-out
      // test. The two alerts look alike but take their title from different sources.
      EXPECT_EQ(LastAlert()->options.title, Asset(3278258809u));
      // The result of the event is passed on as text, so the expected content ends in "|result=9".
      EXPECT_EQ(LastAlert()->options.content,
                Formatted(framework::TextKind::kAsset, 4211612180u, {{"result", "9"}}));
      EXPECT_EQ(LastAlert()->options.positive_text, Loc(1474491271u));
      EXPECT_TRUE(LastAlert()->options.top_most);
    } else {
      EXPECT_EQ(LastAlert(), nullptr);
    }
    vm_->DetachView();
  }
}

// The label starts at 5 and each second rewrites it: 4, 3, 2, 1. The fifth second closes the
// alert, pushes home and disposes the view, so the label does not reach 0.
TEST_F(WarmupMediaEventsTest, CountdownReadsFiveToOneThenGoesHome) {
  Open();
  // Bound after Open(), so notifications sent while the page opens are not in the count.
  auto disposed = CountSets(page::kPropDisposeView);
  FireState(2);
  ASSERT_NE(LastAlert(), nullptr);
  EXPECT_EQ(LastAlert()->options.positive_text, CountdownText(5));
  EXPECT_EQ(LastAlert()->options.type, 2);
  EXPECT_FALSE(LastAlert()->options.auto_dismiss);
  for (int remaining = 4; remaining >= 1; --remaining) {
    Advance(1000);
    // back() on an empty list is undefined, hence the fatal check first.
    ASSERT_FALSE(host_.presenter().alert_updates().empty());
    EXPECT_EQ(host_.presenter().alert_updates().back(),
              (Variant{{"positive", CountdownText(remaining)}}));
    EXPECT_TRUE(Pushes("orvane://page/home").empty());
  }
  Advance(1000);
  EXPECT_EQ(OpenAlertCount(), 0u);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
  EXPECT_EQ(*disposed, 1);
  EXPECT_FALSE(vm_->countdown_running());
  EXPECT_EQ(vm_->countdown_ticks(), 0);
  // Five more seconds would bring out a timer that kept running after the end; the number of
  // pushes has to stay at one.
  Advance(5000);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
}

// Pressing the button after two seconds takes the same way home as running out, with three seconds
// left on the label. Both the running flag and the tick count must be back at rest afterwards.
TEST_F(WarmupMediaEventsTest, CountdownClickLeavesAtOnce) {
  Open();
  FireState(4);
  Advance(2000);
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
  EXPECT_FALSE(vm_->countdown_running());
  EXPECT_EQ(vm_->countdown_ticks(), 0);
  // Seven seconds have now passed since the alert, two more than the countdown lasts. A timer that
  // survived the click would have pushed home a second time.
  Advance(5000);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
}

// The first alert comes at 0 s and the second at 2 s. The second replaces the first on screen but
// does not restart the clock, so home is due at 5 s and not at 7 s.
TEST_F(WarmupMediaEventsTest, SecondCountdownAlertKeepsTheFirstCountdown) {
  Open();
  FireState(2);
  Advance(2000);
  FireState(4);
  // Taken after the second alert is up, so that later ticks can be shown to add no update.
  const size_t updates = host_.presenter().alert_updates().size();
  EXPECT_EQ(OpenAlertCount(), 1u);
  Advance(2000);
  // The new alert is not updated: the ticks address the first one, which is gone.
  EXPECT_EQ(host_.presenter().alert_updates().size(), updates);
  EXPECT_TRUE(Pushes("orvane://page/home").empty());
  // This is the fifth second since the first alert but only the third since the second one, which
  // proves whose countdown is running.
  Advance(1000);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
}

// The page switches from kMeetingId to another meeting three seconds into a countdown. The alert
// must close, the old warm-up must be released under the old id, and the new one must be entered
// with the id and code of the event. Releasing after the stored id had changed would send the
// wrong id.
TEST_F(WarmupMediaEventsTest, WillEnterResetsTheCountdownAndMovesTheDelegate) {
  Open();
  FireState(2);
  Advance(3000);
  const uint64_t next = kMeetingId + 7;
  auto deactivated = CountSets(page::kPropWindowDeactivated);
  Fire681(warmup::Event::kWillEnterWarmupPage,
          Variant{{"meeting_id", next}, {"meeting_code", "777"}});
  EXPECT_EQ(OpenAlertCount(), 0u);
  EXPECT_FALSE(vm_->countdown_running());
  EXPECT_EQ(vm_->meeting_id(), next);
  EXPECT_EQ(*deactivated, 1);
  auto release = Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kReleaseWarmup);
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(release[0].input, (Variant{{"meeting_id", kMeetingId}}));
  auto enter = Host(fm::kWebinarWarmupModelId).CallsOf(warmup::Cmd::kEnterWarmup);
  EXPECT_EQ(enter.back().input, (Variant{{"meeting_id", next}, {"meeting_code", "777"}}));
  // The platform's time-out now comes for the new meeting only.
  EXPECT_EQ(meeting_service_.DelegateOf(kMeetingId), nullptr);
  EXPECT_NE(meeting_service_.DelegateOf(next), nullptr);

  // Ten seconds exceed the two that were left of the old countdown, so a push home would mean it
  // had survived the switch.
  Advance(10000);
  EXPECT_TRUE(Pushes("orvane://page/home").empty());
  FireState(2, next);
  // The label begins at 5 again and not at 2, where the stopped countdown stood, so the tick count
  // was reset too.
  EXPECT_EQ(host_.presenter().LastAlert()->options.positive_text, CountdownText(5));
  Advance(1000);
  EXPECT_EQ(host_.presenter().alert_updates().back(), (Variant{{"positive", CountdownText(4)}}));

  // Without a meeting id the old warm-up is released and none starts.
  const size_t enters = Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup);
  // The release count rises from one to two while the enter count stays put: the old meeting is
  // given up even though the event names no successor.
  Fire681(warmup::Event::kWillEnterWarmupPage, Variant{{"meeting_code", "1"}});
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kEnterWarmup), enters);
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kReleaseWarmup), 2u);
}

// Covers the way from the meeting service through the warm-up model to the alert, then feeds the
// model's event directly for payloads the first part does not produce. Code 5002 has a text of its
// own, which replaces the generic one with the result in it.
TEST_F(WarmupMediaEventsTest, TimeoutShowsTheFailureAlertThatGoesHome) {
  Open();
  meeting_service_.FireWarmupMediaTimeout(kMeetingId, 5002, "x");
  // The alert is looked for after pending events have run, so the test does not depend on the
  // report being handled inside the call above.
  ScriptedHost::ProcessEvents();
  ASSERT_NE(LastAlert(), nullptr);
  EXPECT_EQ(LastAlert()->options.title, Loc(3278258809u));
  EXPECT_EQ(LastAlert()->options.content,
            Loc(join_meeting::WarmupMediaModel::kTextRoomTimeout5002));
  host_.presenter().PressLast(framework::kAlertButtonPositive);
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);

  struct Case {
    Variant payload;
    // Result 3 gives the text ending in "|result=3" even with an empty error_msg. Without a result
    // the fixed text is used and the message "ignored" does not reach the user.
    std::string content;
  } cases[] = {
      {Variant{{"result", 3}, {"error_msg", ""}},
       Formatted(framework::TextKind::kLocalized, 4211612180u, {{"result", "3"}})},
      {Variant{{"error_msg", "ignored"}}, Loc(1300399268u)},
  };
  // FireEvent() belongs to ModelImpl and not to the Model interface the provider returns. The
  // static cast relies on the warm-up model deriving from ModelImpl.
  auto model = std::static_pointer_cast<framework::ModelImpl>(WarmupModel());
  for (const auto& c : cases) {
    model->FireEvent(join_meeting::warmup_media_model::Event::kEventWarmupMediaTimeout, c.payload);
    EXPECT_EQ(LastAlert()->options.content, c.content);
  }
  const size_t alerts = host_.presenter().alerts().size();
  // A number where a map is expected is logged and dropped. The alert count is compared because
  // LastAlert() would still return the alert of the last row.
  model->FireEvent(join_meeting::warmup_media_model::Event::kEventWarmupMediaTimeout, Variant(5));
  EXPECT_EQ(host_.presenter().alerts().size(), alerts);
  EXPECT_TRUE(host_.log().Contains(1, "params is null!"));
}

// The alert's callback can be called after the view model is gone, so it has to notice that and
// return without navigating or sending the leave command.
TEST_F(WarmupMediaEventsTest, FailureAlertAnsweredAfterThePageWentDoesNothing) {
  Open();
  Fire681(warmup::Event::kEnterWarmupComplete, Variant{{"result", 1}, {"code", 9}});
  ASSERT_NE(LastAlert(), nullptr);
  const int64_t alert_id = LastAlert()->id;
  // The alert outlives the view model when the framework keeps it.
  framework::AlertOptions kept = LastAlert()->options;
  vm_->DetachView();
  vm_.reset();
  // Cleared after the detach, so a command sent while detaching is not taken for an effect of the
  // late answer.
  Host(fm::kWebinarWarmupModelId).ClearCalls();
  ASSERT_TRUE(kept.interactive);
  // The answer is tried twice: straight through the copied callback, as if the framework had kept
  // the options, and then through the presenter under the alert's id.
  kept.interactive(alert_id, framework::kAlertButtonPositive, nullptr);
  host_.presenter().Press(alert_id, framework::kAlertButtonPositive);
  EXPECT_TRUE(Pushes("orvane://page/home").empty());
  EXPECT_EQ(Host(fm::kWebinarWarmupModelId).CallCount(warmup::Cmd::kLeaveWarmup), 0u);
}

// An empty mp4 or m3u8 means the test leaves that list out of the materials. One entry in media
// stands for one reported load failure, in order.
struct FallbackCase {
  const char* name;
  std::string page;
  std::string mp4;
  std::string m3u8;
  std::vector<std::string> media;  // the "url" each failure loads; "" logs video_url_error
};

// Each failure report moves on to the other format, beginning with mp4: m.mp4, s.m3u8, m.mp4. A
// missing address does not pass the turn on. Without an mp4 three failures log three errors
// although s.m3u8 is there, and without an m3u8 the second and third failures both stop at the
// missing stream.
TEST_F(WarmupMediaEventsTest, VideoFallbackAlternatesAndNeedsBothAddresses) {
  const FallbackCase cases[] = {
      {"both", "https://p.example/v", "m.mp4", "s.m3u8", {"m.mp4", "s.m3u8", "m.mp4"}},
      {"no mp4", "https://p.example/v", "", "s.m3u8", {"", "", ""}},
      {"no m3u8", "https://p.example/v", "m.mp4", "", {"m.mp4", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the page opens, because the address loaded after a failure is built on this one.
    join_meeting::SetWarmupMediaUrl(c.page);
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    Open();
    Variant materials{{"warmup_materials_type", 1}};
    // An empty address is not wrapped in a list, so the view model sees a missing key rather than
    // a list holding one empty string.
    if (!c.mp4.empty()) materials.Set("web_warmup_media_path_list", List({c.mp4.c_str()}));
    if (!c.m3u8.empty()) materials.Set("stream_warmup_media_path_list", List({c.m3u8.c_str()}));
    Fire681(warmup::Event::kWarmupMediaInfoChanged, materials);
    for (const auto& expected : c.media) {
      // Prop and log are emptied before each report. Otherwise the address or error of the
      // previous failure could pass for the result of this one.
      vm_->SetPropValue(page::kPropUpdateWebviewUrl, Variant());
      host_.log().Clear();
      Variant failed{{page::kKeyIsVideoLoadSuccess, false}};
      vm_->Handle(page::kActionVideoLoadSuccess, &failed);
      const std::string loaded =
          vm_->GetPropValue(page::kPropUpdateWebviewUrl)->GetString(page::kKeyUpdateWebviewUrl);
      if (expected.empty()) {
        EXPECT_EQ(loaded, "");
        EXPECT_TRUE(host_.log().Contains(1, "video_url_error"));
      } else {
        // Comparing with a one-element list checks two things: the decoded media address is right,
        // and "url" occurs once in the query.
        QUrlQuery query(QUrl(QString::fromStdString(loaded)));
        EXPECT_EQ(query.allQueryItemValues("url", QUrl::FullyDecoded),
                  QStringList{QString::fromStdString(expected)});
        EXPECT_FALSE(query.hasQueryItem("role"));
        EXPECT_TRUE(loaded.starts_with(c.page + "?wv_ui_style=0&")) << loaded;
      }
    }
    // A successful load must not touch the address, or the page would reload a video that is
    // already playing. The prop is set to null first so that a write would show.
    Variant played{{page::kKeyIsVideoLoadSuccess, true}};
    vm_->SetPropValue(page::kPropUpdateWebviewUrl, Variant());
    vm_->Handle(page::kActionVideoLoadSuccess, &played);
    EXPECT_TRUE(vm_->GetPropValue(page::kPropUpdateWebviewUrl)->IsNull());
    vm_->DetachView();
  }
  // Before the page address is known nothing relative is loaded.
  vm_ = std::make_shared<WarmupMediaViewModelProbe>();
  Variant failed{{page::kKeyIsVideoLoadSuccess, false}};
  vm_->Handle(page::kActionVideoLoadSuccess, &failed);
  // A null pointer means the prop was not set at all, unlike the null Variant stored in the loop
  // above.
  EXPECT_EQ(vm_->GetPropValue(page::kPropUpdateWebviewUrl), nullptr);
  // A missing payload is logged and must not be dereferenced.
  vm_->Handle(page::kActionVideoLoadSuccess, nullptr);
  EXPECT_TRUE(
      host_.log().Contains(1, "[webinar warmup] handle event change full show state failed!"));
}

// Media addresses hold characters that mean something in a query, and they must come back as one
// unchanged value. In the fourth row "&role=1&url=evil" stays inside the url value, and in the
// last one "a+b=c" keeps its plus sign. Role type 7 gives role "1"; the types 0, 3 and 1 give "0".
TEST_F(WarmupMediaEventsTest, PlayerAddressCarriesOneUrlAndOneRoleEncoded) {
  struct Case {
    std::string page;
    std::string media;
    int role_type;
    const char* role;
  } cases[] = {
      {"https://p.example/v", "https://cdn.example/a.m3u8?x=1&y=2", 7, "1"},
      {"https://p.example/v?lang=en", "https://cdn.example/b#frag", 0, "0"},
      {"https://p.example/v", "https://cdn.example/with blanks.m3u8", 3, "0"},
      {"https://p.example/v?role=9", "https://cdn.example/c.m3u8&role=1&url=evil", 7, "1"},
      {"https://p.example/v", "a+b=c", 1, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.media);
    // The store is shared by the whole process, so it is reset to start each row without the page
    // address of the row before.
    join_meeting::WarmupMediaUrlStore::Instance().ResetForTesting();
    join_meeting::SetWarmupMediaUrl(c.page);
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    Open();
    Fire681(warmup::Event::kWarmupMediaInfoChanged,
            Variant{{"warmup_materials_type", 1},
                    {"role_type", c.role_type},
                    {"play_music", 0},
                    {"stream_warmup_media_path_list", List({c.media.c_str()})}});
    const QUrl url(QString::fromStdString(WebviewUrl()));
    ASSERT_TRUE(url.isValid()) << WebviewUrl();
    EXPECT_EQ(url.host().toStdString(), "p.example");
    // An unencoded "#" from the media address, as in "b#frag", would end the query and turn the
    // rest into a fragment.
    EXPECT_FALSE(url.hasFragment());
    QUrlQuery query(url);
    EXPECT_EQ(query.allQueryItemValues("url", QUrl::FullyDecoded),
              QStringList{QString::fromStdString(c.media)});
    // The page address may carry a role already, as "?role=9" does. The last value is the one
    // checked, so the role derived from role_type has to come after it.
    QStringList roles = query.allQueryItemValues("role", QUrl::FullyDecoded);
    EXPECT_EQ(roles.last(), QString(c.role));
    EXPECT_EQ(query.allQueryItemValues("wv_ui_style"), QStringList{"0"});
    vm_->DetachView();
  }
}

// Two pictures, no music and one stream give two entries, the length of the longest list. Entry 0
// pairs s1 with p1; entry 1 has just p2, and the places of the shorter lists are filled with empty
// strings.
TEST_F(WarmupMediaEventsTest, PlaylistTakesTheLongestList) {
  Open();
  Fire681(warmup::Event::kWarmupMediaInfoChanged,
          Variant{{"warmup_materials_type", 1},
                  {"role_type", 0},
                  {"play_music", 0},
                  {"warmup_picture_path_list", List({"p1", "p2"})},
                  {"warmup_music_path_list", Variant::MakeArray()},
                  {"stream_warmup_media_path_list", List({"s1"})}});
  const Variant* playlist = Prop(page::kPropPlaylist);
  ASSERT_NE(playlist, nullptr);
  ASSERT_EQ(playlist->Size(), 2u);
  EXPECT_EQ(playlist->At(0),
            (Variant{{"video", "s1"}, {"audio", ""}, {"image", "p1"}, {"type", 0}}));
  EXPECT_EQ(playlist->At(1), (Variant{{"video", ""}, {"audio", ""}, {"image", "p2"}, {"type", 0}}));
  EXPECT_EQ(Prop(page::kPropMediaInfo)->GetInt32(page::kMediaMaterialType), 1);

  // The relay sends the playlist the page shows.
  Variant relayed;
  // The handler writes to a local variable, so it has to be unsubscribed, with the same owner
  // pointer, before the test returns.
  WarmupModel()->Subscribe(join_meeting::warmup_media_model::Event::kEventWarmupPlaylistRelayed,
                           this, [&relayed](Variant* payload) { relayed = *payload; });
  vm_->Handle(page::kActionRelayPlaylist, nullptr);
  WarmupModel()->Unsubscribe(this);
  EXPECT_EQ(relayed, *playlist);
}

// With enable_invite and no mask both buttons show. The second event keeps enable_invite true and
// adds both mask flags, so it is the mask alone that hides them.
TEST_F(WarmupMediaEventsTest, InviteButtonsFollowTheMaterialsAndTheMask) {
  Open();
  Fire681(warmup::Event::kWarmupMediaInfoChanged, Variant{{"enable_invite", true}});
  EXPECT_EQ(*Prop(page::kPropInviteButtonVisible), Variant(true));
  EXPECT_EQ(*Prop(page::kPropCopyButtonVisible), Variant(true));
  Fire681(
      warmup::Event::kWarmupMediaInfoChanged,
      Variant{{"enable_invite", true},
              {"bit_mask_meeting_info_mask_flag", orvane_common::utils::kMeetingCodeMaskFlag |
                                                      orvane_common::utils::kMeetingUrlMaskFlag}});
  EXPECT_EQ(*Prop(page::kPropInviteButtonVisible), Variant(false));
  EXPECT_EQ(*Prop(page::kPropCopyButtonVisible), Variant(false));
  EXPECT_TRUE(host_.log().Contains(6, "hidde meeting."));
}

// Points the image storage at a temporary folder of its own, because the view model deletes files
// it has recorded as downloaded. The tests create those files by hand and drive the download
// model's finish event themselves.
class WarmupMediaDownloadTest : public WarmupMediaEventsTest {
 protected:
  void SetUp() override {
    WarmupMediaEventsTest::SetUp();
    // The fixture's address in the name keeps two fixtures alive in one process apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("warmup_download_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(folder_);
    orvanesdk::utils::storage::cache::SetImagesStoragePath(folder_.string());
  }
  void TearDown() override {
    // The base runs first because it detaches the view model, which may still delete downloads.
    // The storage path and the folder have to be there until that is done.
    WarmupMediaEventsTest::TearDown();
    orvanesdk::utils::storage::cache::SetImagesStoragePath("");
    std::filesystem::remove_all(folder_);
  }
  // Announces a picture and answers the requested path.
  std::string AnnouncePicture(const char* url) {
    Fire681(warmup::Event::kWarmupMediaInfoChanged,
            Variant{{"warmup_materials_type", 0},
                    {"role_type", 0},
                    {"play_music", 0},
                    {"warmup_picture_path_list", List({url})}});
    auto requests = Host(fm::kDownloadModelId).CallsOf(fm::download::Cmd::kDownloadFile);
    // A fatal ASSERT cannot be used in a function that returns a value, so the check here does not
    // stop and the return below handles the empty list itself.
    EXPECT_FALSE(requests.empty());
    return requests.empty() ? std::string() : requests.back().input.GetString("path");
  }
  // The temporary stream is closed at the end of the statement, so the file exists when the caller
  // goes on.
  static void Touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }
  void Report(Variant payload) {
    Host(fm::kDownloadModelId).Fire(fm::download::Event::kDownloadFinish, std::move(payload));
  }

  std::filesystem::path folder_;
};

// A report is matched by its url, and its path is not believed. The report for p.png names
// foreign.txt, yet the record gets the requested path and only that file is listed for deletion.
// Taking the path from the report would delete a file the page did not ask for.
TEST_F(WarmupMediaDownloadTest, ReportsOfOtherPicturesAreIgnoredAndOnlyRequestedFilesDeleted) {
  Open();
  const std::string requested = AnnouncePicture("https://cdn.example/p.png");
  ASSERT_FALSE(requested.empty());
  EXPECT_TRUE(requested.starts_with(folder_.string()));
  // The file has to exist now, or its absence after the detach would prove nothing.
  Touch(requested);
  const auto foreign = folder_ / "foreign.txt";
  Touch(foreign);
  auto media_sets = CountSets(page::kPropMediaInfo);

  Report(
      Variant{{"code", 0}, {"url", "https://cdn.example/other.png"}, {"path", foreign.string()}});
  EXPECT_EQ(*media_sets, 0);
  Report(Variant{{"url", "https://cdn.example/p.png"}, {"path", foreign.string()}, {"code", 0}});
  ASSERT_EQ(*media_sets, 1);
  EXPECT_EQ(Prop(page::kPropMediaInfo)->GetString(page::kMediaImageUrl), requested);
  EXPECT_EQ(vm_->downloaded_files(), std::vector<std::string>{requested});
  // The record is settled: a repeated report finds nothing to do.
  Report(Variant{{"url", "https://cdn.example/p.png"}, {"path", foreign.string()}, {"code", 0}});
  EXPECT_EQ(*media_sets, 1);

  // Detaching is what deletes the listed downloads; foreign.txt stays in the same folder
  // untouched.
  vm_->DetachView();
  EXPECT_FALSE(std::filesystem::exists(requested));
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

// Only the number 0 counts as success. Code 3, the string "0" and a missing code all publish the
// record with an empty image address, and none of them lists a file for deletion.
TEST_F(WarmupMediaDownloadTest, FailedOrUnclearReportsPublishTheRecordWithoutPicture) {
  const auto foreign = folder_ / "keep.txt";
  Touch(foreign);
  for (Variant code : {Variant(3), Variant("0"), Variant()}) {
    SCOPED_TRACE(code.ToLogString());
    vm_ = std::make_shared<WarmupMediaViewModelProbe>();
    Open();
    AnnouncePicture("https://cdn.example/q.png");
    Variant report{{"url", "https://cdn.example/q.png"}, {"path", foreign.string()}};
    // The null Variant in the loop stands for a report without the key, not for a key holding
    // null.
    if (!code.IsNull()) report.Set("code", code);
    Report(report);
    ASSERT_NE(Prop(page::kPropMediaInfo), nullptr);
    EXPECT_EQ(Prop(page::kPropMediaInfo)->GetString(page::kMediaImageUrl), "");
    EXPECT_TRUE(vm_->downloaded_files().empty());
    vm_->DetachView();
  }
  // Three view models have been detached by now, and the path named in their reports is still
  // there.
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

// Walks through the signals of other host models on one open page, with counters that add up. A
// failed join (result 5) leaves the view alone, whereas the waiting room for this meeting and a
// room join with result 0 each dispose it once.
TEST_F(WarmupMediaEventsTest, HostSignals) {
  Open();
  auto disposed = CountSets(page::kPropDisposeView);
  Host(fm::kMeetingSessionModelId)
      .Fire(fm::meeting_session::Event::kJoinMeetingComplete, Variant{{"result", 5}});
  EXPECT_EQ(*disposed, 0);
  Host(fm::kMeetingSessionModelId)
      .Fire(fm::meeting_session::Event::kWaitingRoomJoined, Variant{{"meeting_id", kMeetingId}});
  EXPECT_EQ(*disposed, 1);
  Fire681(warmup::Event::kRoomJoinComplete, Variant{{"result", 0}});
  EXPECT_EQ(*disposed, 2);

  auto close_join = CountSets(page::kPropCloseJoinPage);
  Fire681(warmup::Event::kCloseJoinPage, Variant());
  EXPECT_EQ(*close_join, 1);

  auto deactivated = CountSets(page::kPropWindowDeactivated);
  // Neither true nor the string "no" counts as losing the window. Just the boolean false raises
  // the notification, so the type is checked along with the value.
  Host(fm::kInMeetingWindowModelId)
      .Fire(fm::in_meeting_window::Event::kInmeetingWindowActiveStateChanged, Variant(true));
  Host(fm::kInMeetingWindowModelId)
      .Fire(fm::in_meeting_window::Event::kInmeetingWindowActiveStateChanged, Variant("no"));
  EXPECT_EQ(*deactivated, 0);
  Host(fm::kInMeetingWindowModelId)
      .Fire(fm::in_meeting_window::Event::kInmeetingWindowActiveStateChanged, Variant(false));
  EXPECT_EQ(*deactivated, 1);

  auto model = std::static_pointer_cast<framework::ModelImpl>(WarmupModel());
  model->FireEvent(join_meeting::warmup_media_model::Event::kEventFullShowStateUpdate,
                   Variant(true));
  EXPECT_EQ(*Prop(page::kPropFullShowState), Variant(true));
  // The number 1 is not accepted as a boolean, so the prop keeps the value set before.
  model->FireEvent(join_meeting::warmup_media_model::Event::kEventFullShowStateUpdate, Variant(1));
  EXPECT_EQ(*Prop(page::kPropFullShowState), Variant(true));

  // A logout pops the page, while the end of the SDK below pushes home and sends the leave command
  // with is_back_home_view set.
  Host(fm::kAuthModelId).Fire(fm::auth::Event::kNotifyLogoutOrSwitchAccount, Variant());
  EXPECT_EQ(host_.navigator().CallsOf("Pop").size(), 1u);

  Host(fm::kSdkLifecycleModelId).Fire(fm::sdk_lifecycle::Event::kSdkUninit, Variant());
  EXPECT_EQ(Pushes("orvane://page/home").size(), 1u);
  EXPECT_TRUE(Host(fm::kWebinarWarmupModelId)
                  .CallsOf(warmup::Cmd::kLeaveWarmup)
                  .back()
                  .input.GetBool("is_back_home_view"));
}

}  // namespace
}  // namespace warmup_view_model_test
