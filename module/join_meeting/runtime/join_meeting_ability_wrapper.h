#pragma once

#include <functional>

#include "base/variant/variant.h"

// Watches the host's remote configuration for the router switch that decides which
// controller serves the join page.
class JoinMeetingAbilityWrapper {
 public:
  using Callback = std::function<void(const base::variant::Variant*)>;

  virtual ~JoinMeetingAbilityWrapper();
  void Subscribe();
  void Unsubscribe();
  void SetCallback(Callback callback);
  void OnRemoteConfigUpdate(const base::variant::Variant* payload);

 private:
  Callback callback_;
};
