#pragma once

#include <memory>

#include "framework/extension/extension.h"

namespace orvane {

// An extension a module contributes to another module's window.
class ModuleExtension : public framework::IExtensionInterface,
                        public std::enable_shared_from_this<ModuleExtension> {
 public:
  ModuleExtension() = default;
  ~ModuleExtension() override = default;
};

}  // namespace orvane
