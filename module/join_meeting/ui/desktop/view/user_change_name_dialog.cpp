/*
 * Runs the nickname dialog: it lays out the widgets, takes view model data through the Update
 * methods and SetInputData, and reports user actions as signals. Typed text is cut to the width
 * limit before it is announced. The earlier names sit in a separate top-level popup, created on
 * first use, whose open state is tracked in history_list_visible_. An application-wide event
 * filter closes that popup on presses elsewhere and works with OnArrowClicked so that one click on
 * the arrow toggles it once.
 */
#include "ui/desktop/view/user_change_name_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "base/log/log.h"
#include "ui/desktop/view/username_history_list_widget.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "widget_kit/check_box.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

namespace page = user_change_name_page;
using base::variant::Variant;

namespace {
constexpr int kDialogStyle = BaseDialog::kStyleClose;
constexpr uint32_t kTitleBarFlags = 0x10000000;
constexpr uint32_t kTitleBarThemeMask = 0x1;
constexpr int kLineEditFlags = QFLineEdit::kFlagClearButton | QFLineEdit::kFlagArrowDownButton;

const QString kArrowDownImage = QStringLiteral(":/images/combobox/arrow_down");
const QString kArrowUpImage = QStringLiteral(":/images/combobox/arrow_up_blue");

const QString kFocusedInputQss = QStringLiteral(
    "QWidget { border: 1px solid ov_color_text_septenary; border-radius: 6px;background: "
    "ov_color_background_senary; font-size: 12px;}");
// The border is 1px here as in the focused sheet, so a focus change recolours the frame without
// moving the text.
const QString kUnfocusedInputQss = QStringLiteral(
    "QWidget { border: 1px solid ov_color_outline_primary; border-radius: 6px;background: "
    "transparent; font-size: 12px;}QWidget:hover { border: 1px solid ov_color_text_septenary; "
    "border-radius: 6px;background: transparent; font-size: 12px;}");

QString Text(const Variant& map, const char* key) {
  return QString::fromStdString(map.GetString(key));
}
}  // namespace

UserChangeNameDialog::UserChangeNameDialog(BaseDialogDelegate* delegate, QWidget* parent)
    : CommonDialog(delegate, parent, "", kDialogStyle, "", {}, true) {
  BASE_LOG(base::log::kLevelDebug) << "UserChangeNameDialog " << static_cast<const void*>(this);
  SetupUi();
  // Has to follow SetupUi, which creates the button.
  connect(close_button_, &QPushButton::clicked, this, &UserChangeNameDialog::OnCancelBtnClicked);
  // Presses anywhere in the application may close the popup (see eventFilter).
  qApp->installEventFilter(this);
}

UserChangeNameDialog::~UserChangeNameDialog() {
  BASE_LOG(base::log::kLevelDebug) << "~UserChangeNameDialog " << static_cast<const void*>(this);
  // Children outlive this part of the dialog: their signals (a focus change while they go)
  // must not reach it.
  disconnect();
  // The popup's entry is null if it was never opened, hence the check in the loop.
  for (QObject* sender : std::initializer_list<QObject*>{input_edit_, close_button_, cancel_button_,
                                                        sure_button_, history_list_.data()}) {
    if (sender) QObject::disconnect(sender, nullptr, this, nullptr);
  }
  // The popup has no parent, so Qt would not delete it along with the dialog. The QPointer reads
  // null if it is already gone, and deleting null does nothing.
  delete history_list_.data();
}

