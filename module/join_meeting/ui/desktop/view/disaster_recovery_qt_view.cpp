/*
 * Shows a waiting dialog with a wording line, the meeting's theme and start time, audio, video and
 * test buttons, and a leave label. SetupUI builds the widgets once per dialog, OnActivate connects
 * most of their clicks, and the bound properties then fill them with records. User input is not
 * acted on here: it goes to the view model as an action, and results come back as new records. The
 * width measured for the wording also limits the theme text, so text, widths and elision depend on
 * each other and are updated in a fixed order.
 */
#include "ui/desktop/view/disaster_recovery_qt_view.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "ui/desktop/view/join_meeting_qt_view.h"
#include "ui/desktop/view/waiting_room_view_point_label.h"
#include "viewmodel/disaster_recovery_view_model_ids.h"
#include "widget_kit/base_dialog.h"
#include "widget_kit/popup_menu_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_tool_button.h"
#include "widget_kit/qf_widget.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/title_bar.h"

// Prefixes messages with the view's address, so it can be used only inside member functions.
#define DRV_LOG(level) \
  BASE_LOG(level) << static_cast<const void*>(this) << " [disaster_recovery_view]"

namespace join_meeting {

using namespace disaster_recovery;  // NOLINT(build/namespaces)
using base::variant::Variant;

namespace {

constexpr int kLevelFail = base::log::kLevelError;
constexpr int kLevelRoutine = base::log::kLevelDebug;

// The dialog's kit style (close and minimize, no shadow) and title-bar flags.
constexpr int kDialogStyle = 3;
constexpr int kTitleBarFlags = 4;
// Rounds the background's bottom corners. The title bar rounds the top ones with its own literal
// 8, so both have to change together to keep matching.
constexpr int kBackgroundCornerRadius = 8;
// Taken off the wording width, along with the title column, to find the room for the theme text.
constexpr int kThemeContentGap = 34;

QString Image(const char* name) {
  return QStringLiteral(":/images/join_meeting/waitting_room/") + QLatin1String(name);
}

QString Text(const Variant& record, const char* key) {
  return QString::fromStdString(record.GetString(key));
}

// Measures the text as a single line in the widget's current font. A style sheet font takes effect
// when the widget is polished, so callers run ensurePolished first.
int Advance(const QWidget* widget, const QString& text) {
  return QFontMetrics(widget->font()).horizontalAdvance(text);
}

void StyleRowLabel(QFLabel* label) {
  QssSetter setter(label);
  setter.ResetQss();
  setter.SetColor(QStringLiteral("#FFFFFF")).SetFontSize(16).SetLineHeight(24).UseQss();
}

}  // namespace

DisasterRecoveryQTView::DisasterRecoveryQTView() { DRV_LOG(kLevelRoutine) << "alloc"; }

// OnDeactivate clears main_dialog_, so a pointer still set here means that the view is going away
// without having been deactivated; this is only logged.
DisasterRecoveryQTView::~DisasterRecoveryQTView() {
  DRV_LOG(kLevelRoutine) << "release";
  if (main_dialog_) DRV_LOG(kLevelFail) << "main_dialog_ is not nullptr.";
}

// Sends an action without parameters. With no view model bound, the action is dropped silently.
void DisasterRecoveryQTView::Send(int32_t action) {
  if (auto* vm = view_model()) vm->Handle(action, nullptr);
}

// Ties one property to one member function. The callback carries a weak pointer to the view next
// to the raw one; weak_from_this yields a usable pointer only if a shared_ptr already owns the
// view.
void DisasterRecoveryQTView::Bind(int32_t prop_id,
                                  void (DisasterRecoveryQTView::*handler)(const Variant&)) {
  BindProp(prop_id, JoinMeetingQTView::MakeGuardedPropCallback(
                        weak_from_this(), [this, handler](const Variant& value) {
                          (this->*handler)(value);
                        }));
}

// ---- View life cycle ----

void DisasterRecoveryQTView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  // Without a view model nothing is bound. The handlers below test their widgets for null, so a
  // record that arrives while no dialog exists touches no widget.
  if (!view_model) return;
  Bind(kPropTitles, &DisasterRecoveryQTView::OnUpdateTitles);
  Bind(kPropAudioVideo, &DisasterRecoveryQTView::OnCheckState);
  Bind(kPropContents, &DisasterRecoveryQTView::OnUpdateContents);
  Bind(kPropWording, &DisasterRecoveryQTView::OnContentWaitingWordingInfo);
  Bind(kPropAudioSubMenu, &DisasterRecoveryQTView::OnShowAudioSubMenu);
}

