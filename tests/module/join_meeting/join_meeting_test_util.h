#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "base/variant/variant.h"
#include "framework/controller.h"
#include "framework/module/module_manifest.h"
#include "orvane/module_config.h"
#include "runtime/join_meeting_module_runtime.h"
#include "runtime/module_entry.h"
#include "support/scripted_host.h"
#include "widget_kit/base_dialog.h"

namespace join_meeting_test {

using base::variant::Variant;

inline Variant MakeMap(std::initializer_list<std::pair<const char*, Variant>> items) {
  Variant map = Variant::MakeMap();
  for (const auto& [key, value] : items) map.Set(key, value);
  return map;
}

inline std::unique_ptr<Variant> Params(std::initializer_list<std::pair<const char*, Variant>> items) {
  return std::make_unique<Variant>(MakeMap(items));
}


// The module's runtime, made the way the host makes it.
inline join_meeting::JoinMeetingModuleRuntime* Runtime() {
  return static_cast<join_meeting::JoinMeetingModuleRuntime*>(
      join_meeting::CreateJoinMeetingModuleRuntime());
}

// A manifest for "join_meeting" as the host would hand it out.
inline std::shared_ptr<framework::module::ModuleManifest> InstallManifest(
    const std::string& module_id = "from-the-host") {
  auto manifest = std::make_shared<framework::module::ModuleManifest>();
  manifest->name = "join_meeting";
  manifest->resource_root = "/join_meeting";
  manifest->module_id = module_id;
  manifest->version = "1.0";
  orvane::SetModuleConfig("join_meeting", manifest);
  return manifest;
}

// The window a controller reports through "get_qt_window"; null without a view or window.
inline QWidget* WindowOf(framework::Controller& controller) {
  auto answer = controller.CallWithResult("get_qt_window", nullptr);
  return answer ? static_cast<QWidget*>(answer->ToPointer()) : nullptr;
}

// The view behind a controller's window: every page window is a dialog whose delegate is
// its view.
template <class View>
View* ViewOf(framework::Controller& controller) {
  auto* dialog = qobject_cast<BaseDialog*>(WindowOf(controller));
  return dialog ? dynamic_cast<View*>(dialog->delegate()) : nullptr;
}

}  // namespace join_meeting_test
