#pragma once

#include "base/location.h"

namespace util::networkinfo {

struct NetworkInfo {
  bool connected = true;
};

// Told of network changes, on the UI thread.
class INetworkListener {
 public:
  virtual ~INetworkListener() = default;
  virtual void OnConnectivityChanged(const NetworkInfo& info) { (void)info; }
  virtual void OnWifiStatusChanged(bool enabled) { (void)enabled; }
  virtual void OnNetworkCapacitiesChanged(const NetworkInfo& info) { (void)info; }
};

// A listener added twice is told once; removing an unknown listener does nothing.
void AddNetworkListener(INetworkListener* listener, const base::Location& location);
void RemoveNetworkListener(INetworkListener* listener, const base::Location& location);
// The active network; connected until the host says otherwise.
NetworkInfo GetActiveNetworkInfo();

// Host side (and the tests' fake network): sets the active network and, when its
// connectivity changed, tells every listener.
void SetActiveNetworkInfo(const NetworkInfo& info);
bool HasNetworkListener(const INetworkListener* listener);

}  // namespace util::networkinfo
