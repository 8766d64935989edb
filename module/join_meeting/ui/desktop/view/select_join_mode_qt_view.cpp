#include "ui/desktop/view/select_join_mode_qt_view.h"

#include "ui/desktop/view/page_dialog.h"

namespace join_meeting {

SelectJoinModeQtView::SelectJoinModeQtView() = default;

SelectJoinModeQtView::~SelectJoinModeQtView() = default;

QWidget* SelectJoinModeQtView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return CreatePageDialog(this, parent, QSize(480, 360));
}

}  // namespace join_meeting
