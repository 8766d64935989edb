#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/variant/variant.h"

class QPlainTextEdit;

namespace orvane_host {

// A stand-in for a page of the client that the module only navigates to.
class PlaceholderWindow : public QWidget {
 public:
  PlaceholderWindow(const std::string& uri, const base::variant::Variant& params);
  void SetParams(const base::variant::Variant& params);
  // Runs when the user closes the window (not when the host closes it).
  void set_on_user_close(std::function<void()> on_close) { on_user_close_ = std::move(on_close); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* params_view_ = nullptr;
  std::function<void()> on_user_close_;
};

// The host's own pages, opened for URIs that no controller serves.
class HostPages {
 public:
  HostPages() = default;
  ~HostPages();  // uninstalls and closes every window
  HostPages(const HostPages&) = delete;
  HostPages& operator=(const HostPages&) = delete;

  // The client's web page; opened outside (the external browser) it prints "open: " and
  // the address instead of opening a window.
  static constexpr const char* kWebViewUri = "orvane://page/webview";

  static const std::vector<std::string>& KnownUris();
  // "orvane://page/premeeting/invite" -> "premeeting/invite".
  static std::string PageNameOf(const std::string& uri);

  // Makes this the navigator's host page handler.
  void Install();
  void Uninstall();

  // Opens (or raises) the placeholder of a known URI; false for any other.
  bool Open(const std::string& uri, int32_t stack, const base::variant::Variant& params);
  // The navigator closed the page.
  void Close(const std::string& uri);
  QWidget* WindowFor(const std::string& uri) const;
  // Told after a page opened (or was raised) and after it closed, by either side.
  void set_on_page_changed(std::function<void(const std::string& uri, bool open)> observer) {
    on_page_changed_ = std::move(observer);
  }

 private:
  void OnUserClosed(const std::string& uri);

  std::map<std::string, QPointer<PlaceholderWindow>> windows_;
  bool installed_ = false;
  std::function<void(const std::string&, bool)> on_page_changed_;
};

}  // namespace orvane_host
