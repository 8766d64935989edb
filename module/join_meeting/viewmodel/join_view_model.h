#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// The join page: meeting code, nickname, password, device defaults and the join itself.
class JoinViewModel : public framework::StatefulViewModel {
 public:
  JoinViewModel() = default;
  ~JoinViewModel() override = default;
};

}  // namespace join_meeting
