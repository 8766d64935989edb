#pragma once

#include <memory>
#include <string>

#include "base/variant/variant.h"

namespace framework {

// A piece of one module shown inside another module's window.
class IExtensionInterface {
 public:
  virtual ~IExtensionInterface() = default;
};

struct ExtensionBuilderParam {
  std::string extension_id;
  base::variant::Variant params;
};

namespace extension {

class ExtensionProviderBase {
 public:
  virtual ~ExtensionProviderBase() = default;
  virtual void Init() {}
  virtual void UnInit() {}
  // Builds the extension named by |param|, or answers null.
  virtual std::shared_ptr<IExtensionInterface> BuildExtension(const ExtensionBuilderParam& param) {
    return InnerBuild(param);
  }

 protected:
  virtual std::shared_ptr<IExtensionInterface> InnerBuild(const ExtensionBuilderParam& param) = 0;
};

}  // namespace extension
}  // namespace framework
