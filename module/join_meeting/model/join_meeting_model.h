#pragma once

#include <cstdint>

#include "base/variant/variant.h"
#include "framework/model.h"

namespace join_meeting {

// The module's own model for the waiting room's promotion banner.
class JoinMeetingModel : public framework::ModelImpl {
 public:
  // in: none; out: none; the answer comes later as kEventPromotionConfigReady.
  static constexpr int32_t kInvokeCallQueryPromotionConfig = 0x2C81B3E4;
  // {"success", "data": the banner record}
  static constexpr int32_t kEventPromotionConfigReady = 0x32E32A75;

  JoinMeetingModel() = default;
  ~JoinMeetingModel() override = default;

  // Accepts the promotion query; the banner itself is not fetched yet, so nothing fires.
  bool SyncCall(int32_t cmd, const base::variant::Variant* in,
                base::variant::Variant* out) override;
};

}  // namespace join_meeting
