/*
 * Checks the records the view model builds for its page: the media record derived from warm-up
 * materials, and the ui record filled from meeting information. The first tests call
 * UpdateBaseInfo() directly and compare its outputs, then repeat the same event to see that
 * nothing is published twice. The later ones run in a fixture that pins the time zone to UTC,
 * because the expected meeting time is written out in hours and minutes.
 */
#include <cstdlib>
#include <ctime>

#include "module/join_meeting/viewmodel/warmup_media_view_model_fixture.h"

namespace warmup_view_model_test {
namespace {

Variant List(std::initializer_list<const char*> items) {
  Variant list = Variant::MakeArray();
  for (const char* item : items) list.Append(item);
  return list;
}

// The type and the play type are separate results: music keeps material type 0 but has play type
// 2. The fields mp4 and m3u8 are the addresses the view model itself stores, apart from the
// outputs of the call.
struct BaseInfoCase {
  const char* name;
  Variant materials;
  uint32_t materials_type;
  int32_t play_type;
  std::string video, stream, image, music;
  bool music_mode;
  std::string mp4, m3u8;
};

// Addresses are the first entries of their lists, so {"s1", "s2"} gives s1. Type 1 with no video
// or stream address falls back to 0. With play_music 1 the play type is 2, even when the music
// list is empty, and a music address m1 is stored as both mp4 and m3u8 address.
TEST_F(WarmupMediaViewModelTest, UpdateBaseInfoDerivesPlayTypeAndAddresses) {
  Open();
  const BaseInfoCase cases[] = {
      {"picture",
       Variant{{"warmup_materials_type", 0}, {"warmup_picture_path_list", List({"p1", "p2"})}}, 0,
       0, "", "", "p1", "", false, "", ""},
      {"video without addresses falls back to a picture",
       Variant{{"warmup_materials_type", 1},
               {"play_music", 0},
               {"web_warmup_media_path_list", Variant::MakeArray()},
               {"stream_warmup_media_path_list", Variant::MakeArray()}},
       0, 0, "", "", "", "", false, "", ""},
      {"music without a music address",
       Variant{{"warmup_materials_type", 1},
               {"play_music", 1},
               {"warmup_music_path_list", Variant::MakeArray()}},
       0, 2, "", "", "", "", true, "", ""},
      {"music over a picture",
       Variant{{"warmup_materials_type", 0},
               {"play_music", 1},
               {"warmup_music_path_list", List({"m1"})},
               {"warmup_picture_path_list", List({"p1"})}},
       0, 2, "", "", "p1", "m1", true, "m1", "m1"},
      {"stream only",
       Variant{{"warmup_materials_type", 1}, {"stream_warmup_media_path_list", List({"s1", "s2"})}},
       1, 1, "", "s1", "", "", false, "", "s1"},
      {"web video and stream",
       Variant{{"warmup_materials_type", 1},
               {"web_warmup_media_path_list", List({"w1"})},
               {"stream_warmup_media_path_list", List({"s1"})}},
       1, 1, "w1", "s1", "", "", false, "w1", "s1"},
      {"another type passes through", Variant{{"warmup_materials_type", 3}}, 3, 3, "", "", "", "",
       false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 99 is a type no case expects, and unchanged starts as true where false is expected, so both
    // checks fail if the call leaves its outputs alone.
    uint32_t type = 99;
    std::string video, stream, image, music;
    bool music_mode = false;
    bool unchanged = true;
    Variant record;
    vm_->UpdateBaseInfo(type, video, stream, image, music, music_mode, unchanged, record,
                        c.materials);
    EXPECT_EQ(type, c.materials_type);
    EXPECT_EQ(video, c.video);
    EXPECT_EQ(stream, c.stream);
    EXPECT_EQ(image, c.image);
    EXPECT_EQ(music, c.music);
    EXPECT_EQ(music_mode, c.music_mode);
    EXPECT_FALSE(unchanged);
    // BuildMediaInfo() takes the stream before the video, the reverse of the outputs of
    // UpdateBaseInfo(). The two are both strings, so a swap would compile.
    EXPECT_EQ(record, join_meeting::WarmupMediaViewModel::BuildMediaInfo(
                          c.stream, c.video, c.image, c.music, c.materials.GetInt32("play_music"),
                          c.play_type));
    // All cases share one view model, so these addresses must be overwritten each time. After
    // "music over a picture" has stored m1 twice, "stream only" expects an empty mp4 address.
    EXPECT_EQ(vm_->warmup_video_mp4_url(), c.mp4);
    EXPECT_EQ(vm_->warmup_video_m3u8_url(), c.m3u8);
  }
}

// Sameness is judged against the record published by the first event. The direct call reports it
// through unchanged, and the second event then leaves the prop unset, which spares the page a
// reload of the same media.
TEST_F(WarmupMediaViewModelTest, SameMaterialsTwiceAreUnchanged) {
  Open();
  const Variant materials{{"warmup_materials_type", 1},
                          {"stream_warmup_media_path_list", List({"s1"})}};
  Fire681(warmup::Event::kWarmupMediaInfoChanged, materials);
  ASSERT_TRUE(join_meeting::WarmupMediaViewModel::IsMediaInfoValid(Prop(page::kPropMediaInfo)));
  auto media_sets = CountSets(page::kPropMediaInfo);
  uint32_t type = 0;
  std::string video, stream, image, music;
  bool music_mode = false;
  // Starts as false so that the true expected below has to come from the call.
  bool unchanged = false;
  Variant record;
  vm_->UpdateBaseInfo(type, video, stream, image, music, music_mode, unchanged, record, materials);
  EXPECT_TRUE(unchanged);
  Fire681(warmup::Event::kWarmupMediaInfoChanged, materials);
  EXPECT_EQ(*media_sets, 0);

  // A record lacking a single key is invalid, as is a null pointer.
  Variant partial = record;
  partial.Erase(page::kMediaMusicType);
  EXPECT_FALSE(join_meeting::WarmupMediaViewModel::IsMediaInfoValid(&partial));
  EXPECT_FALSE(join_meeting::WarmupMediaViewModel::IsMediaInfoValid(nullptr));
  // The record has material type 1 here, so setting 0 makes a difference in one field, which is
  // enough.
  Variant other = record;
  other.Set(page::kMediaMaterialType, 0);
  EXPECT_FALSE(join_meeting::WarmupMediaViewModel::IsSameMediaInfo(record, other));
}

// Leaves meeting_id out; information without an id is accepted for the open meeting, and tests
// that need an id add it.
Variant MeetingInfo(const char* code, uint32_t mask = 0) {
  return Variant{{"begin_time", uint64_t{1704164645}},  // 2024-01-02 03:04:05 UTC
                 {"subject", "Launch"},
                 {"meeting_code", code},
                 {"bit_mask_meeting_info_mask_flag", mask}};
}

class WarmupMediaRecordsTest : public WarmupMediaViewModelTest {
 protected:
  void SetUp() override {
    WarmupMediaViewModelTest::SetUp();
    const char* tz = std::getenv("TZ");
    // Copied into a string at once, since setenv() below may invalidate the pointer getenv()
    // returned.
    previous_tz_ = tz ? tz : "";
    // Tells a variable that was not set from one that was empty, so TearDown() can restore either
    // state exactly.
    had_tz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    // Makes the C library take over the changed variable for local time.
    tzset();
  }
  void TearDown() override {
    if (had_tz_) {
      setenv("TZ", previous_tz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    WarmupMediaViewModelTest::TearDown();
  }
  // Dereferences the prop without a check, so the page has to be open first.
  std::string Ui(const char* key) const { return Prop(page::kPropUiData)->GetString(key); }

  std::string previous_tz_;
  bool had_tz_ = false;
};

// Opening alone fills the titles and the invite text; meeting information adds the rest. The code
// is shown with its blanks but stored for joining without them: "123 456 789" becomes "123456789".
TEST_F(WarmupMediaRecordsTest, MeetingInformationFillsTheUiRecord) {
  Open();
  EXPECT_EQ(Ui(page::kUiNavHeaderTitle),
            Formatted(framework::TextKind::kLocalized, 1146941811,
                      {{"app_name", orvane_common::utils::context::GetAppName()}}));
  EXPECT_EQ(Ui(page::kUiWarmupTitle), Asset(760399683));
  EXPECT_EQ(Ui(page::kUiInviteBtnText), Asset(513894636));

  // The record is destroyed at the end of this statement, so the checks that follow cannot rest on
  // the pointer passed in.
  vm_->UpdateMeetingInfoUIData(std::make_unique<Variant>(MeetingInfo("123 456 789")).get());
  EXPECT_EQ(vm_->join_params().GetString("meeting_code"), "123456789");
  EXPECT_EQ(Ui(page::kUiMeetingCode), "123 456 789");
  EXPECT_EQ(Ui(page::kUiMeetingTheme), "Launch");
  // The begin time 03:04:05 UTC appears as hour 03 and minute 04; the parts are padded to two
  // digits and the seconds are dropped.
  EXPECT_EQ(
      Ui(page::kUiMeetingTime),
      Formatted(framework::TextKind::kAsset, 2065304589,
                {{"year", "2024"}, {"month", "01"}, {"day", "02"}, {"hour", "03"}, {"min", "04"}}));
  EXPECT_EQ(Ui(page::kUiMeetingCodeHoverTips), "");
  EXPECT_EQ(Ui(page::kUiLeaveTitle), Asset(282128553));
}

// The code flag alone turns 123456789 into "123 *** 789" and the url flag alone changes neither
// text. The tooltip appears only when both flags are set.
TEST_F(WarmupMediaRecordsTest, TooltipNeedsBothMasks) {
  Open();
  struct Case {
    uint32_t mask;
    std::string tips;
    std::string code;
  } cases[] = {
      {0, "", "123 456 789"},
      {orvane_common::utils::kMeetingCodeMaskFlag, "", "123 *** 789"},
      {orvane_common::utils::kMeetingUrlMaskFlag, "", "123 456 789"},
      {orvane_common::utils::kMeetingCodeMaskFlag | orvane_common::utils::kMeetingUrlMaskFlag,
       Asset(0x98940568), "123 *** 789"},
  };
  for (const auto& c : cases) {
    Variant info = MeetingInfo("123456789", c.mask);
    vm_->UpdateMeetingInfoUIData(&info);
    EXPECT_EQ(Ui(page::kUiMeetingCodeHoverTips), c.tips) << c.mask;
    EXPECT_EQ(Ui(page::kUiMeetingCode), c.code) << c.mask;
  }
}

// Information for another meeting id is logged and dropped, and so is a record that lacks any one
// of the three keys. Neither the ui record nor the stored code may change by half.
TEST_F(WarmupMediaRecordsTest, InformationOfAnotherMeetingOrWithoutItsKeysChangesNothing) {
  Open();
  auto ui_sets = CountSets(page::kPropUiData);
  Variant other = MeetingInfo("999");
  other.Set("meeting_id", kMeetingId + 1);
  vm_->UpdateMeetingInfoUIData(&other);
  EXPECT_TRUE(host_.log().Contains("[webinar warmup] meeting_id :"));
  // One key is removed at a time, which shows that each of them is required by itself.
  for (const char* key : {"begin_time", "subject", "meeting_code"}) {
    Variant partial = MeetingInfo("999");
    partial.Erase(key);
    vm_->UpdateMeetingInfoUIData(&partial);
  }
  EXPECT_EQ(*ui_sets, 0);
  EXPECT_EQ(vm_->join_params().GetString("meeting_code"), "123456789");

  // The counterpart: with the page's own id the same kind of record is accepted, set once, and its
  // code replaces the one given at opening.
  Variant same = MeetingInfo("888");
  same.Set("meeting_id", kMeetingId);
  vm_->UpdateMeetingInfoUIData(&same);
  EXPECT_EQ(*ui_sets, 1);
  EXPECT_EQ(vm_->join_params().GetString("meeting_code"), "888");
}

// A ui record that is a string cannot take keys, so the update must leave its value as it is
// instead of replacing it with a map.
TEST_F(WarmupMediaRecordsTest, UiRecordThatIsNotAMapIsSetAgainUnchanged) {
  Open();
  vm_->SetPropValue(page::kPropUiData, Variant("odd"));
  Variant info = MeetingInfo("123");
  vm_->UpdateMeetingInfoUIData(&info);
  EXPECT_EQ(*Prop(page::kPropUiData), Variant("odd"));
}

}  // namespace
}  // namespace warmup_view_model_test
