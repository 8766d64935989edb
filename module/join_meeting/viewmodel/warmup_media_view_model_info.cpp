// The warm-up page's records: meeting information, media information and the address of
// the web player page.
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "orvane_common/utils/meeting_code.h"
#include "orvane_common/utils/web.h"
#include "runtime/warmup_media_url_store.h"
#include "util/stringhelp.h"
#include "util/time.h"
#include "viewmodel/warmup_media_view_model.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace join_meeting {

using base::variant::Variant;
using namespace warmup_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr uint32_t kAssetTextMeetingTimeFormat = 2065304589;
constexpr uint32_t kAssetTextMaskedCodeTips = 0x98940568;
constexpr int32_t kMaterialsPicture = 0;
constexpr int32_t kMaterialsVideo = 1;
constexpr int32_t kPlayMusicOn = 1;

const Variant& ListOf(const Variant& materials, const char* key) {
  const Variant& list = materials.Get(key);
  return list.IsArray() ? list : Variant::Null();
}

std::string FirstOf(const Variant& list) {
  const Variant& first = list.At(0);
  return first.IsString() ? first.StringRef() : std::string();
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%02d", value);
  return text;
}

}  // namespace

Variant WarmupMediaViewModel::BuildMediaInfo(const std::string& stream_url,
                                             const std::string& web_url,
                                             const std::string& image_url,
                                             const std::string& music_url, int32_t music_type,
                                             int32_t material_type) {
  Variant record = Variant::MakeMap();
  record.Set(kMediaStreamUrl, stream_url);
  record.Set(kMediaWebUrl, web_url);
  record.Set(kMediaImageUrl, image_url);
  record.Set(kMediaMusicUrl, music_url);
  record.Set(kMediaMusicType, music_type);
  record.Set(kMediaMaterialType, material_type);
  return record;
}

bool WarmupMediaViewModel::IsMediaInfoValid(const Variant* info) {
  if (!info || !info->IsMap()) return false;
  for (const char* key : {kMediaStreamUrl, kMediaWebUrl, kMediaImageUrl, kMediaMusicUrl,
                          kMediaMusicType, kMediaMaterialType}) {
    if (!info->HasKey(key)) return false;
  }
  return true;
}

bool WarmupMediaViewModel::IsSameMediaInfo(const Variant& a, const Variant& b) {
  for (const char* key : {kMediaStreamUrl, kMediaWebUrl, kMediaImageUrl, kMediaMusicUrl}) {
    if (a.GetString(key) != b.GetString(key)) return false;
  }
  return a.GetInt32(kMediaMusicType) == b.GetInt32(kMediaMusicType) &&
         a.GetInt32(kMediaMaterialType) == b.GetInt32(kMediaMaterialType);
}

void WarmupMediaViewModel::UpdateBaseInfo(uint32_t& materials_type, std::string& video_url,
                                          std::string& stream_url, std::string& image_url,
                                          std::string& music_url, bool& music_mode, bool& unchanged,
                                          Variant& record, const Variant& materials) {
  int32_t type = materials.GetInt32("warmup_materials_type");
  const int32_t play_music = materials.GetInt32("play_music");
  const Variant& web_list = ListOf(materials, "web_warmup_media_path_list");
  const Variant& picture_list = ListOf(materials, "warmup_picture_path_list");
  const Variant& music_list = ListOf(materials, "warmup_music_path_list");
  const Variant& stream_list = ListOf(materials, "stream_warmup_media_path_list");

  if (type == kMaterialsPicture && !picture_list.Empty()) image_url = FirstOf(picture_list);
  if (play_music == kPlayMusicOn) {
    music_url = FirstOf(music_list);
    if (music_url.empty()) type = kMaterialsPicture;
  }
  if (type == kMaterialsVideo) {
    if (!web_list.Empty()) video_url = FirstOf(web_list);
    if (!stream_list.Empty()) stream_url = FirstOf(stream_list);
    if (video_url.empty() && stream_url.empty()) type = kMaterialsPicture;
  }
  const int32_t play_type = type == kMaterialsPicture && play_music == kPlayMusicOn
                                ? static_cast<int32_t>(WarmupPlayType::kMusic)
                                : type;
  materials_type = static_cast<uint32_t>(type);
  BASE_LOG(base::log::kLevelDebug) << "play_type:" << play_type << ",warmup_materials_type:" << type
                                   << ",video_url:" << video_url << ",stream_url:" << stream_url
                                   << ",image_url:" << image_url << ",music_url:" << music_url;

  record = BuildMediaInfo(stream_url, video_url, image_url, music_url, play_music, play_type);
  const Variant* current = GetPropValue(kPropMediaInfo);
  unchanged = IsMediaInfoValid(current) && IsSameMediaInfo(*current, record);
  share_params_ = record;
  music_mode = play_type == static_cast<int32_t>(WarmupPlayType::kMusic);
  warmup_video_mp4_url_ = music_mode ? music_url : video_url;
  warmup_video_m3u8_url_ = music_mode ? music_url : stream_url;
}

