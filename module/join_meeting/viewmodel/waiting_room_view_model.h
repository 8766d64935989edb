#pragma once

#include "framework/view_model.h"
#include "orvane/view_model_bases.h"

namespace join_meeting {

// The waiting room shown inside the meeting window until the host admits the user.
class WaitingRoomViewModel
    : public orvane::AuthorizeViewModelT<
          orvane::ContributesViewModelT<framework::StatefulViewModel, 0>> {
 public:
  WaitingRoomViewModel() : AuthorizeViewModelT(13) {}
  ~WaitingRoomViewModel() override = default;
};

}  // namespace join_meeting
