/*
 * Joins three separately obtained parts, the extension, its view model and the window view, into
 * one overlay on the meeting window, or keeps no view when one is missing. From then on the view
 * model's show property drives OnShow, which toggles the area and detects the end of waiting,
 * while eventFilter handles resizes. The destructor cuts the callbacks first and then takes the
 * parts down.
 */
#include "host/host_waiting_room.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "base/log/log.h"
#include "module/join_meeting/viewmodel/waiting_room_view_model_ids.h"
#include "orvane/module_extension.h"
#include "widget_kit/app_views.h"
#include "widget_kit/ui_module_loader.h"

namespace orvane_host {

using base::variant::Variant;
namespace wr = join_meeting::waiting_room;

HostWaitingRoom::HostWaitingRoom(framework::module::IModuleRuntime* runtime,
                                 QWidget* meeting_window, std::function<void()> on_hidden)
    : on_hidden_(std::move(on_hidden)), meeting_window_(meeting_window) {
  auto factory = DesktopUIModuleLoader::FindExtensionViewFactory(kContributesId, kExtensionId);
  // The extension names the view model its view is bound to.
  auto* extensions = runtime ? runtime->GetExtensionProvider() : nullptr;
  extension_ = extensions ? std::dynamic_pointer_cast<orvane::ModuleExtension>(
                                extensions->BuildExtension({kExtensionId, Variant()}))
                          : nullptr;
  if (extension_) extension_->Init();
  auto* provider = runtime ? runtime->GetViewModelProvider() : nullptr;
  auto view_model = provider && extension_
                        ? provider->BuildViewModel(extension_->GetViewModelType())
                        : nullptr;
  view_ = factory ? std::dynamic_pointer_cast<ContributeQTWindowView>(factory()) : nullptr;
  // Without a view attached() answers false and no area, filter or binding exists. The extension
  // is kept, so the destructor still pairs Init with Uninit.
  if (!view_ || !view_model || !meeting_window) {
    BASE_LOG(base::log::kLevelWarning) << "meeting window: the module has no waiting room";
    view_.reset();
    return;
  }
  // The area covers the meeting window and follows its size.
  area_ = new QWidget(meeting_window);
  area_->setObjectName("inmeeting_top");
  auto* layout = new QVBoxLayout(area_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  area_->setGeometry(meeting_window->rect());
  meeting_window->installEventFilter(this);

  // Bound before the view takes the pointer over, because the local one is moved from on the next
  // line.
  view_model->BindProp(wr::kPropShow, [this](const Variant* value, const Variant*) { OnShow(value); });
  view_->BindViewModel(std::move(view_model));
  view_->Build(std::weak_ptr<AppBaseView>(), area_.data(), Variant(), true);
  if (QWidget* frame = view_->frame()) layout->addWidget(frame);
  area_->show();
  area_->raise();
}

HostWaitingRoom::~HostWaitingRoom() {
  if (meeting_window_) meeting_window_->removeEventFilter(this);
  if (view_) {
    // The binding captures this, so it is removed before Dispose can touch the view model.
    if (auto* vm = view_->view_model()) vm->UnbindAllProps();
    view_->Dispose();
    view_.reset();
  }
  if (extension_) extension_->Uninit();
  // Null when the meeting window has already deleted its child area; deleting null does nothing.
  delete area_.data();
}

bool HostWaitingRoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == meeting_window_ && event->type() == QEvent::Resize && area_) {
    area_->setGeometry(meeting_window_->rect());
  }
  return QObject::eventFilter(watched, event);
}

void HostWaitingRoom::OnShow(const Variant* value) {
  if (!value) return;
  // Only a change from shown to hidden counts: shown_ starts false, so a first value of false does
  // not run on_hidden_.
  const bool was_shown = std::exchange(shown_, value->GetBool(wr::kKeyShow));
  if (area_) area_->setVisible(shown_);
  if (was_shown && !shown_ && on_hidden_) {
    // Posted: the owner may destroy this waiting room when it hears of the admission.
    QTimer::singleShot(0, this, on_hidden_);
  }
}

}  // namespace orvane_host
