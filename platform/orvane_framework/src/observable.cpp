#include "framework/observable.h"

#include <algorithm>

namespace framework {

Observable::ListenerId Observable::Observe(Listener listener) {
  ListenerId id = next_id_++;
  listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void Observable::Unobserve(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

bool Observable::Publish(base::variant::Variant value) {
  if (value == value_) return false;
  value_ = std::move(value);
  // A copy: listeners may change the list; one removed meanwhile is not told.
  std::vector<Entry> listeners = listeners_;
  for (const Entry& entry : listeners) {
    bool still = std::any_of(listeners_.begin(), listeners_.end(),
                             [&entry](const Entry& e) { return e.id == entry.id; });
    if (still) (*entry.listener)(value_);
  }
  return true;
}

}  // namespace framework
