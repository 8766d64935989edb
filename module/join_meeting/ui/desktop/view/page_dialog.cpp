#include "ui/desktop/view/page_dialog.h"

#include "widget_kit/base_dialog.h"

namespace join_meeting {

BaseDialog* CreatePageDialog(BaseDialogDelegate* delegate, QWidget* parent, const QSize& size) {
  auto* dialog = new BaseDialog(delegate, parent, "join_meeting");
  dialog->SetFixedWndSize(size.width(), size.height());
  return dialog;
}

}  // namespace join_meeting
