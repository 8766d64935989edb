#pragma once

#include <cstdint>

// The client application: window geometry, meeting-code length, app-wide calls (host model 501).
namespace framework::module::application {

inline constexpr int32_t kModelId = 501;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // sent by the join page once its initial data is published; no input, answer not read
    kJoinPageInitialized = 19,
    // in: none; out: {"start_x", "start_y", "end_x", "end_y"} (the main window, which cards
    // centre on)
    kQueryCenterRect = 56,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"meeting_code_length_max"}
    kApplicationMeetingCodeLengthChanged = 11,
  };
};

}  // namespace framework::module::application
