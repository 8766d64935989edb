#pragma once

#include <cstdint>

// Account authorization (host model 504).
namespace framework::module::auth {

inline constexpr int32_t kModelId = 504;

// Command numbers of SyncCall and P2PCall, each with its input and output keys.
struct Cmd {
  enum : int32_t {
    // in: the caller's parameter map (may be null); out: not read; signs in with another account
    kLoginWithOtherAccount = 2,
    // in: none; out: {"auth_state" (AuthState), "auth_type" (AuthType)}
    kQueryAuthData = 3,
    // in: none; out: none; the call's result: signed in
    kIsAuthenticated = 9,
  };
};

// Event numbers, each with its payload keys.
struct Event {
  enum : int32_t {
    // none read; the account signed out or switched
    kNotifyLogoutOrSwitchAccount = 13,
  };
};

// "auth_state" of Cmd::kQueryAuthData and of authorization updates.
struct AuthState {
  enum : int32_t {
    kSignedOut = 0,
    kAuthorized = 2,
  };
};

// "auth_type" of Cmd::kQueryAuthData.
struct AuthType {
  enum : int32_t {
    kAccount = 1,
    kVisitor = 2,
  };
};

}  // namespace framework::module::auth
