#pragma once

#include "zyui/qt_view_factory.h"

namespace join_meeting {

inline constexpr const char kWaitingRoomNativeExtensionId[] =
    "in_meeting_waiting_room.native_extension";

// The native view through which a declarative meeting window embeds the waiting room.
class InMeetingWaitingRoomQTView : public zyui::NativeView {
 public:
  InMeetingWaitingRoomQTView(zyui::NativeView* parent, int index);
  ~InMeetingWaitingRoomQTView() override;
};

}  // namespace join_meeting
