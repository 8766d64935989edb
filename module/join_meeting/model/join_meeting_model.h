#pragma once

#include "framework/model.h"

namespace join_meeting {

// The module's own model for the waiting room's promotion banner.
class JoinMeetingModel : public framework::ModelImpl {
 public:
  JoinMeetingModel() = default;
  ~JoinMeetingModel() override = default;
};

}  // namespace join_meeting
