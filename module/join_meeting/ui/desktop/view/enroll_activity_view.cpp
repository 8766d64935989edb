/*
 * Moves data both ways between the account-mismatch dialog and its view model. BuildFrame makes
 * the dialog, OnActivate listens to its buttons, and OnViewModelBoundEx binds the card state, so
 * that a new state is written into the dialog as a whole. These steps share |dialog_|, which is
 * null before the build and again after OnDestroyEvent, so they test it first.
 */
#include "ui/desktop/view/enroll_activity_view.h"

#include <memory>

#include "base/log/log.h"
#include "ui/desktop/view/enroll_activity_dialog.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"

namespace join_meeting {

using base::variant::Variant;
using namespace web_activity_card;  // NOLINT(google-build-using-namespace)

EnrollActivityView::EnrollActivityView() = default;

EnrollActivityView::~EnrollActivityView() = default;

QWidget* EnrollActivityView::BuildFrame(QWidget* parent, Variant*) {
  if (!dialog_) {
    dialog_ = new EnrollActivityDialog(this, parent);
    dialog_->setVisible(true);
  }
  return dialog_;
}

void EnrollActivityView::OnActivate() {
  if (!dialog_) return;
  // Drops the earlier connection first: a second activation with no deactivation between still
  // leaves one connection, and a click is handled once.
  QObject::disconnect(button_connection_);
  button_connection_ = connect(dialog_, &EnrollActivityDialog::buttonClicked, this,
                               &EnrollActivityView::OnButtonClicked);
}

void EnrollActivityView::OnDeactivate() {
  if (!dialog_) return;
  QObject::disconnect(button_connection_);
}

void EnrollActivityView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  if (!view_model) return;
  // The callback holds a weak pointer, so it doesn't prolong the view's life, and it uses |this|
  // after the lock has shown that the view still lives.
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  BindProp(kPropCardState, [weak, this](const Variant* new_value, const Variant*) {
    if (!weak.lock()) {
      BASE_LOG(base::log::kLevelError) << "self is released";
      return;
    }
    OnCardStateChanged(new_value);
  });
}

void EnrollActivityView::OnCardStateChanged(const Variant* state) {
  if (!dialog_ || !state || !state->IsMap()) return;
  auto text = [state](const char* key) { return QString::fromStdString(state->GetString(key)); };
  // Hidden first, since a state with fewer buttons than the one before would otherwise leave an
  // old button standing.
  dialog_->HideButtons();
  dialog_->SetTitleText(text(kKeyTitle));
  dialog_->SetDisplayName(text(kKeyDisplayName));
  dialog_->SetAccountPrefix(text(kKeyAccountPrefix));
  dialog_->SetLoginChannel(text(kKeyLoginChannel), text(kKeyProduct));
  dialog_->SetContent(text(kKeyContent));
  dialog_->SetAvatarUrl(text(kKeyAvatarUrl));
  const Variant& buttons = state->Get(kKeyButtons);
  for (size_t i = 0; i < buttons.Size() && buttons.IsArray(); ++i) {
    dialog_->SetButton(static_cast<int>(i), buttons.At(i));
  }
}

void EnrollActivityView::OnButtonClicked(const QString& object_name) {
  // The object name carries the action id in decimal: "12" becomes action 12. A name that is no
  // number turns into 0.
  const int32_t action = object_name.toInt(nullptr, 10);
  BASE_LOG(base::log::kLevelDebug) << action << " triggered";
  if (auto* view_model = this->view_model()) view_model->Handle(action, nullptr);
}

void EnrollActivityView::OnDestroyEvent(BaseDialog* dialog) {
  // Compared as a BaseDialog: the dialog's own part is gone by now.
  if (dialog && dialog == static_cast<BaseDialog*>(dialog_)) {
    dialog_ = nullptr;
    AppQTWindowView::OnDestroyEvent(dialog);
  }
  // The detach that follows finishes the card's route.
  Dispose();
}

void EnrollActivityView::SetDialogTopMost(bool top_most) {
  if (dialog_) dialog_->SetTopMost(top_most);
}

void EnrollActivityView::ShowAndCenterToRect(const QRect* rect) {
  if (!dialog_) return;
  dialog_->raise();
  if (rect) {
    dialog_->CenterToRect(*rect);
  } else {
    dialog_->CenterToCurrentScreen();
  }
  if (dialog_->isMinimized()) {
    dialog_->showNormal();
  } else if (dialog_->isVisible()) {
    dialog_->activateWindow();
  } else {
    dialog_->ShowWithAnimation();
  }
}

}  // namespace join_meeting
