#pragma once

#include <QMetaObject>
#include <QRect>
#include <QString>

#include "ui/desktop/view/enroll_activity_dialog.h"
#include "widget_kit/app_views.h"

namespace join_meeting {

// The web activity card's window: fills the account-mismatch dialog from the card state
// and sends the action id of a clicked button to the view model.
class EnrollActivityView : public AppQTWindowView {
  Q_OBJECT

 public:
  EnrollActivityView();
  ~EnrollActivityView() override;

  void SetDialogTopMost(bool top_most);
  // Shows the card centred on |rect|, or on the current screen when there is none.
  void ShowAndCenterToRect(const QRect* rect);

  EnrollActivityDialog* dialog() const { return dialog_; }

  // BaseDialogDelegate.
  void OnDestroyEvent(BaseDialog* dialog) override;

 protected:
  void OnDeactivate() override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  void OnButtonClicked(const QString& object_name);
  void OnCardStateChanged(const base::variant::Variant* state);

  // Owned by Qt; forgotten in OnDestroyEvent, which its destructor always calls while the
  // view is its delegate.
  EnrollActivityDialog* dialog_ = nullptr;
  QMetaObject::Connection button_connection_;
};

}  // namespace join_meeting
