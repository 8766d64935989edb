#include "orvane_common/utils/preview.h"

namespace orvane_common::utils {

namespace {
bool g_preview_enabled = false;
}  // namespace

bool IsShowMeetingPreview(bool camera_on, const base::variant::Variant&) {
  return camera_on && g_preview_enabled;
}

void SetMeetingPreviewEnabled(bool enabled) { g_preview_enabled = enabled; }

}  // namespace orvane_common::utils
