#pragma once

// Header-only: only test executables that link the app components use it.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "orvane/click_injector.h"
#include "orvane/webview_base_view.h"

namespace test_support {

// A web view that records what the native side asks of it and lets a test play the page.
class RecordingWebEngine : public QtView::WebEngine {
 public:
  struct Message {
    std::string plugin;
    int code;
    std::string json;
  };

  explicit RecordingWebEngine(QWidget* parent) : widget_(new QWidget(parent)) {
    // Like a web view, the input goes to an inner widget.
    proxy_ = new QWidget(widget_);
    widget_->setFocusProxy(proxy_);
  }

  QWidget* Widget() override { return widget_; }
  QWidget* FocusProxy() const { return proxy_; }
  void AddPlugin(const std::string& name) override { plugins.push_back(name); }
  void Load(const std::string& url) override { loads.push_back(url); }
  void Send(const std::string& plugin, int code, const std::string& json) override {
    messages.push_back({plugin, code, json});
  }

  // The page calls the plug-in.
  void PageCalls(const std::string& plugin, int code, const std::string& json) {
    if (callbacks_.call) callbacks_.call(plugin, code, json);
  }
  // The page's channel connects.
  void PageReady(const std::string& plugin) {
    if (callbacks_.channel_ready) callbacks_.channel_ready(plugin);
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const Message& message : messages) codes.push_back(message.code);
    return codes;
  }

  std::vector<std::string> plugins;
  std::vector<std::string> loads;
  std::vector<Message> messages;

 private:
  QPointer<QWidget> widget_;
  QPointer<QWidget> proxy_;
};

// Installs RecordingWebEngine as the engine of every web view made while it lives.
class RecordingWebEngineScope {
 public:
  RecordingWebEngineScope() {
    QtView::WebviewBaseView::SetEngineFactory([this](QWidget* parent) {
      auto engine = std::make_unique<RecordingWebEngine>(parent);
      made.push_back(engine.get());
      return std::unique_ptr<QtView::WebEngine>(std::move(engine));
    });
  }
  ~RecordingWebEngineScope() { QtView::WebviewBaseView::SetEngineFactory(nullptr); }
  RecordingWebEngine* last() const { return made.empty() ? nullptr : made.back(); }

  std::vector<RecordingWebEngine*> made;  // not owned; only the last may still be alive
};

// Records the clicks instead of posting them.
class RecordingClickInjector : public ClickInjector {
 public:
  struct Click {
    QPointer<QWidget> widget;
    QPoint pos;
  };
  RecordingClickInjector() { ClickInjector::Set(this); }
  ~RecordingClickInjector() override { ClickInjector::Set(nullptr); }
  void PostLeftClick(QWidget* widget, const QPoint& pos) override {
    clicks.push_back({widget, pos});
  }
  std::vector<Click> clicks;
};

}  // namespace test_support
