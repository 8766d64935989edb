#pragma once

#include "framework/model.h"
#include "orvanesdk/warmup_delegates.h"

namespace join_meeting {

// The module's own model of a webinar's warm-up: the platform's delegates and the
// configuration of the warm-up page's address.
class WarmupMediaModel : public framework::ModelImpl,
                         public orvanesdk::IWarmupMediaDelegate,
                         public orvanesdk::IConfigureValueDelegate {
 public:
  WarmupMediaModel() = default;
  ~WarmupMediaModel() override = default;

  void OnWarmupMediaTimeout(int, const char*) override {}
  void OnConfigureChange(const char*, const char*, int, int&) override {}
};

}  // namespace join_meeting