QWidget* DisasterRecoveryQTView::BuildFrame(QWidget*, Variant*) {
  BASE_LOG(kLevelRoutine) << static_cast<const void*>(this) << " BuildFrame";
  // Repeated calls return the same dialog. Once OnDeactivate has cleared the pointer, the next
  // call builds a new one.
  if (!main_dialog_) SetupUI();
  return main_dialog_.data();
}

// Connects the clicks of widgets that SetupUI has created, so the frame has to be built first;
// missing widgets are skipped. The Qt connections name this view as context and end when it is
// destroyed.
void DisasterRecoveryQTView::OnActivate() {
  DRV_LOG(kLevelRoutine) << "OnActivate";
  if (video_button_) {
    QObject::connect(video_button_, &QAbstractButton::clicked, this,
                     [this] { Send(kActionCheckOpenCamera); });
  }
  if (audio_button_) {
    QObject::connect(audio_button_, &QAbstractButton::clicked, this,
                     [this] { Send(kActionCheckConnectAudio); });
  }
  if (test_button_) {
    QObject::connect(test_button_, &QAbstractButton::clicked, this,
                     [this] { Send(kActionTestAudioAndMic); });
  }
  if (leave_label_) {
    // The label may outlive the view (its dialog is deleted later).
    std::weak_ptr<AppBaseView> weak = weak_from_this();
    // This callback is no Qt connection and has no context object to end it, hence the weak
    // pointer. Locking it also keeps the view alive while the action is handled.
    leave_label_->RegisterClickCallback([weak] {
      if (auto self = weak.lock()) {
        if (auto* vm = self->view_model()) vm->Handle(kActionLeaveMeeting, nullptr);
      }
    });
  }
}

void DisasterRecoveryQTView::OnDeactivate() {
  DRV_LOG(kLevelRoutine) << "OnDeactivate";
  // Stopped first, so that no further tick changes the wording while the view is being taken down.
  StopWordingTimer();
  if (view_model()) UnbindAllProps();
  // The pointer only: the base's dispose hides the dialog and deletes it later.
  main_dialog_.clear();
}

void DisasterRecoveryQTView::OnDispose() { AppBaseView::OnDispose(); }

// Sizes the panels before the dialog appears. Activation and focus come after show, because only a
// visible window can be activated.
void DisasterRecoveryQTView::Show() {
  AdjustPanels();
  if (!main_dialog_) return;
  main_dialog_->show();
  main_dialog_->activateWindow();
  main_dialog_->setFocus();
}

void DisasterRecoveryQTView::Hide() {
  if (main_dialog_) main_dialog_->hide();
}

bool DisasterRecoveryQTView::OnCloseEvent(BaseDialog*) {
  // The page closes only through the view model (after its dismiss alert).
  Send(kActionClose);
  return false;
}

// ---- Building ----

