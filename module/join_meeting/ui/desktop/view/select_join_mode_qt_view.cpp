/*
 * Owns the link between the join-mode dialog and its view model. BuildFrame creates the dialog
 * over the requester's window, OnActivate shows it, property updates flow down into it, and card
 * clicks and cancel flow back as view model actions. The dialog pointer is null before BuildFrame
 * and after OnDestroyEvent, so its users check it.
 */
#include "ui/desktop/view/select_join_mode_qt_view.h"

#include <memory>

#include "base/log/log.h"
#include "framework/module/navigator.h"
#include "ui/desktop/view/select_join_mode_qt_dialog.h"
#include "viewmodel/select_join_mode_view_model_ids.h"
#include "widget_kit/in_meeting_utils.h"
#include "widget_kit/live_view_registry.h"

namespace join_meeting {

using base::variant::Variant;
using namespace select_join_mode;  // NOLINT(google-build-using-namespace)

SelectJoinModeQtView::SelectJoinModeQtView() = default;

SelectJoinModeQtView::~SelectJoinModeQtView() {
  BASE_LOG(base::log::kLevelDebug) << "~SelectJoinModeQtView " << static_cast<const void*>(this);
  Dispose();
}

// Tries the sources in order: a native request keeps |parent|, then a scheme name wins over a view
// id. An id of 0 counts as absent.
QWidget* SelectJoinModeQtView::RequesterWindow(QWidget* parent, const Variant& params) {
  const Variant& navigator = params.Get(framework::module::kNavigatorParamsKey);
  if (params.HasKey(framework::module::kNavigatorParamsKey) && IsFromNative(navigator)) {
    return parent;
  }
  if (!navigator.IsMap()) return parent;
  const std::string scheme = navigator.GetString("target_scheme");
  if (!scheme.empty()) return InMeetingUtils::GetQtWindowByScheme(scheme, true);
  const uint64_t view_id = navigator.GetUint64("view_context", 0);
  if (view_id == 0) return parent;
  // The id is looked up, never taken for an object: a stale or forged one finds nothing.
  auto* view = dynamic_cast<AppBaseQTView*>(LiveViewRegistry::Find(view_id).get());
  if (!view || !view->frame()) {
    BASE_LOG(base::log::kLevelWarning) << "select join mode: no live view " << view_id;
    return parent;
  }
  return view->frame();
}

// A repeated call returns the existing dialog and does not read |params| again.
QWidget* SelectJoinModeQtView::BuildFrame(QWidget* parent, Variant* params) {
  if (dialog_) return dialog_;
  QWidget* owner = params ? RequesterWindow(parent, *params) : parent;
  dialog_ = new SelectJoinModeQtDialog(this, owner);
  // The callbacks act only while the view has a view model.
  dialog_->SetCardClickedCallback([this](QWidget*, int type) {
    if (auto* view_model = this->view_model()) {
      // Lives on the stack, so the pointer handed to Handle is valid only during that call.
      Variant choice(static_cast<int32_t>(type));
      view_model->Handle(kActionSelect, &choice);
    }
  });
  dialog_->SetCancelCallback([this](QWidget*) {
    if (auto* view_model = this->view_model()) view_model->Handle(kActionClose, nullptr);
  });
  return dialog_;
}

void SelectJoinModeQtView::OnActivate() {
  if (!dialog_) return;
  // Modality comes before showing, as Qt does not apply a change to a window already visible.
  // Centring comes last, once the size is set.
  DoModal(false, Qt::WindowModal);
  dialog_->setVisible(true);
  dialog_->WndResize(SelectJoinModeQtDialog::kWidth, SelectJoinModeQtDialog::kHeight);
  dialog_->CenterToWidget(dialog_->parentWidget());
}

void SelectJoinModeQtView::OnViewModelBoundEx(framework::StatefulViewModel*) {
  BindProp(kPropUnused310137, [](const Variant*, const Variant*) {});
  BindProp(kPropUiData, [this](const Variant* value, const Variant*) {
    if (dialog_) dialog_->UpdateUiData(value);
  });
}

void SelectJoinModeQtView::OnDestroyEvent(BaseDialog* dialog) {
  if (dialog != dialog_) return;
  // Cleared before the base class runs, so later property updates skip the dying dialog.
  dialog_ = nullptr;
  AppQTWindowView::OnDestroyEvent(dialog);
}

}  // namespace join_meeting
