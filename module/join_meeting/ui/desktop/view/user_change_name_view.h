#pragma once

#include <QPointer>
#include <QRect>

#include "widget_kit/app_views.h"
#include "widget_kit/base_dialog.h"

namespace join_meeting {

// The change-nickname window of a waiting participant.
class UserChangeNameView : public AppQTWindowView {
  Q_OBJECT

 public:
  UserChangeNameView();
  ~UserChangeNameView() override;

  // Keeps the dialog above other windows (or not), once it exists.
  void SetDialogTopMost(bool top_most);

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  QPointer<BaseDialog> dialog_;
};

}  // namespace join_meeting
