#pragma once

#include <QSize>

class BaseDialog;
class BaseDialogDelegate;
class QWidget;

namespace join_meeting {

// The top-level dialog a page window starts from, named "join_meeting" for the kit.
BaseDialog* CreatePageDialog(BaseDialogDelegate* delegate, QWidget* parent, const QSize& size);

}  // namespace join_meeting
