#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// The select-account page: which identity joins a meeting reached by telephone.
class SelectAccountJoinViewModel : public framework::StatefulViewModel {
 public:
  SelectAccountJoinViewModel() = default;
  ~SelectAccountJoinViewModel() override = default;
};

}  // namespace join_meeting
