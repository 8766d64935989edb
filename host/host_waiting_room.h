#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/module_runtime.h"
#include "framework/view_model.h"

namespace orvane_host {

// The waiting room inside the host's meeting window. Until the module draws it, the
// window prints every property the waiting room's view model sets, one line each
// starting with "waiting_room: ", and notices when the waiting room is hidden (admission).
class HostWaitingRoom {
 public:
  // Builds the view model through |runtime| and attaches it; |on_hidden| runs (posted)
  // when the view model hides the waiting room.
  HostWaitingRoom(framework::module::IModuleRuntime* runtime, std::function<void()> on_hidden);
  ~HostWaitingRoom();  // detaches
  HostWaitingRoom(const HostWaitingRoom&) = delete;
  HostWaitingRoom& operator=(const HostWaitingRoom&) = delete;

  bool attached() const { return view_model_ != nullptr; }
  bool shown() const { return shown_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // "name = {json}" of one property update.
  static std::string LineOf(int32_t prop_id, const base::variant::Variant* value);

 private:
  void Print(int32_t prop_id, const base::variant::Variant* value);

  std::shared_ptr<framework::StatefulViewModel> view_model_;
  std::function<void()> on_hidden_;
  bool shown_ = false;
  std::vector<std::string> lines_;
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

}  // namespace orvane_host
