#include "widget_kit/common_dialog.h"

#include <utility>

CommonDialog::CommonDialog(BaseDialogDelegate* delegate, QWidget* parent, const char* name,
                           int style, const char* title,
                           std::function<TitleBar*(QWidget*)> title_bar_factory,
                           bool has_title_bar)
    : BaseDialog(delegate, parent, name, style, title, std::move(title_bar_factory),
                 has_title_bar) {}

CommonDialog::~CommonDialog() = default;

void CommonDialog::SetFixedWndWidth(int width) { setFixedWidth(width + 2 * ShadowMargin()); }

void CommonDialog::SetFixedWndHeight(int height) { setFixedHeight(height + 2 * ShadowMargin()); }
