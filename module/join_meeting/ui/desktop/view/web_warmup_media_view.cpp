/*
 * Sets up the player's web view and filters what it reports. BuildFrame adds the options and
 * plug-in name before the base class builds the view. Afterwards page callbacks go straight to the
 * delegate, while web events pass only when the channel is ready.
 */
#include "ui/desktop/view/web_warmup_media_view.h"

#include "base/log/log.h"

using base::variant::Variant;

WebWarmupMediaView::WebWarmupMediaView() = default;

WebWarmupMediaView::~WebWarmupMediaView() = default;

void WebWarmupMediaView::OnDeactivate() {
  // Cleared before the base class deactivates, so callbacks raised during that step no longer
  // reach the window.
  event_delegate_ = nullptr;
  QtView::WebviewBaseView::OnDeactivate();
}

void WebWarmupMediaView::OnActivate() { QtView::WebviewBaseView::OnActivate(); }

QWidget* WebWarmupMediaView::BuildFrame(QWidget* parent, Variant* params) {
  Variant local = Variant::MakeMap();
  // Null or non-map params are replaced by the local map, which must live until the base call
  // returns. A map from the caller is changed in place.
  if (!params || !params->IsMap()) params = &local;
  params->Set("hide_toolbar", true);
  params->Set("hide_top_view_line", true);
  Variant plugins = Variant::MakeArray();
  plugins.Append(Variant(kPluginName));
  params->Set("plugins", plugins);
  return QtView::WebviewBaseView::BuildFrame(parent, params);
}

void WebWarmupMediaView::OnWebviewExternalCallback(int code, const Variant* data) {
  if (event_delegate_) event_delegate_->HandleWebviewExternalCallback(code, data);
}

void WebWarmupMediaView::OnWebEventCallback(const Variant* event) {
  // A null event yields id 0, which fails the next test, so the delegate never receives null from
  // here.
  const int32_t id = event ? event->GetInt32("event") : 0;
  if (id != QtView::WebviewBaseView::kWebEventChannelReady) return;
  if (!event_delegate_) {
    BASE_LOG(base::log::kLevelError) << "delegate is nullptr.";
    return;
  }
  event_delegate_->HandleWebviewEvent(event);
}
