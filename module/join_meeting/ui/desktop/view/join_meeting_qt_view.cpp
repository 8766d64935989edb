#include "ui/desktop/view/join_meeting_qt_view.h"

#include "ui/desktop/view/page_dialog.h"

namespace join_meeting {

JoinMeetingQTView::JoinMeetingQTView() = default;

JoinMeetingQTView::~JoinMeetingQTView() = default;

QWidget* JoinMeetingQTView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return CreatePageDialog(this, parent, QSize(420, 520));
}

}  // namespace join_meeting
