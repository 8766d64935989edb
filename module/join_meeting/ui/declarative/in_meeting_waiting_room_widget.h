#pragma once

#include "base/variant/variant.h"
#include "zyui/ext/zy_module_runtime.h"
#include "zyui/zy_native_extension.h"

namespace join_meeting {

inline constexpr const char kTopOperationWaitingRoomWidgetId[] =
    "join_meeting:extension:join_meeting.top_operation_waiting_room";

// The native view that carries the waiting-room window in a declarative meeting window.
class WaitingRoomNativeExtensionView : public zyui::component::NativeExtensionView {
 public:
  using NativeExtensionView::NativeExtensionView;
  ~WaitingRoomNativeExtensionView() override;
};

class WaitingRoomNativeExtensionViewContext : public zyui::LeafConcreteViewContext {
 public:
  ~WaitingRoomNativeExtensionViewContext() override;
};

using WaitingRoomNativeExtensionModifier = zyui::ZYViewModifier<WaitingRoomNativeExtensionView>;

// A new native view with |params|, added to the tree being built (which owns it).
WaitingRoomNativeExtensionView* CreateWaitingRoomNativeExtensionView(
    const base::variant::Variant& params, const WaitingRoomNativeExtensionModifier& modifier);

// Builds the declarative waiting-room widget of the meeting window.
void ZYInMeetingWaitingRoom(const zyui::WidgetContext& context);

}  // namespace join_meeting
