/*
 * Connects the nickname dialog with its view model in both directions. BuildFrame creates the
 * dialog once and wires its signals, which reach the view model as actions through Send. The other
 * way, OnViewModelBoundEx uses Bind to tie properties to update methods of the dialog. An action
 * without a view model, or an update without a dialog, is dropped.
 */
#include "ui/desktop/view/user_change_name_view.h"

#include "base/log/log.h"
#include "ui/desktop/view/join_meeting_qt_view.h"
#include "ui/desktop/view/user_change_name_dialog.h"
#include "viewmodel/user_change_name_view_model_ids.h"

namespace join_meeting {

namespace page = user_change_name_page;
using base::variant::Variant;

UserChangeNameView::UserChangeNameView() {
  BASE_LOG(base::log::kLevelDebug) << "UserChangeNameView " << static_cast<const void*>(this);
}

UserChangeNameView::~UserChangeNameView() {
  BASE_LOG(base::log::kLevelDebug) << "~UserChangeNameView " << static_cast<const void*>(this);
}

QWidget* UserChangeNameView::BuildFrame(QWidget* parent, Variant*) {
  if (!dialog_) {
    auto* dialog = new UserChangeNameDialog(this, parent);
    dialog_ = dialog;
    // Only compared in OnDestroyEvent, never dereferenced, so it stays usable as an identity when
    // the QPointer has already gone null.
    dialog_identity_ = dialog;
    dialog->setVisible(true);
    ConnectDialogSignals();
  }
  return dialog_;
}

void UserChangeNameView::ConnectDialogSignals() {
  connect(dialog_, &UserChangeNameDialog::sureBtnClicked, this,
          [this](const QString& name, bool use_custom_nickname) {
            // simplified() trims the ends and joins inner runs of whitespace: "  Ann   Lee " goes
            // out as "Ann Lee". The history and input signals below pass their text on unchanged.
            Variant param{{page::kKeyNickname, name.simplified().toStdString()},
                          {page::kKeyCustomNicknameSwitchParam, use_custom_nickname}};
            Send(page::kActionClickComplete, &param);
          });
  connect(dialog_, &UserChangeNameDialog::cancelBtnClicked, this,
          [this] { Send(page::kActionClickCancel); });
  connect(dialog_, &UserChangeNameDialog::HistoryListItemClicked, this, [this](const QString& name) {
    Variant param{{page::kKeyHistoryName, name.toStdString()}};
    Send(page::kActionSelectHistory, &param);
  });
  connect(dialog_, &UserChangeNameDialog::EditInputChanged, this, [this](const QString& text) {
    Variant param{{page::kKeyInputName, text.toStdString()}};
    Send(page::kActionInputChanged, &param);
  });
}

void UserChangeNameView::Send(int32_t action, const Variant* param) {
  if (auto* vm = view_model()) vm->Handle(action, param);
}

void UserChangeNameView::Bind(int32_t prop_id,
                              void (UserChangeNameDialog::*update)(const Variant&)) {
  // The callback can run after the dialog is gone, so dialog_ is tested at each call and not when
  // binding.
  BindProp(prop_id, JoinMeetingQTView::MakeGuardedPropCallback(
                        weak_from_this(), [this, update](const Variant& value) {
                          if (dialog_) (dialog_.data()->*update)(value);
                        }));
}

void UserChangeNameView::OnViewModelBoundEx(framework::StatefulViewModel*) {
  Bind(page::kPropUiData, &UserChangeNameDialog::UpdateUiData);
  Bind(page::kPropHistoryListVisible, &UserChangeNameDialog::UpdateHistoryListVisible);
  Bind(page::kPropHistoryNames, &UserChangeNameDialog::UpdateHistoryNames);
  Bind(page::kPropInputData, &UserChangeNameDialog::SetInputData);
}

void UserChangeNameView::OnDestroyEvent(BaseDialog* dialog) {
  BASE_LOG(base::log::kLevelDebug) << "OnDestroyEvent " << static_cast<const void*>(this);
  // Both pointers are dropped before the base class runs, so a repeated call no longer matches;
  // Dispose below runs in either case.
  if (dialog_identity_ && dialog == dialog_identity_) {
    dialog_ = nullptr;
    dialog_identity_ = nullptr;
    AppQTWindowView::OnDestroyEvent(dialog);
  }
  Dispose();
}

void UserChangeNameView::SetDialogTopMost(bool top_most) {
  if (dialog_) dialog_->SetTopMost(top_most);
}

}  // namespace join_meeting
