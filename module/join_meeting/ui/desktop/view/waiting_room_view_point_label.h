#pragma once

class QFPlainLabel;
class QWidget;

namespace join_meeting {

// The 7 x 7 bullet in front of an information row of the waiting-room and
// disaster-recovery windows. It has no Qt parent: the caller's layout adopts it. |parent|
// only picks the screen whose image density is loaded.
QFPlainLabel* CreateWaitingRoomViewPointLabel(QWidget* parent);

}  // namespace join_meeting
