#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

// The window in which the user picks how this device joins.
class SelectJoinModeQtView : public AppQTWindowView {
  Q_OBJECT

 public:
  SelectJoinModeQtView();
  ~SelectJoinModeQtView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
};

}  // namespace join_meeting
