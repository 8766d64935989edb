// The join-parameter map every join of the page is made from, and the device states the
// virtual-background preview works with.
#include <string>

#include "base/log/log.h"
#include "orvane_common/utils/meeting_password.h"
#include "viewmodel/bool_config.h"
#include "viewmodel/join_view_model.h"
#include "viewmodel/join_view_model_constants.h"
#include "viewmodel/join_view_model_ids.h"

namespace join_meeting {

using base::variant::Variant;
using namespace join_page;  // NOLINT(google-build-using-namespace)

namespace {

constexpr const char* kNotConnectAudioKey = "not_connect_local_audio_device";

void CopyIfPresent(const Variant& from, Variant& to, const char* key) {
  if (const Variant* value = from.Find(key)) to.Set(key, *value);
}

}  // namespace

bool JoinViewModel::UpdateNotConnectLocalAudioDeviceParam(bool value, int32_t join_from) {
  if (join_from == kJoinFromCertificationConfirm) {
    BASE_LOG(base::log::kLevelDebug) << "join from kJoinFromCertificationConfirm";
    return value;
  }
  // The view's payload says the opposite under this key.
  return !value;
}

void JoinViewModel::PrepareJoinParams(const Variant& payload) {
  Variant& params = *join_params_;
  // A re-join hands back a copy of this map, whose keys already have the map's meaning:
  // inverting its audio key again, or dropping its own origin, would change the join.
  const bool payload_is_join_params = payload.GetBool("join_from_join_view");
  const int32_t payload_join_from = payload.GetInt32("join_from");

  params.Set("camera_on", payload.GetBool("camera_on", false));
  const bool mic_default = GetBoolConfig(kMicOnDefaultConfig);
  params.Set("mic_on", payload.HasKey("mic_on") ? payload.GetBool("mic_on") : mic_default);
  const bool not_connect = payload.GetBool(kNotConnectAudioKey);
  const bool from_view = UpdateNotConnectLocalAudioDeviceParam(not_connect, payload_join_from);
  params.Set(kNotConnectAudioKey, payload_is_join_params ? not_connect : from_view);
  params.Set("password", payload.GetString("password"));
  params.Set("token", payload.GetString("token"));
  params.Set("nickname", payload.GetString("nickname"));
  params.Set("meeting_code", payload.GetString("meeting_code"));
  params.Set("associate_type", payload.GetUint32("associate_type"));
  params.Set("associator_participate_id", payload.GetUint32("associator_participate_id"));
  params.Set("associator_participate_key", payload.GetString("associator_participate_key"));
  if (payload.HasKey("auto_remember_password_check")) {
    orvane_common::utils::UpdateAutoRememberPasswordChecked(
        params, payload.GetBool("auto_remember_password_check"));
  }
  params.Set("join_from_join_view", true);
  if ((payload_is_join_params && payload.HasKey("join_from")) ||
      payload_join_from == kJoinFromCertificationConfirm) {
    params.Set("join_from", payload.Get("join_from"));
  } else if (!params.HasKey("join_from")) {
    params.Set("join_from", static_cast<int32_t>(kDefaultJoinFrom));
  }
  params.Set("save_nickname", true);
  params.Set("subject", payload.GetString("subject"));
  CopyIfPresent(payload, params, "ignore_real_name_verify");
  CopyIfPresent(payload, params, "certify_name_type");
  params.Set("is_modify_nickname", true);
  if (use_button_states_from_virtual_preview_) {
    params.Set(kNotConnectAudioKey, !button_states_.GetBool(kNotConnectAudioKey));
    params.Set("mic_on", button_states_.Get("mic_on"));
    params.Set("speaker_on", button_states_.Get("speaker_on"));
    params.Set("camera_on", button_states_.Get("camera_on"));
  }
}

void JoinViewModel::UpdateButtonStates(const Variant* source) {
  if (!source || !source->IsMap()) return;
  button_states_.Set("camera_on", source->GetBool("camera_on", PropBool(kPropCameraOnDefault)));
  button_states_.Set("mic_on", source->GetBool("mic_on", PropBool(kPropMicOnDefault)));
  button_states_.Set("speaker_on", source->GetBool("speaker_on", PropBool(kPropSpeakerOnDefault)));
  button_states_.Set(kNotConnectAudioKey, !source->GetBool(kNotConnectAudioKey, true));
}

void JoinViewModel::UpdateFromNativeParam(Variant& params) const {
  params.Set("from_native", router_switch_enabled_);
}

bool JoinViewModel::PropBool(int32_t prop_id) const {
  const Variant* value = GetPropValue(prop_id);
  return value && value->IsBool() && value->ToBool();
}

}  // namespace join_meeting
