#include "base/threading/thread_local_storage.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace base::threading::internal {

namespace {

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>()(key);
  }
};

// Elements of an unordered_map keep their address, so a returned slot stays valid.
using SlotMap = std::unordered_map<std::string, std::shared_ptr<void>, KeyHash, std::equal_to<>>;

// Plain pointers and flags stay usable while the thread's locals are destroyed, so a
// value destroyed late (one that logs, say) still finds a map instead of a dead object.
thread_local SlotMap* t_slots = nullptr;
thread_local bool t_torn_down = false;

struct SlotsOwner {
  ~SlotsOwner() {
    // A value's destructor may use a slot again and so make a new map: free that too.
    while (SlotMap* doomed = t_slots) {
      t_slots = nullptr;
      delete doomed;
    }
    t_torn_down = true;
  }
};

SlotMap& Slots() {
  if (!t_slots) {
    t_slots = new SlotMap();
    // Once the owner has run, a map made this late lives until the process ends.
    if (!t_torn_down) {
      thread_local SlotsOwner owner;
      (void)owner;
    }
  }
  return *t_slots;
}

}  // namespace

std::shared_ptr<void>& ThreadLocalSlot(std::string_view key) {
  SlotMap& slots = Slots();
  auto it = slots.find(key);
  if (it == slots.end()) it = slots.emplace(std::string(key), nullptr).first;
  return it->second;
}

}  // namespace base::threading::internal