void UserChangeNameDialog::SetupUi() {
  // Adds to the flags already set by the base class instead of replacing them.
  setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_TranslucentBackground);
  // Closing destroys the dialog, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  SetTitleBarThemeMask(kTitleBarThemeMask);
  SetDialogBgColorToken("ov_color_background_senary");
  SetFixedWndWidth(kWidth);
  SetFixedWndHeight(kHeight);
  SetTitleBarFlags(kTitleBarFlags);
  ShowTitleBar(false);

  QWidget* main = GetMainWidget();
  auto* layout = new QVBoxLayout(main);
  layout->setSpacing(0);
  layout->setContentsMargins(20, 20, 20, 20);

  auto* title_row = new QHBoxLayout();
  title_row->setContentsMargins(0, 0, 0, 0);
  title_label_ = new QFPlainLabel(QStringLiteral("join name"), main);
  title_label_->setFixedHeight(26);
  QssSetter(title_label_)
      .SetBGColor(QStringLiteral("transparent"))
      .SetColor(QStringLiteral("ov_color_text_primary"))
      .SetFontSize(16)
      .UseQss();
  title_row->addWidget(title_label_);
  // Takes up the free width and pushes what follows to the right edge.
  title_row->addStretch(1);
  close_button_ = new QFPushButton(main);
  close_button_->setFixedSize(16, 16);
  OVQtUiUtil::SetStyleSheet(
      close_button_,
      QStringLiteral("QPushButton{border:none;background:transparent;"
                     "image:url(:/images/sys_btn/close_button_new_normal3);}"
                     "QPushButton:hover{image:url(:/images/sys_btn/close_button_new_hover3);}"
                     "QPushButton:pressed{image:url(:/images/sys_btn/close_button_new_click3);}"));
  close_button_->setVisible(false);
  title_row->addWidget(close_button_);
  layout->addLayout(title_row);
  layout->addSpacing(20);

  input_edit_ = new QFLineEdit(kLineEditFlags, main);
  input_edit_->setObjectName(QStringLiteral("input_edit_"));
  // Stands in until UpdateUiData supplies the real hint; the title works the same way.
  input_edit_->SetPlaceHolderText(QStringLiteral("input name"));
  input_edit_->setFixedHeight(32);
  input_edit_->SetArrowDownBtnImage(kArrowDownImage, QSize(16, 16));
  // With no earlier names there is nothing to open; UpdateHistoryNames shows the arrow once some
  // arrive.
  input_edit_->SetArrowDownBtnVisible(false);
  input_edit_->SetClearBtnImages(QStringLiteral(":/images/common_edit/clear_button_normal"),
                                 QStringLiteral(":/images/common_edit/clear_button_hover"),
                                 QStringLiteral(":/images/common_edit/clear_button_press"),
                                 QSize(14, 14));
  OVQtUiUtil::SetAccessibleName(input_edit_->GetClearButton(), QStringLiteral("clear input hover"));
  OVQtUiUtil::SetAccessibleName(input_edit_->GetArrowDownButton(),
                                QStringLiteral("drop input normal"));
  connect(input_edit_, &QFLineEdit::ArrowDownBtnClicked, this, &UserChangeNameDialog::OnArrowClicked);
  connect(input_edit_, &QFLineEdit::InputChanged, this, &UserChangeNameDialog::OnInputChanged);
  connect(input_edit_, &QFLineEdit::FocusChanged, this, &UserChangeNameDialog::ApplyInputFocusStyle);
  // FocusChanged reports changes only, so the starting look is set by hand.
  ApplyInputFocusStyle(false);
  layout->addWidget(input_edit_);
  layout->addSpacing(8);

  custom_nickname_check_box_ = new CheckBox(QStringLiteral("use nickname join meeting"), main);
  custom_nickname_check_box_->UpdateQss(QStringLiteral(":/qss/waiting_room_custom_check_box"));
  layout->addWidget(custom_nickname_check_box_);
  // Keeps the button row at the bottom, also when the check box is hidden and leaves its space
  // free.
  layout->addStretch(0);

  auto* button_row = new QHBoxLayout();
  button_row->setSpacing(12);
  button_row->setContentsMargins(0, 0, 0, 0);
  button_row->addStretch(1);
  cancel_button_ = new QFPushButton(QFPushButton::kButtonTypeSecondary, main);
  // The primary look marks OK as the dialog's main answer.
  sure_button_ = new QFPushButton(QFPushButton::kButtonTypePrimary, main);
  sure_button_->setObjectName(QStringLiteral("sure_button"));
  for (QFPushButton* button : {cancel_button_, sure_button_}) {
    QssSetter(button).SetPadding(16, 0, 16, 0).UseQss();
    button->setFixedHeight(32);
    // Short captions still give buttons 88 wide; longer ones, set later by UpdateUiData, can widen
    // them.
    button->setMinimumWidth(88);
    button_row->addWidget(button);
  }
  connect(cancel_button_, &QPushButton::clicked, this, &UserChangeNameDialog::OnCancelBtnClicked);
  connect(sure_button_, &QPushButton::clicked, this, &UserChangeNameDialog::OnSureBtnClicked);
  layout->addLayout(button_row);
}