void WarmupMediaViewModel::UpdateMeetingInfoUIData(const Variant* params) {
  BASE_LOG(base::log::kLevelDebug)
      << "[webinar warmup] params: " << framework::VariantToString(params);
  if (!params || !params->IsMap()) return;
  if (params->HasKey("meeting_id") && params->GetUint64("meeting_id") != meeting_id_) {
    BASE_LOG(base::log::kLevelDebug)
        << "[webinar warmup] meeting_id :" << params->GetUint64("meeting_id")
        << ",meeting_id_:" << meeting_id_;
    return;
  }
  if (!params->HasKey("begin_time") || !params->HasKey("subject") ||
      !params->HasKey("meeting_code")) {
    return;
  }
  if (!GetPropValue(kPropUiData)) InitUIData();

  const Variant& subject_value = params->Get("subject");
  const std::string subject = subject_value.IsString() ? subject_value.StringRef() : std::string();
  std::string code = params->GetString("meeting_code");
  util::stringhelp::ReplaceAll(code, " ", "");
  if (!join_params_.IsMap()) join_params_ = Variant::MakeMap();
  join_params_.Set("meeting_code", code);

  const uint32_t mask = params->GetUint32("bit_mask_meeting_info_mask_flag");
  const std::string shown_code = orvane_common::utils::FormatMeetingCode(code, mask);

  const Variant* current = GetPropValue(kPropUiData);
  if (!current) {
    BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] ui_data is empty";
    return;
  }
  Variant ui = *current;

  const struct tm time = util::time::MakeTime(params->GetUint64("begin_time"));
  const std::string time_text = FormatAssetString(kAssetTextMeetingTimeFormat)
                                    .Arg("year", time.tm_year)
                                    .Arg("month", TwoDigits(time.tm_mon))
                                    .Arg("day", TwoDigits(time.tm_mday))
                                    .Arg("hour", TwoDigits(time.tm_hour))
                                    .Arg("min", TwoDigits(time.tm_min))
                                    .Str();
  std::string tips;
  if (orvane_common::utils::IsMeetingCodeMask(mask) &&
      orvane_common::utils::IsMeetingUrlMask(mask)) {
    tips = GetAssetLocalizedString(kAssetTextMaskedCodeTips);
  }
  if (ui.IsMap()) {
    ui.Set(kUiMeetingCode, shown_code);
    ui.Set(kUiMeetingTheme, subject);
    ui.Set(kUiMeetingTime, time_text);
    ui.Set(kUiMeetingCodeHoverTips, tips);
  }
  SetPropValue(kPropUiData, std::move(ui));
}

void WarmupMediaViewModel::UpdateWebviewUrl() {
  warmup_page_url_ = GetWarmupMediaUrl();
  if (!warmup_page_url_.empty()) {
    warmup_page_url_ = orvane_common::utils::web::ReviseWebUrl(warmup_page_url_);
  }
  // AppendQueryParams answers the whole address with the parameter added.
  warmup_page_url_ = util::url::AppendQueryParams(warmup_page_url_, "wv_ui_style", "0");
  SetPropValue(kPropWebviewInfo, Variant{{kKeyWebviewUrl, warmup_page_url_}});
}

std::string WarmupMediaViewModel::PlayerUrlWithMedia(const std::string& media_url,
                                                     const std::string* role) const {
  // Each value is encoded, so a media address cannot end the parameter or add others.
  std::string url = util::url::AppendQueryParams(warmup_page_url_, "url", media_url);
  if (role) url = util::url::AppendQueryParams(url, "role", *role);
  return url;
}

}  // namespace join_meeting
