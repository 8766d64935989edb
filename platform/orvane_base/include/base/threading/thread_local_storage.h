#pragma once

#include <memory>
#include <string_view>

namespace base::threading {

namespace internal {
// The calling thread's slot for |key|; created empty on first use, destroyed with the thread.
std::shared_ptr<void>& ThreadLocalSlot(std::string_view key);
}  // namespace internal

// A value of the calling thread kept under a text key, default-constructed on first use.
template <class T>
T& ThreadLocal(std::string_view key) {
  auto& slot = internal::ThreadLocalSlot(key);
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace base::threading