void DisasterRecoveryQTView::SetupUI() {
  if (main_dialog_) return;
  auto* dialog = new BaseDialog(this, nullptr, "disaster_recovery", kDialogStyle, "", {}, true);
  main_dialog_ = dialog;
  // SetupBackground computes the picture's size from the same two constants, so the dialog must
  // not be resizable.
  dialog->SetFixedWndSize(kWidth, kHeight);
  dialog->SetupTitleBarBGThemeMask();
  dialog->SetTitleBarFlags(kTitleBarFlags);
  dialog->CenterToCurrentScreen();
  dialog->SetTitleColor(QStringLiteral("white"), QStringLiteral("white"));

  // Stays 0 if the dialog has no title bar; the background then takes the full height.
  int title_bar_height = 0;
  if (TitleBar* bar = dialog->GetTitleBar()) {
    title_bar_height = bar->height();
    QssSetter(bar)
        .SetObjectName(bar->objectName())
        .SetBGColor(QStringLiteral("#FF29375B"))
        .SetBorderRadius(8, 8, 0, 0)
        .UseQss();
    if (QPushButton* close = bar->GetCloseButton()) {
      QssSetter(close)
          .SetObjectName(close->objectName())
          .ForHover()
          .SetBGColor(QStringLiteral("#0FFFFFFF"))
          .ForPress()
          .SetBGColor(QStringLiteral("#1AFFFFFF"))
          .UseQss();
    }
  }

  // Must be set before SetupBackground, which returns without doing anything while it is null.
  main_widget_ = dialog->GetMainWidget();
  // The background belongs to no layout. It is created before the content and lowered, so the
  // content is drawn over it.
  SetupBackground(title_bar_height);

  // main widget > content widget ("main_layout") > "dialog_info" > "dialog_center_panel"
  auto* main_box = new QVBoxLayout(main_widget_);
  main_box->setContentsMargins(0, 0, 0, 0);
  main_box->setSpacing(0);
  content_widget_ = new QWidget(main_widget_);
  main_box->addWidget(content_widget_);

  main_layout_ = new QHBoxLayout(content_widget_);
  main_layout_->setObjectName(QStringLiteral("main_layout"));
  main_layout_->setContentsMargins(0, 0, 0, 0);
  main_layout_->setSpacing(0);
  dialog_info_ = new QWidget(content_widget_);
  dialog_info_->setObjectName(QStringLiteral("dialog_info"));
  // Equal stretches on both sides centre the information block horizontally.
  main_layout_->addStretch();
  main_layout_->addWidget(dialog_info_);
  main_layout_->addStretch();

  auto* info_box = new QVBoxLayout(dialog_info_);
  // The bottom margin of 32 shifts the vertically centred panel up by half of it, 16.
  info_box->setContentsMargins(0, 0, 0, 32);
  info_box->setSpacing(0);
  center_panel_ = new QWidget(dialog_info_);
  center_panel_->setObjectName(QStringLiteral("dialog_center_panel"));
  info_box->addStretch();
  info_box->addWidget(center_panel_, 0, Qt::AlignHCenter);
  info_box->addStretch();

  auto* center_box = new QVBoxLayout(center_panel_);
  center_box->setContentsMargins(0, 0, 0, 0);
  center_box->setSpacing(0);
  title_panel_ = new QWidget(center_panel_);
  title_panel_->setObjectName(QStringLiteral("title_panel"));
  info_panel_ = new QWidget(center_panel_);
  info_panel_->setObjectName(QStringLiteral("info_panel"));
  buttons_panel_ = new QWidget(center_panel_);
  buttons_panel_->setObjectName(QStringLiteral("buttons_panel"));
  center_box->addWidget(title_panel_);
  center_box->addSpacing(32);
  center_box->addWidget(info_panel_);
  center_box->addSpacing(86);
  center_box->addWidget(buttons_panel_);
  center_box->addStretch();

  // The waiting wording.
  auto* title_box = new QHBoxLayout(title_panel_);
  title_box->setContentsMargins(0, 0, 0, 0);
  title_box->setSpacing(0);
  waiting_wording_label_ = new QFLabel(title_panel_);
  waiting_wording_label_->setWordWrap(false);
  QssSetter(waiting_wording_label_)
      .SetObjectName(QStringLiteral("ContentWaitingWording"))
      .SetBackground(QStringLiteral("transparent"))
      .SetColor(QStringLiteral("white"))
      .SetNoneBorder()
      .SetFontSize(28)
      .SetLineHeight(39)
      .UseQss();
  // Starts from the member's current value; UpdateWaitingWordingWidth replaces it once a wording
  // record arrives.
  waiting_wording_label_->setFixedWidth(wording_width_);
  title_box->addWidget(waiting_wording_label_);
  title_box->addStretch();

  // The information rows.
  auto* rows_box = new QVBoxLayout(info_panel_);
  rows_box->setContentsMargins(2, 0, 0, 0);
  rows_box->setSpacing(12);

  theme_row_ = new QWidget(info_panel_);
  auto* theme_box = new QHBoxLayout(theme_row_);
  theme_box->setContentsMargins(0, 0, 0, 0);
  theme_box->setSpacing(0);
  // The point and the title share a cell of their own that is aligned to the top, so they stay
  // beside the first line when the theme text takes two.
  auto* theme_title_cell = new QWidget(theme_row_);
  auto* theme_cell_box = new QHBoxLayout(theme_title_cell);
  theme_cell_box->setContentsMargins(0, 0, 0, 0);
  theme_cell_box->setSpacing(0);
  theme_point_label_ = CreateWaitingRoomViewPointLabel(theme_title_cell);
  theme_title_label_ = new QFLabel(theme_title_cell);
  theme_cell_box->addWidget(theme_point_label_, 0, Qt::AlignVCenter);
  theme_cell_box->addSpacing(5);
  theme_cell_box->addWidget(theme_title_label_, 0, Qt::AlignTop);
  theme_content_label_ = new QFLabel(theme_row_);
  theme_box->addWidget(theme_title_cell, 0, Qt::AlignTop);
  theme_box->addSpacing(16);
  theme_box->addWidget(theme_content_label_, 0, Qt::AlignTop);
  theme_box->addStretch();

  start_time_row_ = new QWidget(info_panel_);
  auto* start_box = new QHBoxLayout(start_time_row_);
  start_box->setContentsMargins(0, 0, 0, 0);
  start_box->setSpacing(0);
  start_time_point_label_ = CreateWaitingRoomViewPointLabel(start_time_row_);
  start_time_title_label_ = new QFLabel(start_time_row_);
  start_time_content_label_ = new QFLabel(start_time_row_);
  start_box->addWidget(start_time_point_label_);
  start_box->addSpacing(5);
  start_box->addWidget(start_time_title_label_);
  start_box->addSpacing(16);
  start_box->addWidget(start_time_content_label_);
  start_box->addStretch();

  rows_box->addWidget(theme_row_);
  rows_box->addWidget(start_time_row_);

  // Gives the four labels their common look first; the calls after the loop then set what differs.
  for (QFLabel* label : {theme_title_label_, theme_content_label_, start_time_title_label_,
                         start_time_content_label_}) {
    StyleRowLabel(label);
  }
  theme_title_label_->setFixedHeight(24);
  theme_title_label_->SetTextContentVerticalOffset(-3);
  // The theme may wrap and grow in height, while the start time below stays a single line, at most
  // 268 wide and 24 high.
  theme_content_label_->setWordWrap(true);
  theme_content_label_->SetAutoAdjustHeight(true);
  theme_content_label_->SetTextAlignment(Qt::AlignLeft);
  start_time_title_label_->setFixedHeight(24);
  start_time_title_label_->setTextFormat(Qt::PlainText);
  start_time_title_label_->SetTextContentVerticalOffset(-3);
  start_time_content_label_->setMaximumWidth(268);
  start_time_content_label_->setFixedHeight(24);
  start_time_content_label_->setTextFormat(Qt::PlainText);
  start_time_content_label_->SetTextContentVerticalOffset(-3);

  // The tool buttons, audio first.
  auto* buttons_box = new QHBoxLayout(buttons_panel_);
  buttons_box->setContentsMargins(0, 0, 0, 0);
  buttons_box->setSpacing(16);
  // CreateToolButton uses buttons_panel_ as the parent, so the panel has to exist by now.
  audio_button_ = CreateToolButton("AudioBtnTextLabel");
  video_button_ = CreateToolButton("VideoBtnTextLabel");
  test_button_ = CreateToolButton("TestBtnTextLabel");
  // A long audio text is cut at the right; with the new audio button, OnCheckState offers the full
  // text as a tooltip.
  audio_button_->SetButtonTextElideMode(Qt::ElideRight);
  // The test icon never changes, so it is set here. The audio and video icons depend on state and
  // come with OnCheckState.
  test_button_->SetButtonStateRes(Image("waiting_room_check_device"));
  buttons_box->addStretch();
  buttons_box->addWidget(audio_button_);
  buttons_box->addWidget(video_button_);
  buttons_box->addWidget(test_button_);
  buttons_box->addStretch();

  // The drop-up on the audio button.
  audio_sub_button_ = new PopupMenuButton(audio_button_);
  audio_sub_button_->setIcon(
      QIcon(OVQtUiUtil::GetHdpiImage(audio_button_, Image("waiting_room_btn_drop_up"))));
  audio_sub_button_->setCursor(Qt::PointingHandCursor);
  audio_sub_button_->setIconSize(QSize(16, 16));
  audio_sub_button_->setFixedSize(16, 16);
  // Placed by hand, as a child of the audio button outside its layout: it covers 40 to 56 across
  // and 32 to 48 down within the button's 64 by 71.
  audio_sub_button_->move(40, 32);
  // Stays hidden until a state record for the new audio button asks for it.
  audio_sub_button_->hide();
  audio_sub_button_->GetMenuController()->SetPopupMode(CommonMenuController::kPopupAbove);
  audio_sub_button_->GetMenuController()->SetMenuAlignment(CommonMenuController::kAlignLeft);
  OVQtUiUtil::SetStyleSheet(audio_sub_button_,
                            QStringLiteral("background-color: transparent; border: none"));
  // The click only sends the request. The menu opens when kPropAudioSubMenu delivers a record to
  // OnShowAudioSubMenu.
  audio_sub_button_->RegisterClickCallback(this, [this] { Send(kActionShowAudioSubBtnMenu); });
  // A QPointer turns null when the button is deleted, so a late visibility callback finds null
  // instead of a dangling pointer.
  QPointer<PopupMenuButton> sub_button = audio_sub_button_;
  audio_sub_button_->SetMenuVisibleCallback([sub_button](bool visible) {
    if (!sub_button) return;
    const QString icon = Image(visible ? "waiting_room_btn_drop_down" : "waiting_room_btn_drop_up");
    sub_button->setIcon(QIcon(OVQtUiUtil::GetHdpiImage(sub_button, icon)));
  });
  // The item's id can be ignored, because OnShowAudioSubMenu puts a single item into the menu.
  QObject::connect(audio_sub_button_, &PopupMenuButton::MenuItemClicked, this,
                   [this](int) { Send(kActionDisconnectAudio); });

  // Leave, outside the layouts, near the bottom edge.
  leave_widget_ = new QFWidget(dialog_info_);
  leave_widget_->setFixedSize(100, 20);
  auto* leave_box = new QHBoxLayout(leave_widget_);
  leave_box->setContentsMargins(0, 0, 0, 0);
  leave_box->setSpacing(0);
  leave_label_ = new QFLabel(leave_widget_);
  leave_label_->setFixedSize(100, 20);
  leave_label_->SetTextAlignment(Qt::AlignCenter);
  leave_label_->setAlignment(Qt::AlignCenter);
  leave_label_->setCursor(Qt::PointingHandCursor);
  QssSetter(leave_label_)
      .SetObjectName(QStringLiteral("LeaveBtn"))
      .SetBackground(QStringLiteral("transparent"))
      .SetColor(QStringLiteral("#FF3C33"))
      .SetNoneBorder()
      .SetFontSize(14)
      .UseQss();
  leave_box->addWidget(leave_label_);
  leave_widget_->SetAnchor(Qt::AlignBottom | Qt::AlignVCenter, QMargins(0, 0, 0, 50), false);
}

