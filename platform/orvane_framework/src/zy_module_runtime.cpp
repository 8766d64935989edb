/*
 * Holds the entries, widgets and resource tables of module runtimes, and a process-wide list
 * through which a uri leads to its runtime. A runtime joins the list in Init and leaves it in its
 * destructor, so lookups see only initialized, living runtimes. The list has no lock, so calls
 * must not overlap between threads.
 */
#include "zyui/ext/zy_module_runtime.h"

#include <algorithm>

namespace zyui {

// Null means the id is unknown. Otherwise the pointer leads into the table and is not the caller's
// to free.
const std::string* ResourcesProvider::FindString(uint32_t id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
}

const std::string* ResourcesProvider::FindImage(uint32_t id) const {
  auto it = images_.find(id);
  return it == images_.end() ? nullptr : &it->second;
}

}  // namespace zyui

namespace zyui::ext {

namespace {
std::vector<ZYModuleRuntimeBase*>& Runtimes() {
  static std::vector<ZYModuleRuntimeBase*> runtimes;
  return runtimes;
}
}  // namespace

ZYModuleConfig ZYModuleConfig::Of(const framework::module::ModuleManifest& manifest) {
  return {manifest.name, manifest.resource_path, manifest.resource_root};
}

void EntryManager::Register(const EntryItem& item) { entries_.push_back(item); }

// The first entry registered for a uri wins. The pointer leads into entries_, so use it before
// anything else is registered.
const EntryItem* EntryManager::Find(const std::string& uri) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&uri](const EntryItem& e) { return e.config.uri == uri; });
  return it == entries_.end() ? nullptr : &*it;
}

void WidgetManager::Register(const WidgetItem& item) { widgets_.push_back(item); }

// A widget registered with a null id is compared as if its id were empty.
const WidgetItem* WidgetManager::Find(const std::string& id) const {
  auto it = std::find_if(widgets_.begin(), widgets_.end(),
                         [&id](const WidgetItem& w) { return id == (w.id ? w.id : ""); });
  return it == widgets_.end() ? nullptr : &*it;
}

ZYModuleRuntimeBase::~ZYModuleRuntimeBase() { std::erase(Runtimes(), this); }

void ZYModuleRuntimeBase::RegisterWidget(const WidgetItem& item) { widget_manager_.Register(item); }

void ZYModuleRuntimeBase::RegisterEntry(const EntryItem& item) { entry_manager_.Register(item); }

void ZYModuleRuntimeBase::Init(framework::module::IModuleRuntime* runtime,
                               const ZYModuleConfig& config, const std::string& host_page) {
  runtime_ = runtime;
  config_ = config;
  host_page_ = host_page;
  auto& runtimes = Runtimes();
  // A second Init does not list the runtime twice, but it does run the three steps below again.
  // They run after listing, so they can already find this runtime by its entries.
  if (std::find(runtimes.begin(), runtimes.end(), this) == runtimes.end()) {
    runtimes.push_back(this);
  }
  CreateResources();
  InitAssets();
  OnInitialized();
}

bool ZYModuleRuntimeBase::IsZipResMode(const std::string&) { return false; }

// Returns a copy, so a caller can loop over it while runtimes come and go. The pointers are not
// owned.
std::vector<ZYModuleRuntimeBase*> InitializedRuntimes() { return Runtimes(); }

const EntryItem* FindEntry(const std::string& uri) {
  ZYModuleRuntimeBase* runtime = FindEntryRuntime(uri);
  return runtime ? runtime->GetEntryManager()->Find(uri) : nullptr;
}

ZYModuleRuntimeBase* FindEntryRuntime(const std::string& uri) {
  // If two runtimes hold the same uri, the one initialized first wins.
  for (ZYModuleRuntimeBase* runtime : Runtimes()) {
    if (runtime->GetEntryManager()->Find(uri)) return runtime;
  }
  return nullptr;
}

}  // namespace zyui::ext
