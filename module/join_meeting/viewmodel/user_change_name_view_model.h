#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// The change-nickname page of a waiting participant.
class UserChangeNameViewModel : public framework::StatefulViewModel {
 public:
  UserChangeNameViewModel() = default;
  ~UserChangeNameViewModel() override = default;
};

}  // namespace join_meeting
