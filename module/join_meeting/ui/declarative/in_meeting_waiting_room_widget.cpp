/*
 * Shows the waiting room inside a declarative meeting window by wrapping a native view in a
 * widget. Loading the library registers ZYInMeetingWaitingRoom under the widget id. Given a
 * context, that function sets up a stateful extension widget whose content lambda creates the
 * native view from the context's params.
 */
#include "ui/declarative/in_meeting_waiting_room_widget.h"

#include <memory>

#include "runtime/module_entry.h"
#include "ui/desktop/view/in_meeting_waiting_room_qt_view.h"

namespace join_meeting {

WaitingRoomNativeExtensionView::~WaitingRoomNativeExtensionView() = default;

WaitingRoomNativeExtensionViewContext::~WaitingRoomNativeExtensionViewContext() = default;

WaitingRoomNativeExtensionView* CreateWaitingRoomNativeExtensionView(
    const base::variant::Variant& params, const WaitingRoomNativeExtensionModifier& modifier) {
  auto* view = new WaitingRoomNativeExtensionView(
      std::make_unique<WaitingRoomNativeExtensionViewContext>(), kWaitingRoomNativeExtensionId,
      params, modifier, 0);
  view->PerformCreate();
  return view;
}

void ZYInMeetingWaitingRoom(const zyui::WidgetContext& context) {
  // Copied here and captured by value below, so the content lambda doesn't refer to |context|.
  const base::variant::Variant params = context.params;
  zyui::ZYStatefulExtensionWidget(
      context,
      [params] {
        // The native view fills the widget's area.
        WaitingRoomNativeExtensionModifier modifier{zyui::FillModifierElement{zyui::ZYFill{2, 1.0}}};
        CreateWaitingRoomNativeExtensionView(params, modifier);
      },
      zyui::ZYEnvironmentObject());
}

namespace {
void* RegisterWaitingRoomWidget() {
  RegisterZYWidget({kTopOperationWaitingRoomWidgetId, ZYInMeetingWaitingRoom});
  return reinterpret_cast<void*>(&ZYInMeetingWaitingRoom);
}
}  // namespace

}  // namespace join_meeting

extern "C" {
// The initialiser runs while the library loads, and that call does the registration; the stored
// address is just its result.
__attribute__((visibility("default"))) void* __register_zy_widget_ZYInMeetingWaitingRoom_ = join_meeting::RegisterWaitingRoomWidget();
}
