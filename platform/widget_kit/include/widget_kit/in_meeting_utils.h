#pragma once

#include <string>

class QWidget;

namespace InMeetingUtils {

// The window of the page served for |scheme|, through its controller's "get_qt_window";
// with |top_level| the top-level window that holds it. Null when no controller serves
// the scheme or its page has no window.
QWidget* GetQtWindowByScheme(const std::string& scheme, bool top_level);

}  // namespace InMeetingUtils
