#include "viewmodel/select_join_mode_view_model.h"

namespace join_meeting {

// The join modes the page offers, in display order.
const std::vector<int32_t> kSelectJoinModeOptions = {0, 1};

}  // namespace join_meeting
