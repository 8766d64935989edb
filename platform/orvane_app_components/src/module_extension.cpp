#include "orvane/module_extension.h"

namespace orvane {

void ModuleExtension::Init() {
  FillItemData(&item_);
  OnInit();
}

void ModuleExtension::Uninit() { OnUninit(); }

void ModuleExtension::UpdateItemStatus(bool visible) {
  item_.Set("visible", visible);
  if (item_observer_) item_observer_(item_);
}

}  // namespace orvane
