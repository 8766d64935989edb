/*
 * Hands out numeric ids for views and turns an id back into its view while that is alive. The
 * table holds weak pointers, so registering does not keep a view alive, and 0 stands for no view.
 */
#include "widget_kit/live_view_registry.h"

#include <unordered_map>

#include "widget_kit/app_views.h"

namespace {

// Views live on the UI thread only, so the table is not locked.
struct Registry {
  std::unordered_map<uint64_t, std::weak_ptr<AppBaseView>> views;
  uint64_t next_id = 1;
};

Registry& State() {
  // Never deleted, so calls made during static destruction still find the table.
  static auto* registry = new Registry();
  return *registry;
}

}  // namespace

uint64_t LiveViewRegistry::Register(const std::shared_ptr<AppBaseView>& view) {
  if (!view) return 0;
  Registry& registry = State();
  // Registering a view twice returns its first id.
  for (const auto& [id, weak] : registry.views) {
    if (weak.lock() == view) return id;
  }
  const uint64_t id = registry.next_id++;
  registry.views[id] = view;
  return id;
}

void LiveViewRegistry::Unregister(uint64_t id) { State().views.erase(id); }

std::shared_ptr<AppBaseView> LiveViewRegistry::Find(uint64_t id) {
  if (id == 0) return nullptr;
  Registry& registry = State();
  auto it = registry.views.find(id);
  if (it == registry.views.end()) return nullptr;
  auto view = it->second.lock();
  // An expired entry is dropped when looked up; until then size() still counts it.
  if (!view) registry.views.erase(it);
  return view;
}

size_t LiveViewRegistry::size() { return State().views.size(); }
