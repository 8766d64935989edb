/*
 * Builds the bullet as a picture label: the image is scaled to the label's fixed size, and mouse
 * events pass through to whatever lies beneath it.
 */
#include "ui/desktop/view/waiting_room_view_point_label.h"

#include "widget_kit/qf_label.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

QFPlainLabel* CreateWaitingRoomViewPointLabel(QWidget* parent) {
  auto* label = new QFPlainLabel();
  label->setFixedSize(7, 7);
  label->setScaledContents(true);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setPixmap(OVQtUiUtil::GetHdpiImage(
      parent, QStringLiteral(":/images/join_meeting/waitting_room/waiting_room_view_point")));
  return label;
}

}  // namespace join_meeting
