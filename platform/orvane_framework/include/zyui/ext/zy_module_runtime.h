#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/module_manifest.h"

namespace framework::module {
class IModuleRuntime;
}

namespace zyui {

// What a declarative widget builder receives.
struct WidgetContext {
  std::string widget_id;
  base::variant::Variant params;
};

struct WidgetItem {
  const char* id = "";
  std::function<void(const WidgetContext&)> builder;
};

// Declarative resources by id: texts, and images as Qt resource paths.
class ResourcesProvider {
 public:
  virtual ~ResourcesProvider() = default;
  virtual void CreateResources() {}
  void AddString(uint32_t id, std::string text) { strings_[id] = std::move(text); }
  void AddImage(uint32_t id, std::string path) { images_[id] = std::move(path); }
  // Null when |id| is not there.
  const std::string* FindString(uint32_t id) const;
  const std::string* FindImage(uint32_t id) const;

 private:
  std::map<uint32_t, std::string> strings_;
  std::map<uint32_t, std::string> images_;
};

namespace ext {

struct EntryConfig {
  std::string uri;
  int32_t launch_mode = 0;
};

// What a declarative page entry receives when its page opens.
struct EntryContext {
  std::string uri;
  base::variant::Variant params;
};

struct EntryItem {
  EntryConfig config;
  std::function<void(const EntryContext&)> entry;
};

// The declarative part of a module's configuration.
struct ZYModuleConfig {
  std::string module_name;
  std::string resource_path;
  std::string resource_root;
  static ZYModuleConfig Of(const framework::module::ModuleManifest& manifest);
};

class EntryManager {
 public:
  void Register(const EntryItem& item);
  // The entry of |uri|, or null.
  const EntryItem* Find(const std::string& uri) const;
  const std::vector<EntryItem>& entries() const { return entries_; }

 private:
  std::vector<EntryItem> entries_;
};

class WidgetManager {
 public:
  void Register(const WidgetItem& item);
  const WidgetItem* Find(const std::string& id) const;
  const std::vector<WidgetItem>& widgets() const { return widgets_; }

 private:
  std::vector<WidgetItem> widgets_;
};

class ZYModuleRuntime {
 public:
  virtual ~ZYModuleRuntime() = default;
};

// A module's declarative runtime: entries and widgets may be registered before Init.
class ZYModuleRuntimeBase : public ZYModuleRuntime, public ResourcesProvider {
 public:
  ~ZYModuleRuntimeBase() override;
  virtual void RegisterWidget(const WidgetItem& item);
  virtual void RegisterEntry(const EntryItem& item);
  virtual void Init(framework::module::IModuleRuntime* runtime, const ZYModuleConfig& config,
                    const std::string& host_page);
  virtual void OnInitialized() {}
  virtual const std::vector<std::string>& GetAssets() const { return assets_; }
  virtual EntryManager* GetEntryManager() { return &entry_manager_; }
  virtual WidgetManager* GetWidgetManager() { return &widget_manager_; }
  virtual bool IsZipResMode(const std::string& name);
  virtual void InitAssets() {}

  bool IsInitialized() const { return runtime_ != nullptr; }
  framework::module::IModuleRuntime* module_runtime() const { return runtime_; }
  const ZYModuleConfig& config() const { return config_; }
  const std::string& host_page() const { return host_page_; }

 private:
  framework::module::IModuleRuntime* runtime_ = nullptr;
  ZYModuleConfig config_;
  std::string host_page_;
  std::vector<std::string> assets_;
  EntryManager entry_manager_;
  WidgetManager widget_manager_;
};

// The host side: every declarative runtime that initialised, to find an entry by URI.
std::vector<ZYModuleRuntimeBase*> InitializedRuntimes();
// The entry serving |uri| in any initialised runtime, or null.
const EntryItem* FindEntry(const std::string& uri);
// The initialised runtime that serves |uri|, or null.
ZYModuleRuntimeBase* FindEntryRuntime(const std::string& uri);

}  // namespace ext
}  // namespace zyui
