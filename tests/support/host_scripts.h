#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/module/host_model.h"
#include "support/scripted_host.h"

namespace testing_support {

// Answers that several fixtures give the same way, scripted on one host model each.

// The meeting model keeps the join parameters: a query answers them, an update merges
// its keys into them. Answers the kept map, so a test can read or change it.
std::shared_ptr<base::variant::Variant> ScriptJoinParams(
    framework::module::HostModelScript& session, base::variant::Variant params);

// The remote configuration answers each switch of |switches| by its "id"; others unset.
void ScriptConfigSwitches(framework::module::HostModelScript& remote_config,
                          std::map<std::string, bool> switches);

// The local settings as one store: writes set the map's keys, reads (by a bare key or
// {"key", "def_value"}) answer the stored value or the caller's default.
std::shared_ptr<base::variant::Variant> ScriptSettingsStore(
    framework::module::HostModelScript& local_setting);

// A meeting that waits in the waiting room: join parameters (kept, as ScriptJoinParams),
// the room's information and message, room mode 1 and the participant "Alice".
std::shared_ptr<base::variant::Variant> ScriptWaitingMeeting(ScriptedHost& host);

}  // namespace testing_support