// Anything but a map is ignored and leaves the present texts as they are.
void UserChangeNameDialog::UpdateUiData(const Variant& ui) {
  if (!ui.IsMap()) return;
  input_edit_->SetPlaceHolderText(Text(ui, page::kKeyInputHintText));
  cancel_button_->setText(Text(ui, page::kKeyCancelBtn));
  sure_button_->setText(Text(ui, page::kKeySureBtn));
  // Only stored here; InitHistoryList passes it on when it creates the popup.
  history_title_ = Text(ui, page::kKeyHistoryText);
  title_label_->setText(Text(ui, page::kKeyTitleText));
  // The presence of the visibility key decides whether title and check state are read at all;
  // without it the box is hidden and keeps its last state.
  if (ui.HasKey(page::kKeyCustomNicknameSwitchVisiable)) {
    custom_nickname_check_box_->setVisible(ui.GetBool(page::kKeyCustomNicknameSwitchVisiable));
    custom_nickname_check_box_->SetText(Text(ui, page::kKeyCustomNicknameSwitchTitle), true);
    custom_nickname_check_box_->setChecked(ui.GetBool(page::kKeyCustomNicknameSwitch));
  } else {
    custom_nickname_check_box_->setVisible(false);
  }
}

// A value that is not a bool leaves the popup as it is.
void UserChangeNameDialog::UpdateHistoryListVisible(const Variant& visible) {
  if (visible.IsBool()) ShowHistoryList(visible.ToBool());
}

// The names are kept for the next ShowHistoryList(true), which fills the popup from them; a popup
// already open is not refilled here.
void UserChangeNameDialog::UpdateHistoryNames(const Variant& names) {
  history_names_ = names;
  input_edit_->SetArrowDownBtnVisible(!names.Empty());
}

void UserChangeNameDialog::SetInputData(const Variant& input) {
  if (!input.IsMap()) return;
  input_edit_->SetText(Text(input, page::kKeyInputHistoryName), false);
}

void UserChangeNameDialog::OnSureBtnClicked() {
  emit sureBtnClicked(input_edit_->GetText(), custom_nickname_check_box_->isChecked());
}

void UserChangeNameDialog::OnCancelBtnClicked() { emit cancelBtnClicked(); }

// Normally toggles the popup. If the press had found it open, the press itself may already have
// hidden it and reset history_list_visible_, and a plain toggle would open it again; the flag
// turns that click into a close. It is cleared after one use, so the next click toggles as usual.
void UserChangeNameDialog::OnArrowClicked() {
  const bool show = arrow_press_found_list_open_ ? false : !history_list_visible_;
  arrow_press_found_list_open_ = false;
  ShowHistoryList(show);
}

void UserChangeNameDialog::ApplyInputFocusStyle(bool focused) {
  OVQtUiUtil::SetStyleSheet(input_edit_, focused ? kFocusedInputQss : kUnfocusedInputQss);
}

// Walks the UTF-8 bytes one whole character at a time, so the cut never splits a character. With
// the limit of 36, 40 ASCII letters are cut to 36, and 20 characters of three bytes each are cut
// to 18, that is 54 bytes.
QString UserChangeNameDialog::LimitInputText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const qsizetype size = bytes.size();
  qsizetype pos = 0;
  int units = 0;
  while (pos < size && units < kMaxInputUnits) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80) {
      units += 1;
      pos += 1;
    } else {
      // The number of leading one bits in the first byte is the length of the sequence: 0xE4 is
      // 11100100, which gives 3 bytes.
      int length = 0;
      while (length < 8 && (lead & (0x80 >> length))) ++length;
      // Counts 2 whether the character takes two, three or four bytes.
      units += 2;
      pos += std::max(length, 1);
    }
  }
  // The walk reached the end, so nothing is cut and the caller can compare for equality.
  if (pos >= size) return text;
  return QString::fromUtf8(bytes.left(pos));
}

