#pragma once

#include <string>

#include "base/variant/variant.h"

namespace join_meeting {

// The host's remote switch (group, id) as the host answers it; null when it answers nothing.
base::variant::Variant GetConfigSwitchValue(const std::string& group_id, const std::string& id);
// The switch when the host answers a bool; |def| for any other answer.
bool GetConfigSwitchBool(const std::string& group_id, const std::string& id, bool def);

}  // namespace join_meeting
