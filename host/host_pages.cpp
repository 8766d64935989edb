/*
 * Shows a plain window for each page URI on a fixed list, so that navigating to such a page opens
 * something visible. Install hands the navigator two callbacks, and from then on its requests
 * arrive in Open and Close. windows_ holds at most one window per URI, and the entry is dropped
 * before the window is scheduled for deletion, whichever side closes it. A close made in the
 * window itself runs through closeEvent to OnUserClosed, which reports it back to the navigator.
 */
#include "host/host_pages.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/json/json.h"
#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "base/threading/looper.h"
#include "framework/module/navigator.h"

namespace orvane_host {

using base::variant::Variant;
namespace fm = framework::module;

namespace {

// Parses the JSON again only to indent it; text that Qt cannot read as a document is shown as it
// came. The trim drops the newline after the last brace, which would count as one more line when
// the constructor sizes the window.
QString ParamsText(const Variant& params) {
  if (params.IsNull() || (params.IsMap() && params.Empty())) return QStringLiteral("(no params)");
  QByteArray json = QByteArray::fromStdString(base::json::VariantToJson(params));
  QJsonDocument document = QJsonDocument::fromJson(json);
  return document.isNull() ? QString::fromUtf8(json)
                           : QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
}

}  // namespace

PlaceholderWindow::PlaceholderWindow(const std::string& uri, const Variant& params) {
  QString name = QString::fromStdString(HostPages::PageNameOf(uri));
  setObjectName("host_page");
  setWindowTitle(name);
  // A QWidget subclass without its own paintEvent draws a style sheet background only with this
  // attribute.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(
      "QWidget#host_page { background: #f6f7f9; }"
      "QLabel#caption { color: #7a808a; font-size: 11px; }"
      "QLabel#name { color: #1f2329; font-size: 20px; font-weight: 600; }"
      "QLabel#uri { color: #3d6fd8; }"
      "QPlainTextEdit#params { background: white; border: 1px solid #dde0e5;"
      " border-radius: 6px; padding: 6px; color: #1f2329; }");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 20);
  layout->setSpacing(6);

  auto* caption = new QLabel(QStringLiteral("HOST PAGE"), this);
  caption->setObjectName("caption");
  auto* title = new QLabel(name, this);
  title->setObjectName("name");
  auto* uri_label = new QLabel(QString::fromStdString(uri), this);
  uri_label->setObjectName("uri");
  uri_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* params_caption = new QLabel(QStringLiteral("PARAMS"), this);
  params_caption->setObjectName("caption");
  params_view_ = new QPlainTextEdit(this);
  params_view_->setObjectName("params");
  params_view_->setReadOnly(true);
  params_view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  params_view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetParams(params);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName("close");
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  layout->addWidget(caption);
  layout->addWidget(title);
  layout->addWidget(uri_label);
  layout->addSpacing(12);
  layout->addWidget(params_caption);
  layout->addWidget(params_view_, 1);
  layout->addSpacing(8);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Tall enough for the params without scrolling, up to a point.
  int lines = params_view_->document()->blockCount();
  // With 3 lines and a line spacing of 16 this is 4 * 16 + 24 = 88, and 200 + 88 = 288 is then
  // raised to the minimum height of 300.
  int params_height = (lines + 1) * params_view_->fontMetrics().lineSpacing() + 24;
  resize(460, std::clamp(200 + params_height, 300, 640));
}

void PlaceholderWindow::SetParams(const Variant& params) {
  params_view_->setPlainText(ParamsText(params));
}

void PlaceholderWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Taking the callback out first makes it run at most once and keeps it alive while it runs:
  // OnUserClosed receives a reference to the URI stored inside it.
  if (auto on_close = std::exchange(on_user_close_, nullptr)) on_close();
}

HostPages::~HostPages() {
  // The navigator's callbacks hold this object, so they go before the windows do.
  Uninstall();
  for (auto& [uri, window] : windows_) delete window.data();
}

