#pragma once

#include <QPointer>

#include "base/variant/variant.h"
#include "ui/desktop/view/user_change_name_dialog.h"
#include "widget_kit/app_views.h"

namespace join_meeting {

// The change-nickname window of a waiting participant: the dialog's signals become
// view-model actions, bound properties become dialog updates.
class UserChangeNameView : public AppQTWindowView {
  Q_OBJECT

 public:
  UserChangeNameView();
  ~UserChangeNameView() override;

  // Keeps the dialog above other windows (or not), once it exists.
  void SetDialogTopMost(bool top_most);
  UserChangeNameDialog* dialog() const { return dialog_.data(); }

  void OnDestroyEvent(BaseDialog* dialog) override;

 protected:
  void OnActivate() override {}
  void OnDeactivate() override {}
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  void ConnectDialogSignals();
  void Send(int32_t action, const base::variant::Variant* param = nullptr);
  void Bind(int32_t prop_id, void (UserChangeNameDialog::*update)(const base::variant::Variant&));

  QPointer<UserChangeNameDialog> dialog_;
  // The dialog as a BaseDialog, for telling it apart while it is being destroyed.
  BaseDialog* dialog_identity_ = nullptr;
};

}  // namespace join_meeting
