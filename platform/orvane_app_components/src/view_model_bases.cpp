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

void NotifyAuthorizeStateChanged(const base::variant::Variant& state) {
  // A listener may go away (or add others) while it is told; tell only those still here.
  std::vector<IAuthorizeStateListener*> snapshot = Listeners();
  for (IAuthorizeStateListener* listener : snapshot) {
    auto& live = Listeners();
    if (std::find(live.begin(), live.end(), listener) != live.end()) {
      listener->OnAuthorizeStateUpdate(&state);
    }
  }
}

}  // namespace orvane
