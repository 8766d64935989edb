#pragma once

#include <cstdint>
#include <vector>

#include "framework/view_model.h"

namespace join_meeting {

extern const std::vector<int32_t> kSelectJoinModeOptions;

// Whether this device joins beside or instead of another device already in the meeting.
class SelectJoinModeViewModel : public framework::StatefulViewModel {
 public:
  SelectJoinModeViewModel() = default;
  ~SelectJoinModeViewModel() override = default;
};

}  // namespace join_meeting
