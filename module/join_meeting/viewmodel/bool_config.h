#pragma once

namespace join_meeting {

// A boolean local setting: its key and the value it reads as when it cannot be read.
struct BoolConfigItem {
  const char* key;
  bool def_value;
};

inline constexpr BoolConfigItem kMicOnDefaultConfig{"joinparam.mic_on_default", true};
inline constexpr BoolConfigItem kCameraOnDefaultConfig{"joinparam.camera_on_default", false};
inline constexpr BoolConfigItem kSpeakerOnDefaultConfig{"joinparam.speaker_on_default", true};
inline constexpr BoolConfigItem kConnectAudioUseVopConfig{"audio.connect.use_vop", false};
inline constexpr BoolConfigItem kCustomNicknameSwitchConfig{"meeting.custom_nickname_switch",
                                                            false};
inline constexpr BoolConfigItem kCustomNicknameSwitchModifyConfig{
    "meeting.custom_nickname_switch_modify", false};

// The setting from the host's local settings; its default when the settings model is
// missing, the read fails or the answer is not a bool.
bool GetBoolConfig(const BoolConfigItem& item);
// Writes the setting into the host's local settings; the answer is not read.
void SetBoolConfig(const BoolConfigItem& item, bool value);

}  // namespace join_meeting
