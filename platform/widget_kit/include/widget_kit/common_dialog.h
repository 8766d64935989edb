#pragma once

#include <cstdint>
#include <functional>

#include "widget_kit/base_dialog.h"

// The kit's dialog for small fixed-size windows: a BaseDialog whose panel width and height
// can be fixed one at a time, and whose title bar carries the kit's flags.
class CommonDialog : public BaseDialog {
  Q_OBJECT

 public:
  CommonDialog(BaseDialogDelegate* delegate, QWidget* parent, const char* name = "",
               int style = kDefaultStyle, const char* title = "",
               std::function<TitleBar*(QWidget*)> title_bar_factory = {},
               bool has_title_bar = true);
  ~CommonDialog() override;

  // Fixes the panel's width (or height); the shadow margin comes on top.
  void SetFixedWndWidth(int width);
  void SetFixedWndHeight(int height);

  // The kit's title-bar flags and theme mask; kept for the title bar the kit may make later.
  void SetTitleBarFlags(uint32_t flags) { title_bar_flags_ = flags; }
  uint32_t TitleBarFlags() const { return title_bar_flags_; }
  void SetTitleBarThemeMask(uint32_t mask) { title_bar_theme_mask_ = mask; }
  uint32_t TitleBarThemeMask() const { return title_bar_theme_mask_; }

 private:
  uint32_t title_bar_flags_ = 0;
  uint32_t title_bar_theme_mask_ = 0;
};
