#pragma once

#include <QWidget>

#include <memory>

#include "orvane/webview_base_view.h"

namespace QtView {

// The Qt WebEngine engine: a QWebEngineView with a QWebChannel for the plug-ins.
std::unique_ptr<WebEngine> MakeQtWebEngine(QWidget* parent);

}  // namespace QtView
