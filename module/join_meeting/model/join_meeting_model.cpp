/*
 * Fetches the waiting room's promotion banner in stages and fires it when it is complete. A query
 * command reads the creator's application id from the meeting session and asks the configuration
 * service; the reply fills the banner record and starts one download per icon address. Each
 * download report then writes its path into the record, and the report that completes the set
 * fires the ready event. The reply and the reports share the banner and two maps keyed by icon
 * address.
 */
#include "model/join_meeting_model.h"

#include <utility>

#include "base/json/json.h"
#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "orvane/personalized_config_service.h"
#include "orvane_cgi/result.h"
#include "orvane_common/utils/download.h"
#include "orvanesdk/plugin/query_promotion_config_params.h"
#include "orvanesdk/storage_cache.h"

namespace join_meeting {

namespace fm = framework::module;
using base::variant::Variant;

namespace {
constexpr char kBannerTag[] = "<activity_banner> ";
constexpr char kIconPathKey[] = "icon_image_local_path";

struct IconKey {
  const char* answer_key;
  const char* suffix;
};
constexpr IconKey kIconKeys[] = {
    {"activity_icon_normal", ""},
    {"activity_icon_hover", "_hover"},
    {"activity_icon_click", "_click"},
};
}  // namespace

JoinMeetingModel::JoinMeetingModel() = default;

JoinMeetingModel::~JoinMeetingModel() = default;

void JoinMeetingModel::Init() {
  framework::ModelImpl::Init();
  SubscribeDownloadFinish();
}

void JoinMeetingModel::UnInit() {
  // The download model outlives this one: its reports must not reach a model that is gone.
  subscriptions_.Clear();
  download_model_.reset();
  framework::ModelImpl::UnInit();
}

// Does nothing while the model it subscribed to is still the current one. When that model has died
// or been replaced, the lock no longer equals |download| and the subscription moves over.
void JoinMeetingModel::SubscribeDownloadFinish() {
  auto download = fm::AppRuntimeModelOf(fm::download::kModelId);
  if (!download || download_model_.lock() == download) return;
  // The old subscription goes first, so that one finished download is never handled twice.
  subscriptions_.Clear();
  download_model_ = download;
  // The handler holds a weak reference: it doesn't keep this model alive, and a report that comes
  // after its end is dropped.
  std::weak_ptr<framework::Model> weak = weak_from_this();
  subscriptions_.Subscribe(
      download, fm::download::Event::kDownloadFinish,
      [weak](Variant* payload) {
        if (auto self = weak.lock()) {
          static_cast<JoinMeetingModel*>(self.get())->OnEventDownloadFinish(payload);
        }
      },
      FROM_HERE);
}

// True means that the command is known, not that a request went out: the query can still stop
// early without a session, a meeting item or a service.
bool JoinMeetingModel::SyncCall(int32_t cmd, const Variant*, Variant*) {
  if (cmd != kInvokeCallQueryPromotionConfig) return false;
  InvokeCallQueryPromotionConfig();
  return true;
}

void JoinMeetingModel::InvokeCallQueryPromotionConfig() {
  // This model lives as long as the process; a host that replaced its download model since
  // (a restarted sample host) is followed here, so the icons' reports reach the model.
  SubscribeDownloadFinish();
  orvanesdk::plugin::QueryPromotionConfigParams params;
  params.scene = kPromotionScene;
  auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId);
  if (!session) return;
  Variant info = Variant::MakeMap();
  session->SyncCall(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo, nullptr, &info);
  const Variant* meeting_item = info.Find("meeting_item");
  // Without a current meeting there is no creator to ask for, so no request is sent and no event
  // follows.
  if (!meeting_item) return;
  params.creator_app_id = meeting_item->GetString("creator_appid");

  auto service = orvane::PersonalizedConfigService::SharedInstance();
  if (!service) return;
  std::weak_ptr<framework::Model> weak = weak_from_this();
  // The reply may come after this model is gone, hence the weak reference. A null result leaves
  // the last banner as it was.
  service->GetPromotionConfig(params, [weak](const ORVANE_CGI::Result* result) {
    auto self = weak.lock();
    if (!self || !result) return;
    static_cast<JoinMeetingModel*>(self.get())->OnPromotionConfigReply(*result);
  });
}

