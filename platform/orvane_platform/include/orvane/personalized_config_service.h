#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "orvane_cgi/result.h"
#include "orvanesdk/plugin/query_promotion_config_params.h"

namespace orvane {

// The platform's personalised configuration: the promotion banner of a meeting's creator
// application. Answers arrive later, on the UI thread.
class PersonalizedConfigService {
 public:
  // The host's answer to one request; a null result means the service answers nothing.
  using PromotionScript =
      std::function<const ORVANE_CGI::Result*(const orvanesdk::plugin::QueryPromotionConfigParams&)>;
  using PromotionCallback = std::function<void(const ORVANE_CGI::Result*)>;

  explicit PersonalizedConfigService(PromotionScript script);
  ~PersonalizedConfigService();

  // Null until the host provides one.
  static std::shared_ptr<PersonalizedConfigService> SharedInstance();
  // Host side.
  static void SetSharedInstance(std::shared_ptr<PersonalizedConfigService> service);

  // Asks for the banner; |callback| runs on a later turn of the UI loop with the script's
  // answer (not at all when the script answers null). Answers whether the request was taken.
  bool GetPromotionConfig(const orvanesdk::plugin::QueryPromotionConfigParams& params,
                          PromotionCallback callback);

  // Host side: every request, oldest first.
  const std::vector<orvanesdk::plugin::QueryPromotionConfigParams>& requests() const {
    return requests_;
  }

 private:
  PromotionScript script_;
  std::vector<orvanesdk::plugin::QueryPromotionConfigParams> requests_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvane
