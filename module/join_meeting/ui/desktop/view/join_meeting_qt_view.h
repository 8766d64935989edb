#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

// The join page's window.
class JoinMeetingQTView : public AppQTWindowView {
  Q_OBJECT

 public:
  JoinMeetingQTView();
  ~JoinMeetingQTView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
};

}  // namespace join_meeting
