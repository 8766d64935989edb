#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "framework/module/module_runtime.h"
#include "framework/view_model.h"

class ContributeQTWindowView;

namespace orvane {
class ModuleExtension;
}

namespace orvane_host {

// The meeting window's contribution point "contributes:app.inmeeting_top" while the
// participant waits: the module's waiting-room window, made by the extension-view factory
// the module registered, bound to the view model its extension names and laid over the
// whole meeting window. Tells its owner when the view model hides the waiting room (admission).
class HostWaitingRoom : public QObject {
 public:
  static constexpr const char kContributesId[] = "contributes:app.inmeeting_top";
  static constexpr const char kExtensionId[] = "extension:joinmeeting.waiting_room";

  // Builds the view model through |runtime| and the window into |meeting_window|;
  // |on_hidden| runs (posted) when the view model hides the waiting room.
  HostWaitingRoom(framework::module::IModuleRuntime* runtime, QWidget* meeting_window,
                  std::function<void()> on_hidden);
  ~HostWaitingRoom() override;  // disposes the window
  HostWaitingRoom(const HostWaitingRoom&) = delete;
  HostWaitingRoom& operator=(const HostWaitingRoom&) = delete;

  bool attached() const { return view_ != nullptr; }
  bool shown() const { return shown_; }
  // The contribution point's area in the meeting window (holds the waiting-room frame).
  QWidget* area() const { return area_.data(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnShow(const base::variant::Variant* value);

  std::shared_ptr<orvane::ModuleExtension> extension_;
  std::shared_ptr<ContributeQTWindowView> view_;
  std::function<void()> on_hidden_;
  QPointer<QWidget> meeting_window_;
  QPointer<QWidget> area_;
  bool shown_ = false;
};

}  // namespace orvane_host
