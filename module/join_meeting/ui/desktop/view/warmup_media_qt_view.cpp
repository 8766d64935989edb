#include "ui/desktop/view/warmup_media_qt_view.h"

#include "ui/desktop/view/page_dialog.h"

namespace join_meeting {

WarmupMediaQTView::WarmupMediaQTView() = default;

WarmupMediaQTView::~WarmupMediaQTView() = default;

QWidget* WarmupMediaQTView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return CreatePageDialog(this, parent, QSize(960, 600));
}

}  // namespace join_meeting
