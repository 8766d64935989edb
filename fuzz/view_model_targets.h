#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/model.h"
#include "framework/view_model.h"
#include "support/scripted_host.h"

namespace orvane_fuzz {

struct MadeViewModel {
  std::shared_ptr<framework::ViewModel> view_model;
  // The address it subscribes with (P2P answers are delivered to it alone).
  framework::SubscriberId subscriber = nullptr;
};

// One view model whose host-event entry is fuzzed: how to set the host up, make it and
// put process-wide state back, the payload keys its handlers read and its action ids.
struct ViewModelTarget {
  std::string_view name;
  void (*prepare)(testing_support::ScriptedHost& host);
  MadeViewModel (*make)();
  void (*cleanup)();
  std::vector<std::string_view> keys;
  std::vector<int32_t> actions;
};

// The row named |name|, or null.
const ViewModelTarget* FindViewModelTarget(std::string_view name);

template <class T>
MadeViewModel MakeViewModel() {
  auto view_model = std::make_shared<T>();
  return {view_model, static_cast<framework::SubscriberId>(view_model.get())};
}

}  // namespace orvane_fuzz
