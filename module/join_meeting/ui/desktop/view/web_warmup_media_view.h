#pragma once

#include <QWidget>

#include "base/variant/variant.h"
#include "orvane/webview_base_view.h"
#include "ui/desktop/view/web_view_event_delagate.h"

// The warm-up player: the player page in a web view, spoken to through the plug-in
// "WarmupMediaPlugin". Reports page callbacks and the channel's web event 4006 to its delegate.
class WebWarmupMediaView : public QtView::WebviewBaseView {
  Q_OBJECT

 public:
  static constexpr char kPluginName[] = "WarmupMediaPlugin";

  WebWarmupMediaView();
  ~WebWarmupMediaView() override;

  // Not owned; null stops the reports.
  void SetEventDelegate(WebViewEventDelagate* delegate) { event_delegate_ = delegate; }

 protected:
  void OnDeactivate() override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
  void OnWebviewExternalCallback(int code, const base::variant::Variant* data) override;
  void OnWebEventCallback(const base::variant::Variant* event) override;

 private:
  WebViewEventDelagate* event_delegate_ = nullptr;
};
