#include "ui/desktop/view/user_change_name_view.h"

#include "ui/desktop/view/page_dialog.h"
#include "widget_kit/base_dialog.h"

namespace join_meeting {

UserChangeNameView::UserChangeNameView() = default;

UserChangeNameView::~UserChangeNameView() = default;

QWidget* UserChangeNameView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  dialog_ = CreatePageDialog(this, parent, QSize(400, 260));
  return dialog_;
}

void UserChangeNameView::SetDialogTopMost(bool top_most) {
  if (dialog_) dialog_->SetTopMost(top_most);
}

}  // namespace join_meeting
