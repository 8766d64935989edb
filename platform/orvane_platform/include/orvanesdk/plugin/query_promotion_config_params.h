#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"

namespace orvanesdk::plugin {

// What a promotion-configuration request asks for.
struct QueryPromotionConfigParams {
  int32_t scene = 0;             // which promotion slot
  std::string creator_app_id;    // the application that created the meeting
  std::string extra;             // further filter, empty when none
  int64_t reserved = 0;
  base::variant::Variant json;   // further parameters, null when none
};

}  // namespace orvanesdk::plugin
