#pragma once

#include <cstdint>

// A host model known only by its number; told while the select-account page is attached (host model 1000014).
namespace framework::module::model_1000014 {

inline constexpr int32_t kModelId = 1000014;

// Command numbers of SyncCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: bool, whether the select-account page is attached; out: none
    kSetSelectAccountPageShowing = 6,
  };
};

}  // namespace framework::module::model_1000014
