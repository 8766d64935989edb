/*
 * Hosts a web engine inside a Qt widget and carries messages between page plug-ins and the view.
 * BuildFrame creates the engine and sets its callbacks; until then, or if no engine could be made,
 * loading and sending do nothing. Data crosses as JSON text: incoming text is parsed into a
 * Variant, outgoing Variants are written out. The engine factory and the bridge observer are
 * process-wide, shared by all views.
 */
#include "orvane/webview_base_view.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QVBoxLayout>

#include "base/json/json.h"
#include "base/log/log.h"
#include "qt_web_engine.h"

using base::variant::Variant;

namespace QtView {

namespace {

WebEngineFactory& Factory() {
  static WebEngineFactory factory;
  return factory;
}

WebBridgeObserver& Observer() {
  static WebBridgeObserver observer;
  return observer;
}

void Observe(bool to_page, const std::string& plugin, int code, const std::string& json) {
  if (Observer()) Observer()(to_page, plugin, code, json);
}

}  // namespace

WebviewBaseView::WebviewBaseView() = default;

WebviewBaseView::~WebviewBaseView() = default;

void WebviewBaseView::SetEngineFactory(WebEngineFactory factory) { Factory() = std::move(factory); }

void WebviewBaseView::SetBridgeObserver(WebBridgeObserver observer) {
  Observer() = std::move(observer);
}

// Adds to flags already in the environment and skips one already there. Qt WebEngine reads the
// variable when it starts, so this must run before the first engine is made. With no flags set,
// offscreen gives "--no-sandbox --disable-gpu".
void WebviewBaseView::PrepareHeadlessEngine() {
  const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                         qgetenv("QT_QPA_PLATFORM").startsWith("offscreen");
  // Chromium refuses to start its sandbox as root.
  const bool root = geteuid() == 0;
  if (!offscreen && !root) return;
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  auto add = [&flags](const char* flag) {
    if (!flags.contains(flag)) flags += (flags.isEmpty() ? "" : " ") + QByteArray(flag);
  };
  add("--no-sandbox");
  if (offscreen) add("--disable-gpu");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

QWidget* WebviewBaseView::BuildFrame(QWidget* parent, Variant* params) {
  auto* frame = new QWidget(parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  engine_ = Factory() ? Factory()(frame) : MakeQtWebEngine(frame);
  // The caller still gets an empty frame, though it is not put into the parent's layout.
  if (!engine_) return frame;
  layout->addWidget(engine_->Widget());
  if (parent && parent->layout()) parent->layout()->addWidget(frame);
  // Empty unless a shared_ptr already owns this view, and then every callback would be dropped.
  // Held weakly so that the callbacks do not keep the view alive.
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  engine_->SetCallbacks(
      {[weak, this](const std::string& plugin, int code, const std::string& json) {
         if (!weak.lock()) return;
         // Before parsing, so the observer also sees text that is then dropped.
         Observe(false, plugin, code, json);
         std::optional<Variant> data = base::json::ParseToVariant(json);
         if (!data) {
           BASE_LOG(base::log::kLevelWarning)
               << "web callback dropped, data is not JSON: plugin " << plugin << " code " << code;
           return;
         }
         OnWebviewExternalCallback(code, &*data);
       },
       [weak, this](const std::string& plugin) {
         if (!weak.lock()) return;
         Observe(false, plugin, kWebEventChannelReady, std::string());
         Variant event = Variant::MakeMap();
         event.Set("event", kWebEventChannelReady);
         event.Set("plugin", plugin);
         OnWebEventCallback(&event);
       }});
  if (params) {
    const Variant& plugins = params->Get("plugins");
    // Anything but an array adds no plug-ins, and entries that are not strings are skipped.
    for (size_t i = 0; plugins.IsArray() && i < plugins.Size(); ++i) {
      if (plugins.At(i).IsString()) engine_->AddPlugin(plugins.At(i).ToString());
    }
  }
  return frame;
}

void WebviewBaseView::OnDispose() {
  // The engine itself stays; only its callbacks into this view are cleared.
  if (engine_) engine_->SetCallbacks({});
}

void WebviewBaseView::LoadUrl(const std::string& url) {
  if (engine_) engine_->Load(url);
}

void WebviewBaseView::HandleExternalAction(const std::string& plugin, int code,
                                           const Variant* data) {
  if (!engine_) return;
  const std::string json = base::json::VariantToJson(data ? *data : Variant());
  Observe(true, plugin, code, json);
  engine_->Send(plugin, code, json);
}

void WebviewBaseView::OnWebviewExternalCallback(int, const Variant*) {}

void WebviewBaseView::OnWebEventCallback(const Variant*) {}

}  // namespace QtView
