#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "widget_kit/app_views.h"

namespace QtView {

// Told about what the browser does; views that embed one are its delegate.
class BrowserViewDelegate {
 public:
  virtual ~BrowserViewDelegate() = default;
};

// The engine that shows a page for WebviewBaseView: Qt WebEngine, or a recording one in
// tests. The page reaches the native side through bridge objects ("plug-ins"), one per name.
class WebEngine {
 public:
  struct Callbacks {
    // The page called |plugin| with |code| and its data as JSON text.
    std::function<void(const std::string& plugin, int code, const std::string& json)> call;
    // The page's channel to |plugin| has connected.
    std::function<void(const std::string& plugin)> channel_ready;
  };

  virtual ~WebEngine() = default;
  virtual QWidget* Widget() = 0;
  virtual void AddPlugin(const std::string& name) = 0;
  virtual void Load(const std::string& url) = 0;
  // Hands the page |code| and |json| through |plugin|'s "message" signal.
  virtual void Send(const std::string& plugin, int code, const std::string& json) = 0;
  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

 protected:
  Callbacks callbacks_;
};

using WebEngineFactory = std::function<std::unique_ptr<WebEngine>(QWidget* parent)>;

// Sees every bridge message: |to_page| true for HandleExternalAction, false for the page's
// calls (also those dropped as malformed); code 4006 with empty JSON when a channel connects.
using WebBridgeObserver =
    std::function<void(bool to_page, const std::string& plugin, int code, const std::string& json)>;

// A view that shows a web page, with a plug-in channel on QWebChannel: a bridge object per
// plug-in name (build parameter "plugins", an array of names) that the page reaches
// through qwebchannel.js as channel.objects[name]. The bridge has
//   message(int code, string json)  signal, native to page (HandleExternalAction);
//   call(int code, string json)     page to native (OnWebviewExternalCallback);
//   ready()                         the page's channel is up.
// Web event 4006 ({"event": 4006, "plugin": name}) is raised when the page calls ready():
// only then can it hear messages. Build parameters "hide_toolbar" and "hide_top_view_line"
// are accepted; this view has neither a toolbar nor a top line. In a sanitizer build
// (ORVANE_SANITIZE) the engine is a blank widget: the uninstrumented Chromium trips the
// sanitizers.
class WebviewBaseView : public AppQTWindowView, public BrowserViewDelegate {
  Q_OBJECT

 public:
  static constexpr int kWebEventChannelReady = 4006;

  WebviewBaseView();
  ~WebviewBaseView() override;

  // Engines made from now on come from |factory|; null restores Qt WebEngine.
  static void SetEngineFactory(WebEngineFactory factory);
  // For a host that shows the bridge's traffic; null ends it.
  static void SetBridgeObserver(WebBridgeObserver observer);
  // Adds to QTWEBENGINE_CHROMIUM_FLAGS what a headless or root run needs: "--no-sandbox"
  // as root or offscreen, "--disable-gpu" offscreen. Called before the first page is made
  // (the engine reads the flags then).
  static void PrepareHeadlessEngine();

  void LoadUrl(const std::string& url);
  // Sends |data| (null: JSON null) to the page as JSON through |plugin|.
  void HandleExternalAction(const std::string& plugin, int code,
                            const base::variant::Variant* data);
  WebEngine* engine() const { return engine_.get(); }

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
  void OnActivate() override {}
  void OnDeactivate() override {}
  void OnDispose() override;

  // The page called a plug-in; |data| is its JSON parsed (input that does not parse is
  // dropped before this, with a log line).
  virtual void OnWebviewExternalCallback(int code, const base::variant::Variant* data);
  // A web event: a map with "event".
  virtual void OnWebEventCallback(const base::variant::Variant* event);

 private:
  std::unique_ptr<WebEngine> engine_;
};

}  // namespace QtView
