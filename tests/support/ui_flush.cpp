/*
 * Drains Qt's event queue in three passes, since handlers and destructors can post more.
 */
#include "support/ui_flush.h"

#include <QCoreApplication>
#include <QEvent>

namespace testing_support {

void FlushUi() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    // processEvents() alone leaves DeferredDelete events queued here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace testing_support