// Makes a button with the icon above its text: an icon of 48 and a spacing of 6 leave 17 of the
// height of 71 for the text of size 12.
QFToolButton* DisasterRecoveryQTView::CreateToolButton(const char* text_label_name) {
  auto* button = new QFToolButton(buttons_panel_);
  button->setFixedSize(64, 71);
  button->SetIconSize(QSize(48, 48));
  button->SetIconTextSpacing(6);
  QssSetter(button->GetTextLable())
      .SetObjectName(QString::fromLatin1(text_label_name))
      .SetNoneBorder()
      .SetBackground(QStringLiteral("transparent"))
      .SetColor(QStringLiteral("#FFFFFF"))
      .SetFontSize(12)
      .UseQss();
  return button;
}

void DisasterRecoveryQTView::SetupBackground(int title_bar_height) {
  if (!main_widget_ || !main_dialog_) return;
  // The picture fills the area below the title bar, so its height is the dialog's minus the bar's.
  // The pixmap is scaled to this size.
  const int w = kWidth;
  const int h = kHeight - title_bar_height;
  background_label_ = new QFPlainLabel(QString(), main_widget_);
  background_label_->setObjectName(QStringLiteral("disaster_bg_image"));
  background_label_->setFixedSize(w, h);
  background_label_->setScaledContents(true);
  background_label_->setPixmap(
      OVQtUiUtil::GetHdpiImage(main_dialog_, QStringLiteral(":/images/warmup/warmup_bg")));
  background_label_->lower();

  // Square top corners meet the title bar; the bottom ones follow the dialog's rounding.
  const int r = kBackgroundCornerRadius;
  QBitmap mask(w, h);
  // In a widget mask, color1 pixels are shown and color0 pixels are cut away, so the mask starts
  // out fully hidden and the path then opens the visible area.
  mask.fill(Qt::color0);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::color1);
  painter.setPen(Qt::NoPen);
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(w, 0);
  path.lineTo(w, h - r);
  // Angles count from three o'clock and negative sweeps run clockwise. With r = 8 this arc goes
  // from (w, h - 8) to (w - 8, h), and the one below from (8, h) to (0, h - 8).
  path.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
  path.lineTo(r, h);
  path.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), -90, -90);
  path.closeSubpath();
  painter.drawPath(path);
  // Painting has to be finished before the bitmap is used as a mask.
  painter.end();
  background_label_->setMask(mask);
}

