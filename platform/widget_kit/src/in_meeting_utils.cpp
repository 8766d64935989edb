/*
 * Finds a controller's Qt window by scheme: it asks the controller for "get_qt_window" and unpacks
 * the pointer, giving null when a step yields nothing.
 */
#include "widget_kit/in_meeting_utils.h"

#include <QWidget>

#include "framework/controller.h"

namespace InMeetingUtils {

QWidget* GetQtWindowByScheme(const std::string& scheme, bool top_level) {
  auto controller = framework::IocContainer<framework::Controller>::IocGet(scheme, false);
  if (!controller) return nullptr;
  auto answer = controller->CallWithResult("get_qt_window", nullptr);
  if (!answer || !answer->IsPointer()) return nullptr;
  // The pointer arrives untyped, so the controller must have stored exactly a QWidget*.
  auto* widget = static_cast<QWidget*>(answer->ToPointer());
  if (!widget) return nullptr;
  return top_level ? widget->window() : widget;
}

}  // namespace InMeetingUtils
