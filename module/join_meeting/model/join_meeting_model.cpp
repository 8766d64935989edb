#include "model/join_meeting_model.h"

namespace join_meeting {

bool JoinMeetingModel::SyncCall(int32_t cmd, const base::variant::Variant*,
                                base::variant::Variant*) {
  return cmd == kInvokeCallQueryPromotionConfig;
}

}  // namespace join_meeting
