#pragma once

#include <cstdint>

// File downloads (host model 538).
namespace framework::module::download {

inline constexpr int32_t kModelId = 538;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: {"url", "path"}; out: none; the outcome comes as Event::kDownloadFinish
    kDownloadFile = 1,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // {"code" (0: downloaded), "url", "path"}
    kDownloadFinish = 3,
  };
};

}  // namespace framework::module::download
