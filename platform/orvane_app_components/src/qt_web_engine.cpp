#include "qt_web_engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <map>

#include "base/log/log.h"

namespace QtView {

// One plug-in as the page sees it through the channel.
class WebPluginBridge : public QObject {
  Q_OBJECT

 public:
  WebPluginBridge(std::string name, WebEngine::Callbacks* callbacks, QObject* parent)
      : QObject(parent), name_(std::move(name)), callbacks_(callbacks) {}

  Q_INVOKABLE void call(int code, const QString& json) {
    if (callbacks_->call) callbacks_->call(name_, code, json.toStdString());
  }
  Q_INVOKABLE void ready() {
    if (callbacks_->channel_ready) callbacks_->channel_ready(name_);
  }

 signals:
  void message(int code, const QString& json);

 private:
  std::string name_;
  WebEngine::Callbacks* callbacks_;
};

namespace {

// Qt WebEngine shares its GL contexts with the application's; that must be asked for before
// the application object exists, so it is done when this library loads.
[[maybe_unused]] const bool kShareContexts = [] {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

class QtWebEngine : public WebEngine {
 public:
  explicit QtWebEngine(QWidget* parent) : view_(new QWebEngineView(parent)) {
    view_->page()->setWebChannel(&channel_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // The page need not load qwebchannel.js itself.
    QFile script_file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (script_file.open(QIODevice::ReadOnly)) {
      QWebEngineScript script;
      script.setName(QStringLiteral("qwebchannel"));
      script.setSourceCode(QString::fromUtf8(script_file.readAll()));
      script.setInjectionPoint(QWebEngineScript::DocumentCreation);
      script.setWorldId(QWebEngineScript::MainWorld);
      view_->page()->scripts().insert(script);
    }
  }
  ~QtWebEngine() override {
    if (view_) view_->page()->setWebChannel(nullptr);
  }

  QWidget* Widget() override { return view_; }

  void AddPlugin(const std::string& name) override {
    if (bridges_.count(name)) return;
    auto* bridge = new WebPluginBridge(name, &callbacks_, &channel_);
    bridges_[name] = bridge;
    channel_.registerObject(QString::fromStdString(name), bridge);
  }

  void Load(const std::string& url) override {
    if (view_) view_->load(QUrl(QString::fromStdString(url)));
  }

  void Send(const std::string& plugin, int code, const std::string& json) override {
    auto it = bridges_.find(plugin);
    if (it == bridges_.end()) {
      BASE_LOG(base::log::kLevelWarning) << "web message to an unknown plugin " << plugin;
      return;
    }
    emit it->second->message(code, QString::fromStdString(json));
  }

 private:
  QPointer<QWebEngineView> view_;
  QWebChannel channel_;
  std::map<std::string, WebPluginBridge*> bridges_;
};

#if defined(ORVANE_SANITIZE)
// Stands in for the engine where it cannot run: a blank widget that loads and sends nothing.
class BlankWebEngine : public WebEngine {
 public:
  explicit BlankWebEngine(QWidget* parent) : widget_(new QWidget(parent)) {}
  QWidget* Widget() override { return widget_; }
  void AddPlugin(const std::string&) override {}
  void Load(const std::string& url) override {
    BASE_LOG(base::log::kLevelNotice) << "web engine off in this build, not loaded: " << url;
  }
  void Send(const std::string&, int, const std::string&) override {}

 private:
  QPointer<QWidget> widget_;
};
#endif

}  // namespace

std::unique_ptr<WebEngine> MakeQtWebEngine(QWidget* parent) {
#if defined(ORVANE_SANITIZE)
  // Chromium's own allocator trips the sanitizers (new/delete type mismatches).
  return std::make_unique<BlankWebEngine>(parent);
#endif
  // The engine reads its flags when the first page is made.
  WebviewBaseView::PrepareHeadlessEngine();
  return std::make_unique<QtWebEngine>(parent);
}

}  // namespace QtView

#include "qt_web_engine.moc"
