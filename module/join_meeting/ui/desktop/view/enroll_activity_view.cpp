#include "ui/desktop/view/enroll_activity_view.h"

#include "ui/desktop/view/page_dialog.h"
#include "widget_kit/base_dialog.h"

namespace join_meeting {

EnrollActivityView::EnrollActivityView() = default;

EnrollActivityView::~EnrollActivityView() = default;

QWidget* EnrollActivityView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  dialog_ = CreatePageDialog(this, parent, QSize(420, 300));
  return dialog_;
}

void EnrollActivityView::SetDialogTopMost(bool top_most) {
  if (dialog_) dialog_->SetTopMost(top_most);
}

void EnrollActivityView::ShowAndCenterToRect(const QRect* rect) {
  if (!dialog_) return;
  if (rect) {
    dialog_->CenterToRect(*rect);
  } else {
    dialog_->CenterToCurrentScreen();
  }
  Show();
}

}  // namespace join_meeting