// SetupUI creates the three panels together, so one missing panel means that there is nothing to
// size yet.
void DisasterRecoveryQTView::AdjustPanels() {
  if (!title_panel_ || !info_panel_ || !buttons_panel_) return;
  title_panel_->adjustSize();
  info_panel_->adjustSize();
  buttons_panel_->adjustSize();
}

// ---- Widths ----

void DisasterRecoveryQTView::UpdateWaitingWordingWidth(bool measure) {
  // With measure set, the width follows the label's current text, dots included, but stays within
  // the two limits; otherwise it falls back to the minimum. The result is kept in wording_width_,
  // which UpdateThemeContent reads.
  if (waiting_wording_label_ && measure) {
    waiting_wording_label_->ensurePolished();
    const int advance = Advance(waiting_wording_label_, waiting_wording_label_->text());
    wording_width_ = std::clamp(advance, kWordingMinWidth, kWordingMaxWidth);
  } else {
    wording_width_ = kWordingMinWidth;
  }
  if (waiting_wording_label_) waiting_wording_label_->setFixedWidth(wording_width_);
}

// Gives both row titles the width of the wider one, so that the contents start in the same column:
// titles of 70 and 96 both become 96. A hidden title does not count for the maximum but still
// receives the width.
void DisasterRecoveryQTView::UpdateTitleColumnWidth() {
  int width = 0;
  for (QFLabel* label : {theme_title_label_, start_time_title_label_}) {
    if (!label || label->isHidden()) continue;
    label->ensurePolished();
    width = std::max(width, Advance(label, label->text()));
  }
  for (QFLabel* label : {theme_title_label_, start_time_title_label_}) {
    if (label) label->setFixedWidth(width);
  }
}

