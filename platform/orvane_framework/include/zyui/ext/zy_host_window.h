#pragma once

#include <memory>
#include <string>

#include "base/variant/variant.h"

class QWidget;

namespace zyui {
class Node;
struct WidgetItem;
namespace ext {

// A declarative page in a window of its own: the entry builds its tree with the push's
// parameters; the tree is drawn with Qt widgets and redrawn after each change.
class DeclarativeHostWindow {
 public:
  DeclarativeHostWindow(const std::string& uri, const base::variant::Variant& params);
  // A registered declarative widget in a window of its own (the host's containers).
  DeclarativeHostWindow(const WidgetItem& widget, const base::variant::Variant& params);
  ~DeclarativeHostWindow();
  DeclarativeHostWindow(const DeclarativeHostWindow&) = delete;
  DeclarativeHostWindow& operator=(const DeclarativeHostWindow&) = delete;

  bool ok() const;
  Node* root() const;
  QWidget* widget() const;
  // Draws the tree now (otherwise it is drawn once the event loop runs).
  void Render();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The navigator's side: opens |uri|'s entry in a host window (false when no entry serves
// it) and closes it again.
bool OpenEntryPage(const std::string& uri, const base::variant::Variant& params);
void CloseEntryPage(const std::string& uri);
// The open page of |uri|, or null.
DeclarativeHostWindow* FindEntryPage(const std::string& uri);

}  // namespace ext
}  // namespace zyui
