#pragma once

#include "base/variant/variant.h"

namespace orvane_common::utils {

// Whether the camera picture is previewed before joining |meeting_item|: only with the
// camera on and the preview enabled on this client.
bool IsShowMeetingPreview(bool camera_on, const base::variant::Variant& meeting_item);

// Host side: the client's preview setting (off until set).
void SetMeetingPreviewEnabled(bool enabled);

}  // namespace orvane_common::utils
