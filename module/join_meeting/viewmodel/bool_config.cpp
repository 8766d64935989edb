/*
 * Reads and writes single boolean settings through synchronous calls to the local-settings model;
 * a write is silently dropped when that model is missing.
 */
#include "viewmodel/bool_config.h"
#include "viewmodel/join_view_model_constants.h"

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace join_meeting {

using SettingCmd = framework::module::local_setting::Cmd;

bool GetBoolConfig(const BoolConfigItem& item) {
  auto settings = framework::module::GetAppModuleModel(framework::module::kLocalSettingModelId);
  if (!settings) return item.def_value;
  base::variant::Variant request{{"key", item.key}, {"def_value", item.def_value}};
  base::variant::Variant value;
  if (!settings->SyncCall(SettingCmd::kReadSetting, &request, &value)) return item.def_value;
  return value.ToBool(item.def_value);
}

void SetBoolConfig(const BoolConfigItem& item, bool value) {
  auto settings = framework::module::GetAppModuleModel(framework::module::kLocalSettingModelId);
  if (!settings) return;
  base::variant::Variant request = base::variant::Variant::MakeMap();
  // The setting's name is itself the map key, as in {"audio.connect.use_vop": true}, while the
  // read request above names it under "key".
  request.Set(item.key, value);
  settings->SyncCall(SettingCmd::kWriteSetting, &request, nullptr);
}

}  // namespace join_meeting
