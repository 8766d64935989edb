#include "framework/controller.h"

#include <algorithm>
#include <utility>

namespace framework {

namespace {

struct ControllerEntry {
  std::string uri;
  IocContainer<Controller>::Creator creator;
  std::shared_ptr<Controller> instance;
};

// Touched from the UI thread only, like every page controller. Never destroyed: cached
// controllers may own widgets, which must not outlive the application object.
std::vector<ControllerEntry>& Entries() {
  static auto* entries = new std::vector<ControllerEntry>();
  return *entries;
}

ControllerEntry* Find(const std::string& uri) {
  auto& entries = Entries();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const ControllerEntry& e) { return e.uri == uri; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

bool IocContainer<Controller>::RegisterCreator(const std::string& uri, Creator creator) {
  if (Find(uri)) return false;
  Entries().push_back({uri, std::move(creator), nullptr});
  return true;
}

bool IocContainer<Controller>::HasUri(const std::string& uri) { return Find(uri) != nullptr; }

std::shared_ptr<Controller> IocContainer<Controller>::IocGet(const std::string& uri, bool create) {
  ControllerEntry* entry = Find(uri);
  if (!entry) return nullptr;
  if (entry->instance || !create || !entry->creator) return entry->instance;
  // A controller's constructor may register further URIs, which moves the entries: copy
  // the creator out and look the entry up again afterwards.
  Creator creator = entry->creator;
  std::shared_ptr<Controller> controller = creator();
  entry = Find(uri);
  if (!entry) return controller;
  if (!entry->instance) entry->instance = std::move(controller);
  return entry->instance;
}

void IocContainer<Controller>::IocUnregister(const std::string& uri) {
  auto& entries = Entries();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const ControllerEntry& e) { return e.uri == uri; });
  if (it == entries.end()) return;
  // The controller goes away after the entry, so its destructor sees a consistent registry.
  ControllerEntry removed = std::move(*it);
  entries.erase(it);
}

std::vector<std::string> IocContainer<Controller>::Uris() {
  std::vector<std::string> uris;
  for (const auto& entry : Entries()) uris.push_back(entry.uri);
  return uris;
}

}  // namespace framework
