#include "ui/desktop/view/disaster_recovery_qt_view.h"

#include "ui/desktop/view/page_dialog.h"

namespace join_meeting {

DisasterRecoveryQTView::DisasterRecoveryQTView() = default;

DisasterRecoveryQTView::~DisasterRecoveryQTView() = default;

QWidget* DisasterRecoveryQTView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return CreatePageDialog(this, parent, QSize(480, 420));
}

}  // namespace join_meeting
