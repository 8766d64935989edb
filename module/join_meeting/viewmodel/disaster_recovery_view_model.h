#pragma once

#include "framework/view_model.h"
#include "orvane/view_model_bases.h"

namespace join_meeting {

// Holds a meeting the service interrupted and rejoins it after the announced delay.
class DisasterRecoveryViewModel : public orvane::AuthorizeViewModelT<framework::StatefulViewModel> {
 public:
  DisasterRecoveryViewModel() : AuthorizeViewModelT(13) {}
  ~DisasterRecoveryViewModel() override = default;
};

}  // namespace join_meeting
