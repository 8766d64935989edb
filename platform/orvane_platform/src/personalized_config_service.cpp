/*
 * Answers promotion queries asynchronously: GetPromotionConfig records the query, then posts a
 * task to the main looper that runs the script and passes its result to the callback. The shared
 * instance is null until SetSharedInstance installs one.
 */
#include "orvane/personalized_config_service.h"

#include <utility>

#include "base/threading/looper.h"

namespace orvane {

namespace {
std::shared_ptr<PersonalizedConfigService>& Instance() {
  static std::shared_ptr<PersonalizedConfigService> service;
  return service;
}
}  // namespace

PersonalizedConfigService::PersonalizedConfigService(PromotionScript script)
    : script_(std::move(script)) {}

PersonalizedConfigService::~PersonalizedConfigService() { *alive_ = false; }

std::shared_ptr<PersonalizedConfigService> PersonalizedConfigService::SharedInstance() {
  return Instance();
}

void PersonalizedConfigService::SetSharedInstance(std::shared_ptr<PersonalizedConfigService> service) {
  Instance() = std::move(service);
}

bool PersonalizedConfigService::GetPromotionConfig(
    const orvanesdk::plugin::QueryPromotionConfigParams& params, PromotionCallback callback) {
  // Recorded before the checks, so a call that returns false still leaves its query here.
  requests_.push_back(params);
  base::threading::Looper* looper = base::threading::LooperThread::MainLooper();
  if (!looper || !callback) return false;
  std::weak_ptr<bool> alive = alive_;
  looper->PostTask([this, alive, params, callback = std::move(callback)] {
    auto still = alive.lock();
    // Returning true only means the task was posted: a destroyed service, an empty script or a
    // null result leaves the callback uncalled.
    if (!still || !*still || !script_) return;
    if (const ORVANE_CGI::Result* result = script_(params)) callback(result);
  });
  return true;
}

}  // namespace orvane
