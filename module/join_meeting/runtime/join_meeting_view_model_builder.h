#pragma once

#include <cstdint>
#include <memory>

#include "framework/view_model.h"
#include "viewmodel/join_meeting_pages.h"

namespace join_meeting {

class JoinMeetingViewModelBuilder {
 public:
  // A new view model of |type_id| that knows its type; empty for an unknown id.
  static std::shared_ptr<framework::StatefulViewModel> Build(int32_t type_id);
};

}  // namespace join_meeting
