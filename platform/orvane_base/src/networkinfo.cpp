/*
 * Holds the last reported network state and the registered listeners in one static, and tells the
 * listeners when the connected flag flips. SetActiveNetworkInfo stores the new state before it
 * calls anyone, so a listener that reads GetActiveNetworkInfo in its callback gets the new one.
 */
#include "util/networkinfo.h"

#include <algorithm>
#include <vector>

namespace util::networkinfo {

namespace {

// UI thread only, as the listeners are.
struct NetworkState {
  NetworkInfo active;
  std::vector<INetworkListener*> listeners;
};

NetworkState& State() {
  static NetworkState state;
  return state;
}

}  // namespace

void AddNetworkListener(INetworkListener* listener, const base::Location&) {
  if (!listener || HasNetworkListener(listener)) return;
  State().listeners.push_back(listener);
}

void RemoveNetworkListener(INetworkListener* listener, const base::Location&) {
  std::erase(State().listeners, listener);
}

NetworkInfo GetActiveNetworkInfo() { return State().active; }

void SetActiveNetworkInfo(const NetworkInfo& info) {
  NetworkState& state = State();
  const bool changed = state.active.connected != info.connected;
  state.active = info;
  // Changes in other fields are stored but not announced.
  if (!changed) return;
  // A listener may remove itself (or another) while told.
  std::vector<INetworkListener*> targets = state.listeners;
  for (INetworkListener* listener : targets) {
    // An earlier callback may have removed this one, so the copied pointer is looked up again
    // before use.
    if (HasNetworkListener(listener)) listener->OnConnectivityChanged(info);
  }
}

bool HasNetworkListener(const INetworkListener* listener) {
  const auto& listeners = State().listeners;
  return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

}  // namespace util::networkinfo
