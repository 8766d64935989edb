#include "framework/resource.h"

namespace framework {

Resource* Resource::GetInstance() {
  static Resource instance;
  return &instance;
}

}  // namespace framework
