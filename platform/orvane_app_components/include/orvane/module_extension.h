#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/variant/variant.h"
#include "framework/extension/extension.h"

namespace framework::module {
class IModuleRuntime;
}

namespace orvane {

// An extension a module contributes to another module's window. The host calls Init once it
// holds the extension (the item is filled, then OnInit runs) and Uninit before it lets go;
// the extension's item ({"visible": bool, ...}) tells the host how to show its place.
class ModuleExtension : public framework::IExtensionInterface,
                        public std::enable_shared_from_this<ModuleExtension> {
 public:
  ModuleExtension() = default;
  ~ModuleExtension() override = default;

  void Init();
  void Uninit();

  // The item the host shows; "visible" is true until the extension says otherwise.
  const base::variant::Variant& item() const { return item_; }
  // Host side: told of every item change.
  void SetItemObserver(std::function<void(const base::variant::Variant& item)> observer) {
    item_observer_ = std::move(observer);
  }

  virtual void FillItemData(base::variant::Variant* item) { (void)item; }
  virtual framework::module::IModuleRuntime* GetModuleRuntime() { return nullptr; }
  // The view-model type the host builds for the extension's view; 0 for none.
  virtual int32_t GetViewModelType() { return 0; }

 protected:
  virtual void OnInit() {}
  virtual void OnUninit() {}
  // Shows or hides the extension's item.
  void UpdateItemStatus(bool visible);

 private:
  base::variant::Variant item_{{"visible", true}};
  std::function<void(const base::variant::Variant&)> item_observer_;
};

}  // namespace orvane
