/*
 * Holds a process-wide table of extension view factories, filled by loaders and searched by
 * contribution and extension id. Each entry remembers the loader that registered it, so that
 * loader's UninitLoader, also run by its destructor, takes out just its own entries. Lookups see
 * the entries of all loaders. NavigatorManager stands apart from the table and only tracks whether
 * it was initialized with a runtime.
 */
#include "widget_kit/ui_module_loader.h"

#include <algorithm>
#include <utility>

#include "base/log/log.h"

namespace {

struct ExtensionEntry {
  // Compared by address in UninitLoader and not dereferenced.
  const DesktopUIModuleLoader* owner;
  std::string contributes_id;
  std::string extension_id;
  DesktopUIModuleLoader::ExtensionViewFactory factory;
  DesktopUIModuleLoader::ExtensionViewFilter filter;
};

// Never destroyed: factories may hold widgets, which must not outlive the application.
std::vector<ExtensionEntry>& Entries() {
  static auto* entries = new std::vector<ExtensionEntry>();
  return *entries;
}

}  // namespace

DesktopUIModuleLoader::DesktopUIModuleLoader() = default;

DesktopUIModuleLoader::~DesktopUIModuleLoader() { UninitLoader(); }

void DesktopUIModuleLoader::InitLoader(framework::module::IModuleRuntime* runtime) {
  runtime_ = runtime;
}

void DesktopUIModuleLoader::UninitLoader() {
  // Moved out first: a factory's destructor may reach the table again.
  std::vector<ExtensionEntry> removed;
  auto& entries = Entries();
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->owner == this) {
      removed.push_back(std::move(*it));
      // erase returns the iterator after the removed entry, so this branch must not advance it
      // again. The moved-from entry is dropped here, while its contents live on in removed until
      // the function returns.
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  runtime_ = nullptr;
}

void DesktopUIModuleLoader::RegisterGetExtensionViewFunc(const std::string& contributes_id,
                                                         const std::string& extension_id,
                                                         ExtensionViewFactory factory,
                                                         ExtensionViewFilter filter) {
  if (!factory) {
    BASE_LOG(base::log::kLevelWarning)
        << "extension view without a factory: " << contributes_id << "/" << extension_id;
    return;
  }
  auto& entries = Entries();
  // The owner is left out of the comparison, so a pair of ids is unique across all loaders and one
  // loader can replace another's entry.
  auto it = std::find_if(entries.begin(), entries.end(), [&](const ExtensionEntry& e) {
    return e.contributes_id == contributes_id && e.extension_id == extension_id;
  });
  ExtensionEntry entry{this, contributes_id, extension_id, std::move(factory), std::move(filter)};
  if (it != entries.end()) {
    BASE_LOG(base::log::kLevelNotice)
        << "extension view replaced: " << contributes_id << "/" << extension_id;
    // The new entry takes the old one's position and brings its own owner, so the earlier loader's
    // UninitLoader no longer removes it. The old factory lands in the local and is destroyed on
    // return, when the table is already complete.
    std::swap(*it, entry);
    return;
  }
  entries.push_back(std::move(entry));
}

DesktopUIModuleLoader::ExtensionViewFactory DesktopUIModuleLoader::FindExtensionViewFactory(
    const std::string& contributes_id, const std::string& extension_id) {
  for (const auto& entry : Entries()) {
    if (entry.contributes_id == contributes_id && entry.extension_id == extension_id) {
      // The filter is not consulted here; only ExtensionIds applies it.
      return entry.factory;
    }
  }
  // The caller has to test for this empty factory before calling it.
  return {};
}

std::vector<std::string> DesktopUIModuleLoader::ExtensionIds(const std::string& contributes_id,
                                                             const base::variant::Variant& params) {
  // Filters are module code and may register more: decide on a copy of the table.
  std::vector<ExtensionEntry> entries = Entries();
  std::vector<std::string> ids;
  for (const auto& entry : entries) {
    if (entry.contributes_id != contributes_id) continue;
    // An entry without a filter is listed for any params. Ids come out in table order, which is
    // registration order with replaced entries keeping their place.
    if (!entry.filter || entry.filter(params)) ids.push_back(entry.extension_id);
  }
  return ids;
}

NavigatorManager::NavigatorManager(framework::module::IModuleRuntime* runtime)
    : runtime_(runtime) {}

bool NavigatorManager::InitNavigatorManager() {
  // Without a runtime the manager stays uninitialized. Repeated calls with one succeed again.
  if (!runtime_) return false;
  initialized_ = true;
  return true;
}

bool NavigatorManager::UninitNavigatorManager() {
  // Tells the caller whether there was anything to undo, so a second call in a row returns false.
  const bool was_initialized = initialized_;
  initialized_ = false;
  return was_initialized;
}