void JoinMeetingModel::OnPromotionConfigReply(const ORVANE_CGI::Result& result) {
  if (result.body.empty()) return;
  base::json::JsonValue json;
  // Nothing is changed until the body has parsed as an object, so a bad reply keeps the earlier
  // banner and its icons.
  if (json.ParseFromJson(result.body.data(), result.body.size(), 2, true) != 0) return;
  if (!json.IsObject()) return;

  banner_ = Variant{
      {"task_id", json["banner_id"].AsInt64()},
      {"task_name", json["banner_name"].AsString()},
      {"text", json["activity_copywriting"].AsString()},
      {"jump_url", json["activity_href"].AsString()},
      {"is_system_browser", json["is_default_browser"].AsString() == "1"},
  };

  // Rebuilt with every answer: only this answer's icons count, each address once, with
  // every key it serves. An icon without an address is no icon.
  icon_local_paths_.clear();
  icon_key_suffixes_.clear();
  for (const IconKey& icon : kIconKeys) {
    const std::string url = json[icon.answer_key].AsString();
    if (url.empty()) continue;
    // Suppose normal and hover share address A and click has B. emplace keeps a single entry for
    // A, whose suffixes become "" and "_hover", while B gets "_click": two downloads fill three
    // keys.
    icon_local_paths_.emplace(url, std::string());
    icon_key_suffixes_[url].insert(icon.suffix);
  }
  // With no icon to wait for, no download report would ever fire the event, so it is fired here.
  if (icon_local_paths_.empty()) {
    FirePromotionConfigReady();
    return;
  }

  auto download = fm::GetAppModuleModel(fm::download::kModelId);
  const std::string directory =
      orvanesdk::utils::storage::cache::GetImagesStorageReference().GetPath();
  for (const auto& [url, path] : icon_local_paths_) {
    // The paths were all reset above, so an entry is filled here only if its report arrived during
    // an earlier pass of this loop.
    if (!path.empty()) continue;
    Variant in{{"url", url},
               {"path", orvane_common::utils::GenerateDownloadImagePath(url, directory)}};
    if (download) download->SyncCall(fm::download::Cmd::kDownloadFile, &in, nullptr);
    BASE_LOG(base::log::kLevelDebug) << kBannerTag << "start download" << url;
  }
}

void JoinMeetingModel::OnEventDownloadFinish(Variant* payload) {
  if (!payload || !payload->IsMap()) return;
  // Only an explicit 0 is a success.
  const Variant* code = payload->Find("code");
  // A missing or non-integer code counts as a failure too. The icon's path then stays empty, which
  // holds the ready event back until a successful report for that address.
  if (!code || !code->IsInteger() || code->ToInt64() != 0) {
    BASE_LOG(base::log::kLevelWarning) << "invalid download params " << *payload;
    return;
  }
  const std::string path = payload->GetString("path");
  if (path.empty()) return;
  const std::string url = payload->GetString("url");
  auto entry = icon_local_paths_.find(url);
  // Addresses outside the current answer are ignored, such as an icon of an earlier answer that
  // finishes late.
  if (entry == icon_local_paths_.end()) return;
  entry->second = path;
  // The suffix extends the key: "_hover" gives "icon_image_local_path_hover", and the empty one
  // gives the plain key.
  for (const std::string& suffix : icon_key_suffixes_[url]) {
    banner_.Set(kIconPathKey + suffix, path);
  }
  BASE_LOG(base::log::kLevelDebug) << kBannerTag << "download finish, path: " << path;
  if (!AllIconsReady()) return;
  BASE_LOG(base::log::kLevelDebug) << kBannerTag << "finish all";
  FirePromotionConfigReady();
}

// An empty map would also count as ready, but a report gets this far only after its address was
// found in the map.
bool JoinMeetingModel::AllIconsReady() const {
  for (const auto& [url, path] : icon_local_paths_) {
    if (path.empty()) return false;
  }
  return true;
}

void JoinMeetingModel::FirePromotionConfigReady() {
  FireEvent(kEventPromotionConfigReady, Variant{{"success", true}, {"data", banner_}});
}

}  // namespace join_meeting
