#include "ui/desktop/view/in_waiting_room_view.h"

#include "base/log/log.h"

namespace join_meeting {

InWaitingRoomView::InWaitingRoomView() {
  BASE_LOG(base::log::kLevelDebug) << "InWaitingRoomView " << static_cast<const void*>(this);
}

InWaitingRoomView::~InWaitingRoomView() = default;

QWidget* InWaitingRoomView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return new QWidget(parent);
}

}  // namespace join_meeting
