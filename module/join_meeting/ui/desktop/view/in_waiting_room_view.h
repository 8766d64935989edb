#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

// The waiting room as the meeting window shows it, at "contributes:app.inmeeting_top".
class InWaitingRoomView : public ContributeQTWindowView {
  Q_OBJECT

 public:
  InWaitingRoomView();
  ~InWaitingRoomView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
};

}  // namespace join_meeting
