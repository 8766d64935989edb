#pragma once

#include <cstdint>
#include <string>

#include "base/variant/variant.h"
#include "widget_kit/app_views.h"

namespace join_meeting {

// The webinar warm-up window. For now it shows an empty page and prints each property its
// view model sets ("warmup: <name> <value>"), and closes itself when told to.
class WarmupMediaQTView : public AppQTWindowView {
  Q_OBJECT

 public:
  WarmupMediaQTView();
  ~WarmupMediaQTView() override;

  // The printed line of one property update.
  static std::string PropertyLine(int32_t prop_id, const base::variant::Variant& value);

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
};

}  // namespace join_meeting
