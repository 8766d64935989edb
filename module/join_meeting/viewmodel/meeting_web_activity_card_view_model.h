#pragma once

#include "framework/view_model.h"

namespace join_meeting {

// The web activity card that asks the user to enrol with the right account.
class MeetingWebActivityCardViewModel : public framework::StatefulViewModel {
 public:
  MeetingWebActivityCardViewModel() = default;
  ~MeetingWebActivityCardViewModel() override = default;
};

}  // namespace join_meeting