// Fits the theme text into what the wording width leaves beside the title column, on at most two
// lines. It uses both widths as they stand at the call, so it has to run after they have been
// updated.
void DisasterRecoveryQTView::UpdateThemeContent() {
  if (meeting_theme_.isEmpty() || !theme_content_label_ || theme_content_label_->isHidden()) {
    return;
  }
  int title_width = 0;
  if (theme_title_label_) {
    theme_title_label_->adjustSize();
    title_width = theme_title_label_->width();
  }
  // Example: a wording width of 420 and a title of 96 leave 420 - 96 - 34 = 290.
  const int available = wording_width_ - title_width - kThemeContentGap;
  theme_content_label_->ensurePolished();
  // Rounded up and widened by 2, so that a fractional advance does not make the label too narrow
  // for its own text.
  const int text_width = static_cast<int>(std::ceil(
                             QFontMetricsF(theme_content_label_->font()).horizontalAdvance(
                                 meeting_theme_))) +
                         2;
  // The tooltip appears only when two lines cannot hold the text. With 290 available, a width of
  // 403 gets none and a width of 602, above 580, gets the full theme; the factor 2 has to match
  // the line count given to SetElideText.
  theme_content_label_->SetMultiLineToolTip(text_width > 2 * available ? meeting_theme_
                                                                       : QString());
  // A short text keeps its own width, so 102 gives 106; a long one is capped, so 403 with 290
  // available gives 294.
  theme_content_label_->setFixedWidth(std::min(text_width, available) + 4);
  theme_content_label_->SetElideText(meeting_theme_, 2);
}

