#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

// The window that holds a meeting the service interrupted.
class DisasterRecoveryQTView : public AppQTWindowView {
  Q_OBJECT

 public:
  DisasterRecoveryQTView();
  ~DisasterRecoveryQTView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
};

}  // namespace join_meeting
