#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class BaseDialog;
class QVBoxLayout;
class TitleBar;

// Told when a BaseDialog is about to close or goes away. Views that own a dialog are its
// delegate.
class BaseDialogDelegate {
 public:
  virtual ~BaseDialogDelegate() = default;
  // Asked on every close request (close button, close(), Escape); false keeps it open.
  virtual bool OnCloseEvent(BaseDialog*) { return true; }
  // From the dialog's destructor; the dialog is no longer usable as a BaseDialog after it.
  virtual void OnDestroyEvent(BaseDialog*) {}
};

// A dialog that can centre itself and fade in.
class QFBaseAnimateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit QFBaseAnimateDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~QFBaseAnimateDialog() override;

  // Centres on |widget|'s window area, or on the current screen when it is null.
  void CenterToWidget(QWidget* widget);
  // Centres on |rect|, in global coordinates.
  void CenterToRect(const QRect& rect);
  void CenterToCurrentScreen();
  // close() once the current event is handled (safe from the dialog's own handlers).
  void CloseAtNextEventLoop();
  // Shows the dialog and deletes it once it is closed.
  void ShowWithAutoRelease();
  // Shows with a short fade-in; a plain show where windows cannot fade (offscreen).
  void ShowWithAnimation();
};

// Dragging the top area of the window with the left button moves it.
class QFMovableDialog : public QFBaseAnimateDialog {
  Q_OBJECT

 public:
  explicit QFMovableDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~QFMovableDialog() override;

  void SetMoveDialogMode(bool movable);
  bool IsMoveDialogMode() const { return movable_; }
  // Whether dragging the top area moves the window now; a dialog may answer for itself.
  virtual bool IsMovable() const { return movable_; }
  // Height of the draggable area from the top of the widget.
  void SetMoveAreaHeight(int height) { move_area_height_ = height; }
  int MoveAreaHeight() const { return move_area_height_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool movable_ = false;
  bool dragging_ = false;
  int move_area_height_ = 40;
  QPoint drag_offset_;
};

// Dragging an edge or a corner of the window resizes it, within its minimum and maximum.
class QFResizableDialog : public QFMovableDialog {
  Q_OBJECT

 public:
  // How far from an edge (either side of it) a press grabs that edge.
  static constexpr int kGripWidth = 6;

  explicit QFResizableDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~QFResizableDialog() override;

  void SetResizable(bool resizable);
  bool IsResizable() const { return resizable_; }

 protected:
  // The edges that resizing grabs, in widget coordinates.
  virtual QRect ResizeFrameRect() const { return rect(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Qt::Edges EdgesAt(const QPoint& pos) const;

  bool resizable_ = false;
  Qt::Edges resize_edges_;
  QPoint press_global_;
  QRect press_geometry_;
};

// Frameless, with a rounded panel and a soft shadow painted in a margin around it. The
// contents margins keep layouts inside the panel.
class QFShadowStyleDialog : public QFResizableDialog {
  Q_OBJECT

 public:
  static constexpr int kShadowMargin = 12;
  static constexpr int kPanelRadius = 8;

  explicit QFShadowStyleDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~QFShadowStyleDialog() override;

  void SetShadowVisible(bool visible);
  bool IsShadowVisible() const { return shadow_margin_ > 0; }
  int ShadowMargin() const { return shadow_margin_; }
  // The panel, in widget coordinates.
  QRect PanelRect() const;
  void SetPanelColor(const QColor& color);
  QColor PanelColor() const { return panel_color_; }

 protected:
  QRect ResizeFrameRect() const override { return PanelRect(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  int shadow_margin_ = kShadowMargin;
  QColor panel_color_ = Qt::white;
};

// The kit's dialog: a frameless top-level window with a title bar above the main widget
// that the owner fills.
class BaseDialog : public QFShadowStyleDialog {
  Q_OBJECT

 public:
  // Bits of |style|.
  enum Style {
    kStyleClose = 1,     // the title bar shows the close button
    kStyleMinimize = 2,  // the title bar shows the minimize button
    kStyleShadow = 4,    // the panel has a shadow margin
  };
  static constexpr int kDefaultStyle = kStyleClose | kStyleMinimize | kStyleShadow;

  // |delegate| may be null; |title_bar_factory| makes the title bar instead of the
  // default one.
  BaseDialog(BaseDialogDelegate* delegate, QWidget* parent, const char* name = "",
             int style = kDefaultStyle, const char* title = "",
             std::function<TitleBar*(QWidget*)> title_bar_factory = {},
             bool has_title_bar = true);
  ~BaseDialog() override;

  BaseDialogDelegate* delegate() const { return delegate_; }
  void SetDelegate(BaseDialogDelegate* delegate) { delegate_ = delegate; }
  int style() const { return style_; }

  QWidget* GetMainWidget() const { return main_widget_; }
  void SetTitle(const QString& title);
  // The title bar, or null when the dialog has none.
  TitleBar* GetTitleBar() const { return title_bar_; }
  // The title bar, made (and shown) first when the dialog has none.
  TitleBar* GetValidTitleBar();
  void ShowTitleBar(bool show);
  // Keeps the window above others; a visible window stays visible.
  void SetTopMost(bool top_most);
  bool IsTopMost() const;
  // Sizes of the panel; the shadow margin comes on top.
  void SetFixedWndSize(int width, int height);
  void WndResize(int width, int height);
  // The panel's colour, as a theme token (see theme.h).
  void SetDialogBgColorToken(const char* token);
  // The title bar's text and glyph colours (see TitleBar::SetTitleColor).
  void SetTitleColor(const QString& text_color, const QString& button_color);
  // Lets the title bar paint the background its style sheet gives it over the panel.
  void SetupTitleBarBGThemeMask();
  // Flags of the title bar's look, kept for the kit's painting; 4: a title bar over a
  // picture (the panel colour does not show through it).
  void SetTitleBarFlags(int flags) { title_bar_flags_ = flags; }
  int TitleBarFlags() const { return title_bar_flags_; }
  const std::string& DialogBgColorToken() const { return bg_color_token_; }

 signals:
  // First thing in the destructor, before the delegate hears OnDestroyEvent.
  void Destroying(BaseDialog* dialog);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TitleBar* MakeTitleBar();
  void UpdateMoveArea();

  BaseDialogDelegate* delegate_;
  int style_;
  std::function<TitleBar*(QWidget*)> title_bar_factory_;
  QVBoxLayout* layout_ = nullptr;
  TitleBar* title_bar_ = nullptr;
  QWidget* main_widget_ = nullptr;
  QString title_;
  std::string bg_color_token_;
  int title_bar_flags_ = 0;
};