// ---- Records ----

void DisasterRecoveryQTView::OnUpdateTitles(const Variant& record) {
  // Any record that is not a map, null included, leaves the texts as they are.
  if (!record.IsMap()) return;
  if (start_time_title_label_) start_time_title_label_->setText(Text(record, kKeyTitleStartTime));
  if (theme_title_label_) theme_title_label_->setText(Text(record, kKeyTitleTheme));
  if (audio_button_) audio_button_->SetButtonText(Text(record, kKeyTitleConnectAudio));
  if (video_button_) video_button_->SetButtonText(Text(record, kKeyTitleOpenVideo));
  if (test_button_) test_button_->SetButtonText(Text(record, kKeyTitleButtonTest));
  if (leave_label_) leave_label_->setText(Text(record, kKeyTitleButtonLeaveMeeting));
  if (main_dialog_) {
    const QString title = Text(record, kKeyWndTitle);
    // Sets the title known to the window system; the next call sets the one drawn in the dialog's
    // title bar.
    main_dialog_->setWindowTitle(title);
    main_dialog_->SetTitle(title);
  }
  // The column width comes first, because UpdateThemeContent subtracts it from the room for the
  // theme.
  UpdateTitleColumnWidth();
  UpdateThemeContent();
}

// Applies the button states. A camera or audio key that is absent leaves that icon unchanged. With
// the new audio button switched on, the audio icon set first is replaced according to the status,
// and the record also supplies texts, tooltip and the drop-up's visibility.
void DisasterRecoveryQTView::OnCheckState(const Variant& record) {
  if (record.IsNull()) {
    DRV_LOG(kLevelRoutine) << "error prop";
    return;
  }
  if (video_button_ && record.HasKey(kKeyCheckStateOpenCamera)) {
    video_button_->SetButtonStateRes(Image(record.GetBool(kKeyCheckStateOpenCamera)
                                               ? "waiting_room_join_video_on"
                                               : "waiting_room_join_video_off"));
  }
  if (audio_button_ && record.HasKey(kKeyCheckStateConnectAudio)) {
    audio_button_->SetButtonStateRes(Image(record.GetBool(kKeyCheckStateConnectAudio)
                                               ? "waiting_room_join_audio_on"
                                               : "waiting_room_join_audio_off"));
  }
  // The old audio button takes its texts from the titles record alone.
  if (!record.GetBool(kKeyAudioBtnNewUiSwitch, false)) return;

  const auto status = static_cast<AudioButtonStatus>(record.GetInt32(kKeyAudioButtonStatus));
  // Every status other than kNotConnected and kMicOn, unknown numbers included, ends in the
  // mic-off picture.
  const char* audio_image = status == AudioButtonStatus::kNotConnected ? "waiting_room_join_audio_on"
                            : status == AudioButtonStatus::kMicOn      ? "waiting_room_mic_icon_on"
                                                                       : "waiting_room_mic_icon_off";
  if (audio_button_) audio_button_->SetButtonStateRes(Image(audio_image));
  if (video_button_) video_button_->SetButtonText(Text(record, kKeyTitleOpenVideo));
  if (audio_button_) {
    const QString text = Text(record, kKeyTitleConnectAudio);
    audio_button_->SetButtonText(text);
    // Polished first so that the measurement below uses the styled font.
    audio_button_->GetTextLable()->ensurePolished();
    // Repeats the cut at the button's width just to learn whether the text fits: the tooltip gets
    // the full text if it was shortened and is cleared if not.
    const QString elided = QFontMetrics(audio_button_->GetTextLable()->font())
                               .elidedText(text, Qt::ElideRight, audio_button_->width());
    audio_button_->setToolTip(elided == text ? QString() : text);
  }
  if (audio_sub_button_) {
    audio_sub_button_->setVisible(record.GetBool(kKeyAudioSubBtnVisible, false));
  }
}

