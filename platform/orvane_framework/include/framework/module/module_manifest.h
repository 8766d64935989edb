#pragma once

#include <string>

namespace framework::module {

// The host's record of one module.
struct ModuleManifest {
  std::string name;
  // Where the module's Qt resources are and under which prefix they mount.
  std::string resource_path;
  std::string resource_root;
  // The module's build identity, written by the module when it activates.
  std::string module_id;
  std::string version;
};

}  // namespace framework::module