// The field is rewritten only when something was cut, so ordinary typing is not disturbed. A text
// already cut passes LimitInputText unchanged, so handling it a second time would not shorten it
// further.
void UserChangeNameDialog::OnInputChanged(const QString& text) {
  const QString kept = LimitInputText(text);
  if (kept != text) input_edit_->SetText(kept, false);
  // Reads the field again, so listeners get the text as kept and not |text| as typed.
  emit EditInputChanged(input_edit_->GetText());
}

// The one place that changes history_list_visible_, so flag, arrow image and popup are updated
// together. Hiding is harmless before the popup exists: only the flag and the image are set.
void UserChangeNameDialog::ShowHistoryList(bool show) {
  history_list_visible_ = show;
  input_edit_->SetArrowDownBtnImage(show ? kArrowUpImage : kArrowDownImage);
  if (show) {
    InitHistoryList(history_names_);
  } else if (history_list_) {
    history_list_->hide();
  }
}

// Creates the popup on the first call and reuses it afterwards; position and names are renewed on
// every call, width and label only at creation. A null |names| returns before anything is built.
void UserChangeNameDialog::InitHistoryList(const Variant& names) {
  if (names.IsNull()) return;
  if (!history_list_) {
    // Without a parent it is a window of its own and can reach beyond the dialog's edges; the
    // destructor has to delete it.
    history_list_ = new UsernameHistoryListWidget(nullptr);
    history_list_->setObjectName(QStringLiteral("history_list_"));
    history_list_->setFixedWidth(input_edit_->width());
    history_list_->SetLabelText(history_title_);
    history_list_->SetItemClickedCallback([this](int, QListWidgetItem* item) {
      // The name comes from the item's user data, not from its displayed text. The signal goes out
      // before the popup closes, while |item| is still being handled.
      emit HistoryListItemClicked(item->data(Qt::UserRole).toString());
      ShowHistoryList(false);
    });
    history_list_->ApplyStyleSheet(
        QStringLiteral("#%1{background-color:ov_color_background_senary;border: 1px solid "
                       "ov_color_outline_secondary;border-radius:4px;}")
            .arg(history_list_->objectName()));
    // When the popup hides by itself, this brings the flag and the arrow image back in line.
    connect(history_list_.data(), &UsernameHistoryListWidget::hideSelf, this,
            [this] { ShowHistoryList(false); });
    // The newest filter runs first: this one sees the arrow's press before the popup hides.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
  }
  input_edit_->SetArrowDownBtnVisible(!names.Empty());
  // Worked out at each opening, so the popup follows a dialog that was moved. With the input's top
  // left at (100, 200) and its height of 32, the bottom left is (100, 231) and the popup goes to
  // (100, 235).
  history_list_->move(input_edit_->mapToGlobal(input_edit_->rect().bottomLeft()) + QPoint(0, 4));
  history_list_->SetHistoryData(names, kHistoryMaxHeight);
  history_list_->show();
}

// Sees the events of the whole application, so the cheap type test comes first; it also makes the
// cast to QMouseEvent valid. The handler consumes nothing itself: every event goes on to the base
// class, and a press that closes the popup still reaches its target.
bool UserChangeNameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && history_list_ && watched != history_list_) {
    // Global coordinates are needed because |watched| can be any object, while the arrow and the
    // popup are compared on screen.
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    QAbstractButton* arrow = input_edit_->GetArrowDownButton();
    const bool on_arrow =
        arrow && arrow->isVisible() && QRect(arrow->mapToGlobal(QPoint(0, 0)), arrow->size()).contains(global);
    if (on_arrow) {
      // A press on the arrow does not close the popup here; it only notes the state for
      // OnArrowClicked, which runs on the click that follows.
      arrow_press_found_list_open_ = history_list_->isVisible();
    } else if (!history_list_->geometry().contains(global) && history_list_visible_) {
      // Reached for a press outside both the arrow and the popup while the list counts as open;
      // presses inside the popup are left to it.
      ShowHistoryList(false);
    }
  }
  return CommonDialog::eventFilter(watched, event);
}

}  // namespace join_meeting