const std::vector<std::string>& HostPages::KnownUris() {
  static const std::vector<std::string> uris = {
      "orvane://page/inmeeting",
      "orvane://page/home",
      "orvane://page/guide",
      "orvane://page/setting",
      "orvane://page/audio_detect",
      "orvane://page/virtualbg_preview",
      "orvane://page/guest_join_meeting",
      "orvane://page/premeeting/invite",
      "orvane://page/inmeeting/member/host_key",
      "orvane://page/switch_account",
      "orvane://page/webview",
      "orvane://launch",
  };
  return uris;
}

std::string HostPages::PageNameOf(const std::string& uri) {
  for (std::string_view prefix : {"orvane://page/", "orvane://"}) {
    if (uri.starts_with(prefix)) return uri.substr(prefix.size());
  }
  return uri;
}

void HostPages::Install() {
  fm::PageNavigator::Instance().SetHostPageHandler(
      [this](const std::string& uri, int32_t stack, const Variant& params) {
        return Open(uri, stack, params);
      },
      [this](const std::string& uri) { Close(uri); });
  installed_ = true;
}

void HostPages::Uninstall() {
  // Keeps an object that was never installed from clearing a handler set by another.
  if (!installed_) return;
  fm::PageNavigator::Instance().SetHostPageHandler(nullptr, nullptr);
  installed_ = false;
}

bool HostPages::Open(const std::string& uri, int32_t stack, const Variant& params) {
  const auto& known = KnownUris();
  if (std::find(known.begin(), known.end(), uri) == known.end()) return false;
  if (uri == kWebViewUri && !params.GetBool("open_inside", true)) {
    // The external browser is never launched here: the address is printed instead, and
    // the page is gone at once.
    std::printf("open: %s\n", params.GetString("url").c_str());
    std::fflush(stdout);
    // Posted instead of called, so the closing is not reported from inside the Open call that is
    // still answering true. The task copies the URI and does not need this object.
    base::threading::LooperThread::MainLooper()->PostTask(
        [uri] { fm::PageNavigator::Instance().OnHostPageClosed(uri); });
    return true;
  }
  // A new URI gets a null pointer here, and a window destroyed elsewhere reads as null too, so
  // both cases create a window below.
  QPointer<PlaceholderWindow>& window = windows_[uri];
  if (window) {
    window->SetParams(params);
    window->raise();
  } else {
    window = new PlaceholderWindow(uri, params);
    window->set_on_user_close([this, uri] { OnUserClosed(uri); });
  }
  window->show();
  // The params of a meeting's page carry the user's name: it is masked like the secrets.
  BASE_LOG(base::log::kLevelInfo) << "host page " << uri << " opened on stack " << stack << " "
                                  << framework::VariantToStringMaskingNicknames(params);
  if (on_page_changed_) on_page_changed_(uri, true);
  return true;
}

void HostPages::Close(const std::string& uri) {
  auto it = windows_.find(uri);
  if (it == windows_.end()) return;
  QPointer<PlaceholderWindow> window = it->second;
  windows_.erase(it);
  if (!window) return;
  // The close event that follows then runs no user callback: the navigator asked for this close
  // and needs no report.
  window->set_on_user_close(nullptr);
  window->close();
  window->deleteLater();
  BASE_LOG(base::log::kLevelInfo) << "host page " << uri << " closed";
  if (on_page_changed_) on_page_changed_(uri, false);
}

void HostPages::OnUserClosed(const std::string& uri) {
  auto it = windows_.find(uri);
  if (it == windows_.end()) return;
  QPointer<PlaceholderWindow> window = it->second;
  // Erased before the navigator is told, so a call back into Open or Close for this URI does not
  // meet the closing window. The deletion is deferred because the window's closeEvent is still on
  // the stack.
  windows_.erase(it);
  if (window) window->deleteLater();
  BASE_LOG(base::log::kLevelInfo) << "host page " << uri << " closed by the user";
  fm::PageNavigator::Instance().OnHostPageClosed(uri);
  if (on_page_changed_) on_page_changed_(uri, false);
}

QWidget* HostPages::WindowFor(const std::string& uri) const {
  auto it = windows_.find(uri);
  return it == windows_.end() ? nullptr : it->second.data();
}

}  // namespace orvane_host
