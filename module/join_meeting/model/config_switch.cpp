/*
 * Reads the host's remote switches by sending a group and an id to the remote-configuration model.
 * The bool reader builds on the variant reader and adds a type check with a fallback.
 */
#include "model/config_switch.h"

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace join_meeting {

using RemoteConfigCmd = framework::module::remote_config::Cmd;

base::variant::Variant GetConfigSwitchValue(const std::string& group_id, const std::string& id) {
  base::variant::Variant request{{"group_id", group_id}, {"id", id}};
  base::variant::Variant answer;
  // Without the remote-configuration model every switch reads as unset.
  if (auto model = framework::module::GetAppModuleModel(framework::module::kRemoteConfigModelId)) {
    model->SyncCall(RemoteConfigCmd::kQueryConfigSwitch, &request, &answer);
  }
  return answer;
}

bool GetConfigSwitchBool(const std::string& group_id, const std::string& id, bool def) {
  base::variant::Variant answer = GetConfigSwitchValue(group_id, id);
  // The type must match exactly: an integer 1 or the text "true" also gives |def|.
  return answer.GetType() == base::variant::Variant::kTagBool ? answer.ToBool() : def;
}

}  // namespace join_meeting
