#include "orvane/click_injector.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

class QtClickInjector : public ClickInjector {
 public:
  void PostLeftClick(QWidget* widget, const QPoint& pos) override {
    if (!widget) return;
    QWidget* target = widget->childAt(pos);
    if (!target) target = widget;
    if (QWidget* proxy = target->focusProxy()) target = proxy;
    const QPoint global = widget->mapToGlobal(pos);
    const QPointF local = target->mapFromGlobal(QPointF(global));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons buttons =
          type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
      QCoreApplication::postEvent(target, new QMouseEvent(type, local, QPointF(global),
                                                          Qt::LeftButton, buttons, Qt::NoModifier));
    }
  }
};

ClickInjector* g_injector = nullptr;

}  // namespace

ClickInjector& ClickInjector::Get() {
  static QtClickInjector qt_injector;
  return g_injector ? *g_injector : qt_injector;
}

void ClickInjector::Set(ClickInjector* injector) { g_injector = injector; }
