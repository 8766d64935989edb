#include "orvane/view_model_bases.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {
// View models live on the UI thread, so the listener list needs no lock.
std::vector<IAuthorizeStateListener*>& Listeners() {
  static std::vector<IAuthorizeStateListener*> listeners;
  return listeners;
}
}  // namespace

namespace internal {
void AddAuthorizeStateListener(IAuthorizeStateListener* listener) {
  Listeners().push_back(listener);
}
void RemoveAuthorizeStateListener(IAuthorizeStateListener* listener) {
  std::erase(Listeners(), listener);
}
}  // namespace internal

namespace {
// A listener may go away (or add others) while it is told; tell only those still here.
template <class Tell>
void TellListeners(Tell tell) {
  std::vector<IAuthorizeStateListener*> snapshot = Listeners();
  for (IAuthorizeStateListener* listener : snapshot) {
    auto& live = Listeners();
    if (std::find(live.begin(), live.end(), listener) != live.end()) tell(listener);
  }
}
}  // namespace

void NotifyAuthorizeStateChanged(const base::variant::Variant& state) {
  TellListeners([&state](IAuthorizeStateListener* listener) {
    listener->OnAuthorizeStateUpdate(&state);
  });
}

void NotifyReconnectEvent(ReconnectEvent event) {
  TellListeners([event](IAuthorizeStateListener* listener) {
    switch (event) {
      case ReconnectEvent::kSuccess: listener->OnReconnectSuccess(); break;
      case ReconnectEvent::kFailed: listener->OnReconnectFailed(); break;
      case ReconnectEvent::kReconnecting: listener->OnReconnecting(); break;
      case ReconnectEvent::kNetworkBreakup: listener->OnNetworkBreakup(); break;
    }
  });
}

}  // namespace orvane
