/*
 * Puts the waiting-room window into a declarative meeting window. Loading the library registers a
 * creator; the creator makes the native view, BuildNativeContent makes the view that owns the
 * window, and that view's BuildFrame makes an InWaitingRoomView with its view model. The resulting
 * frame lands in the native view's layout.
 */
#include "ui/desktop/view/in_meeting_waiting_room_qt_view.h"

#include <QLayout>
#include <QVBoxLayout>

#include "base/log/log.h"
#include "runtime/join_meeting_module_runtime.h"
#include "viewmodel/join_meeting_pages.h"
#include "ui/desktop/view/in_waiting_room_view.h"
#include "zyui/zy_native_extension.h"

namespace join_meeting {

using base::variant::Variant;

// ---- The view that owns the window ----

InMeetingWaitingRoomQTView::InMeetingWaitingRoomQTView(QWidget* parent) : parent_(parent) {
  BASE_LOG(base::log::kLevelDebug) << "InMeetingWaitingRoomQTView create view";
}

InMeetingWaitingRoomQTView::~InMeetingWaitingRoomQTView() {
  // Disposed explicitly and not just released: another holder of the shared pointer could
  // otherwise keep the inner view running after this one is gone.
  if (waiting_room_view_) {
    waiting_room_view_->Dispose();
    waiting_room_view_.reset();
  }
  AppBaseQTView::Dispose();
  parent_.clear();
}

QWidget* InMeetingWaitingRoomQTView::BuildFrame(QWidget*, Variant*) {
  if (!waiting_room_view_) {
    // Made at library load, the creator can run before the module is activated: without
    // a runtime or a view model nothing is made, and a later build tries again.
    JoinMeetingModuleRuntime* runtime = GetJoinMeetingModuleRuntime();
    framework::ViewModelProviderBaseImpl* provider =
        runtime ? runtime->GetViewModelProvider() : nullptr;
    std::shared_ptr<framework::StatefulViewModel> view_model =
        provider ? provider->BuildViewModel(kWaitingRoomViewModelType) : nullptr;
    if (!view_model) {
      BASE_LOG(base::log::kLevelError) << "no waiting room view model";
      return nullptr;
    }
    waiting_room_view_ = std::make_shared<InWaitingRoomView>();
    waiting_room_view_->BindViewModel(std::move(view_model));
    waiting_room_view_->Build(std::weak_ptr<AppBaseView>(), nullptr, Variant::MakeMap(), true);
    waiting_room_frame_ = waiting_room_view_->frame();
    // |parent_| is a QPointer and turns null when the widget is deleted. Without a parent or a
    // layout the frame is still returned, just not placed.
    if (parent_ && parent_->layout() && waiting_room_frame_) {
      parent_->layout()->addWidget(waiting_room_frame_);
    }
  }
  return waiting_room_frame_;
}

// Forgets the deleted widget, so that BuildFrame can't hand out a dangling pointer.
void InMeetingWaitingRoomQTView::OnFrameDestoryed(QWidget*) { waiting_room_frame_ = nullptr; }

// ---- The native view ----

InMeetingWaitingRoomExtensionQTView::InMeetingWaitingRoomExtensionQTView()
    : ZYNativeTemplateExtensionView(kWaitingRoomNativeExtensionId) {}

InMeetingWaitingRoomExtensionQTView::~InMeetingWaitingRoomExtensionQTView() = default;

std::shared_ptr<AppBaseQTView> InMeetingWaitingRoomExtensionQTView::BuildNativeContent() {
  // The layout has to exist before the frame is built: BuildFrame adds the frame to the layout of
  // |parent_|, which is this widget.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return std::make_shared<InMeetingWaitingRoomQTView>(this);
}

zyui::NativeView* CreateInMeetingWaitingRoomNativeView(zyui::NativeView* parent, int index) {
  auto* view = new InMeetingWaitingRoomExtensionQTView();
  if (auto* abstract_view = dynamic_cast<zyui::ZYQtAbstractView*>(parent)) {
    abstract_view->AddSubView(view, index);
  }
  return view;
}

namespace {
void* RegisterWaitingRoomQtCreator() {
  zyui::ZYQtViewCustomizableFactory::Instance().RegisterCreator(
      kWaitingRoomNativeExtensionId, &CreateInMeetingWaitingRoomNativeView);
  return reinterpret_cast<void*>(&CreateInMeetingWaitingRoomNativeView);
}
}  // namespace

}  // namespace join_meeting

extern "C" {
// Initialising this exported variable is what runs the registration, while the library loads.
__attribute__((visibility("default"))) void* __register_zyui_qt_creator_of_InMeetingWaitingRoomQTView_ = join_meeting::RegisterWaitingRoomQtCreator();
}
