#pragma once

#include <QPoint>
#include <QWidget>

// Posts synthetic mouse clicks. The Qt one posts a left press and release (QMouseEvent) to
// the deepest child of the widget at the point, or to that child's focus proxy when it has
// one (a web view takes its input there); tests install a recording one.
class ClickInjector {
 public:
  virtual ~ClickInjector() = default;
  // |pos| is in |widget|'s own logical coordinates. Posted, not sent: the events are
  // handled after the current one.
  virtual void PostLeftClick(QWidget* widget, const QPoint& pos) = 0;

  // The injector in use: the one set, or the Qt one.
  static ClickInjector& Get();
  // Null restores the Qt one. Not owned.
  static void Set(ClickInjector* injector);
};
