#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

// The webinar warm-up window.
class WarmupMediaQTView : public AppQTWindowView {
  Q_OBJECT

 public:
  WarmupMediaQTView();
  ~WarmupMediaQTView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
};

}  // namespace join_meeting