void DisasterRecoveryQTView::OnUpdateContents(const Variant& record) {
  if (!record.IsMap()) return;
  if (start_time_content_label_) {
    start_time_content_label_->setText(Text(record, kKeyContentStartTime));
  }
  // Kept as a member, uncut, because OnUpdateTitles has to fit the theme again when the title
  // column changes its width.
  meeting_theme_ = Text(record, kKeyContentTheme);
  UpdateThemeContent();
}

// Shows, cuts and measures the wording, then restarts its dots. Missing flags read as Chinese and
// as not visible, so a record without the visibility key hides the line.
void DisasterRecoveryQTView::OnContentWaitingWordingInfo(const Variant& record) {
  if (record.IsNull()) return;
  const bool zh_cn = record.GetBool(kKeyIsZhCn, true);
  QString text = Text(record, kKeyContentWaitingWording);
  const bool visible = record.GetBool(kKeyVisibleOfWaitingWording, false);

  is_zh_cn_ = zh_cn;
  // The Chinese wording stays on one line and is limited in length instead; other languages may
  // wrap and are not cut.
  if (waiting_wording_label_) waiting_wording_label_->setWordWrap(!zh_cn);
  // The length counts UTF-16 units, so a character outside the basic plane counts as two.
  if (zh_cn && text.size() > kZhCnWordingMaxLength) {
    // Never between the halves of a surrogate pair.
    int cut = kZhCnWordingMaxLength;
    // Were the limit 10 and a pair at indexes 9 and 10, the cut would move to 9 and the whole
    // character would be dropped.
    if (text.at(cut - 1).isHighSurrogate()) --cut;
    text = text.left(cut);
  }
  // Stored without dots; each tick builds the label's text from this base.
  waiting_wording_ = text;
  if (waiting_wording_label_) {
    waiting_wording_label_->setText(text);
    waiting_wording_label_->setVisible(visible);
  }
  // Runs after the text is set, because it measures the label's own text.
  UpdateWaitingWordingWidth(visible);

  // Stops the old timer in any case, so at most one runs. A hidden or empty wording is left
  // without a timer.
  StopWordingTimer();
  if (visible && !text.isEmpty()) {
    dots_count_ = 0;
    wording_timer_ = new QTimer(this);
    QObject::connect(wording_timer_, &QTimer::timeout, this,
                     [this] { OnWaitingWordingTimeout(); });
    wording_timer_->start(kDotsIntervalMs);
  }
}

void DisasterRecoveryQTView::OnWaitingWordingTimeout() {
  if (!wording_timer_ || !waiting_wording_label_ || waiting_wording_.isEmpty()) return;
  // Runs through 1, 2, 3, 0: "Wait" becomes "Wait ." up to "Wait ..." and then "Wait " again,
  // before the cycle repeats.
  dots_count_ = (dots_count_ + 1) % 4;
  waiting_wording_label_->setText(waiting_wording_ + QLatin1Char(' ') +
                                  QString(dots_count_, QLatin1Char('.')));
  // The dots change the text's width, so the label is measured again at each tick.
  UpdateWaitingWordingWidth(true);
}

// May be called with no timer running. deleteLater leaves the deletion to the event loop, and
// clearing the pointer at once lets the null checks treat the timer as gone.
void DisasterRecoveryQTView::StopWordingTimer() {
  if (!wording_timer_) return;
  wording_timer_->stop();
  wording_timer_->deleteLater();
  wording_timer_.clear();
}

void DisasterRecoveryQTView::OnShowAudioSubMenu(const Variant& record) {
  if (!audio_sub_button_) return;
  CommonMenuController* menu = audio_sub_button_->GetMenuController();
  // Emptied first, since otherwise each record would add another item to the menu.
  menu->ClearMenu();
  menu->AddMenuItem(Text(record, kKeyItemTitle), QString(), kAudioSubMenuItemId,
                    framework::GetEmptyVariant());
  // Shown last, when the menu already holds its item.
  audio_sub_button_->ShowMenu();
}

}  // namespace join_meeting
