#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "base/variant/variant.h"
#include "framework/model.h"
#include "framework/subscriptions.h"

namespace ORVANE_CGI {
struct Result;
}

namespace join_meeting {

// The module's own model for the waiting room's promotion banner: asks the platform for
// the banner of the meeting creator's application, downloads its icons into the images
// cache and fires the banner once every icon is on disk.
class JoinMeetingModel : public framework::ModelImpl {
 public:
  // in: none; out: none; the answer comes later as kEventPromotionConfigReady.
  static constexpr int32_t kInvokeCallQueryPromotionConfig = 0x2C81B3E4;
  // {"success": true, "data": the banner record}
  static constexpr int32_t kEventPromotionConfigReady = 0x32E32A75;
  // The promotion slot the waiting room asks for.
  static constexpr int32_t kPromotionScene = 35;

  JoinMeetingModel();
  ~JoinMeetingModel() override;

  void Init() override;
  void UnInit() override;
  bool SyncCall(int32_t cmd, const base::variant::Variant* in,
                base::variant::Variant* out) override;

  // The banner of the last answer, with the icon paths downloaded so far.
  const base::variant::Variant& banner() const { return banner_; }

 private:
  // Subscribes to the host's current download model, once.
  void SubscribeDownloadFinish();
  void InvokeCallQueryPromotionConfig();
  void OnPromotionConfigReply(const ORVANE_CGI::Result& result);
  void OnEventDownloadFinish(base::variant::Variant* payload);
  // True when every icon of the current answer has its file.
  bool AllIconsReady() const;
  void FirePromotionConfigReady();

  base::variant::Variant banner_;
  // Icon address to its local file; empty until the download finished.
  std::unordered_map<std::string, std::string> icon_local_paths_;
  // Icon address to the suffixes of the banner keys it fills ("", "_hover", "_click"): one
  // address may serve several icons.
  std::unordered_map<std::string, std::set<std::string>> icon_key_suffixes_;
  std::weak_ptr<framework::Model> download_model_;
  framework::Subscriptions subscriptions_{this};
};

}  // namespace join_meeting
