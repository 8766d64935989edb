#pragma once

#include <QPointer>
#include <QRect>

#include "widget_kit/app_views.h"
#include "widget_kit/base_dialog.h"

namespace join_meeting {

// The card that asks the user to enrol in a web activity with the right account.
class EnrollActivityView : public AppQTWindowView {
  Q_OBJECT

 public:
  EnrollActivityView();
  ~EnrollActivityView() override;

  void SetDialogTopMost(bool top_most);
  // Shows the card centred on |rect|, or on the current screen when there is none.
  void ShowAndCenterToRect(const QRect* rect);

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  QPointer<BaseDialog> dialog_;
};

}  // namespace join_meeting
