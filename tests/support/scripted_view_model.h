#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace testing_support {

// A view model a view test scripts: it records every action, answers the ones the test
// asks it to in place (as a page's view model answers its view), and counts detaches.
// The test publishes the properties itself.
class ScriptedViewModel : public framework::StatefulViewModel {
 public:
  struct Action {
    int32_t id;
    bool has_param;
    base::variant::Variant param;
  };

  void HandleAction(int32_t id, const base::variant::Variant* param) override {
    actions.push_back({id, param != nullptr, param ? *param : base::variant::Variant()});
    auto it = answers.find(id);
    if (it != answers.end() && param) it->second(*AnswerInPlace(param));
    if (on_action) on_action(id);
  }
  void OnViewDetached() override { ++detached; }

  std::vector<Action> Of(int32_t id) const {
    std::vector<Action> found;
    for (const Action& action : actions) {
      if (action.id == id) found.push_back(action);
    }
    return found;
  }
  size_t Count(int32_t id) const { return Of(id).size(); }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> list;
    for (const Action& action : actions) list.push_back(action.id);
    return list;
  }

  std::vector<Action> actions;
  std::map<int32_t, std::function<void(base::variant::Variant&)>> answers;
  std::function<void(int32_t)> on_action;
  int detached = 0;
};

}  // namespace testing_support
