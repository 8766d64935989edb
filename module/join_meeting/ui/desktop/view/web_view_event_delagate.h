#pragma once

#include "base/variant/variant.h"

// What the warm-up window hears from its embedded player.
class WebViewEventDelagate {
 public:
  // The player reports a web event (a map with "event").
  virtual void HandleWebviewEvent(const base::variant::Variant* event) = 0;
  // The player page calls the native side.
  virtual void HandleWebviewExternalCallback(int code, const base::variant::Variant* data) = 0;

 protected:
  ~WebViewEventDelagate() = default;
};
