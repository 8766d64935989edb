/*
 * Builds the join dialog and turns the user's input into signals; it does not carry out the join
 * itself. Construction lays out the widgets and then connects them, after which callers push in
 * texts, history items, the joining state and nickname settings. The history popup is created
 * afresh for each opening: the arrow button asks for it by signal, InitHistoryList builds it and
 * CloseHistoryList discards it. A chosen item's code is kept in history_meeting_code_, apart from
 * the text on display, until the field is edited. GetMeetingCode picks between the two when the
 * join button fires.
 */
#include "ui/desktop/view/join_meeting_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "base/log/log.h"
#include "orvane_common/utils/schedule.h"
#include "orvane_common/utils/string_utils.h"
#include "ui/desktop/view/qf_history_list_widget.h"
#include "widget_kit/check_box.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_nickname_validator.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/string_translator.h"
#include "widget_kit/title_bar.h"

namespace join_meeting {

using base::variant::Variant;

namespace {

constexpr int kDialogStyle =
    BaseDialog::kStyleClose | BaseDialog::kStyleMinimize | BaseDialog::kStyleShadow;  // 7
constexpr int kCodeEditFlags = QFLineEdit::kFlagClearButton | QFLineEdit::kFlagArrowDownButton;
constexpr int kNicknameEditFlags = QFLineEdit::kFlagClearButton;
constexpr char kTitleQss[] = "color:ov_color_text_primary;";
// %1 takes the popup's object name, so the rule matches that widget alone and not its children.
// The ov_color names are tokens that Qt's own style sheet parser does not know, so the string goes
// through ApplyStyleSheet.
constexpr char kPopupQss[] =
    "#%1 {background-color: ov_color_background_quaternary;\n"
    " border: 1px solid ov_color_text_disabled; border-radius: 4px;}";

// Decodes the value as UTF-8. What a missing key yields is left to GetString, so callers that must
// keep an old text test HasKey first.
QString Text(const Variant& map, const char* key) {
  return QString::fromStdString(map.GetString(key));
}

// The parent owns the label. The name and the label-style property are set before the sheet
// because style rules can select on both, and Qt does not re-evaluate such selectors by itself
// when a property changes later.
QFPlainLabel* MakeTitleLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QFPlainLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setProperty("label-style", QStringLiteral("label__style--black"));
  OVQtUiUtil::SetStyleSheet(label, QString::fromLatin1(kTitleQss));
  return label;
}

CheckBox* MakeCheckBox(const QString& text, const char* name, QWidget* parent) {
  auto* box = new CheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

// SetupUi has to run first, since InitConnections dereferences the widgets it creates. The filter
// is installed on the dialog itself, so through it eventFilter sees the presses that reach the
// dialog, not those that a child widget accepts.
JoinMeetingDialog::JoinMeetingDialog(BaseDialogDelegate* delegate, QWidget* parent)
    : BaseDialog(delegate, parent, "join_meeting", kDialogStyle, "", {}, true) {
  SetupUi();
  InitConnections();
  installEventFilter(this);
}

JoinMeetingDialog::~JoinMeetingDialog() = default;

// Null while no popup is open, because CloseHistoryList clears the member before the widget is
// deleted.
QFHistoryListWidget* JoinMeetingDialog::history_list() const { return history_list_.data(); }

int JoinMeetingDialog::PanelHeight() const { return PanelRect().height(); }

// Creates the widgets top to bottom under the main widget, which owns them. The literal texts stay
// in place until UpdateUiData brings a value for their key.
void JoinMeetingDialog::SetupUi() {
  QWidget* main = GetMainWidget();
  OVQtUiUtil::SetupQss(main, QStringLiteral(":/qss/join_meeting_dialog"), true);
  QssSetter(main)
      .SetObjectName(QStringLiteral("join_meeting_dialog"))
      .SetBackground(QStringLiteral("transparent"))
      .SetNoneBorder()
      .UseQss();
  SetDialogBgColorToken("ov_color_background_quaternary");

  const int fit_height = OVQtUiUtil::GetWidgetFitScreenRect(main).height();
  // No screen to fit (height 0) keeps the full height.
  const int height = fit_height > 0 && fit_height <= kMaxHeight ? fit_height : kMaxHeight;
  const bool business_guide = orvane_common::utils::schedule::EnableChangeBusinessGuideUi();
  SetFixedWndSize(business_guide ? kBusinessGuideWidth : kWidth, height);
  SetTitle(QStringLiteral("join meeting"));

  auto* layout = new QVBoxLayout(main);
  // The business guide layout adds 4 to each side margin, so 8 of its width goes to margins rather
  // than to the fields.
  const int side = kSideMargin + 4 * (business_guide ? 1 : 0);
  layout->setContentsMargins(side, 0, side, 20);
  layout->setSpacing(0);

  layout->addSpacing(28);
  meeting_code_label_ = MakeTitleLabel(QStringLiteral("meeting code"), "meeting_code_label", main);
  layout->addWidget(meeting_code_label_);
  layout->addSpacing(4);

  meeting_code_edit_ = new MeetingCodeEdit(kCodeEditFlags, main);
  meeting_code_edit_->setObjectName(QStringLiteral("meeting_code_edit"));
  meeting_code_edit_->setFixedHeight(30);
  meeting_code_edit_->EnableInputMethod(false);
  meeting_code_edit_->GetClearButton()->setAccessibleName(
      StringTranslator::TranslateString("clear meeting code"));
  meeting_code_edit_->GetArrowDownButton()->setAccessibleName(
      StringTranslator::TranslateString("historical meeting list"));
  layout->addWidget(meeting_code_edit_);
  layout->addSpacing(8);

  nickname_label_ = MakeTitleLabel(QStringLiteral("nickname"), "nickname_label", main);
  layout->addWidget(nickname_label_);
  layout->addSpacing(2);

  nickname_edit_ = new QFLineEdit(kNicknameEditFlags, main);
  nickname_edit_->setObjectName(QStringLiteral("nickname_edit"));
  nickname_edit_->SetPlaceHolderText(QStringLiteral("please input your nickname"));
  nickname_edit_->setFixedHeight(30);
  nickname_edit_->GetClearButton()->setAccessibleName(
      StringTranslator::TranslateString("clear nickname"));
  layout->addWidget(nickname_edit_);

  use_current_nickname_check_ =
      MakeCheckBox(QStringLiteral("use nickname join meeting"), "use_current_nickname_check", main);
  layout->addWidget(use_current_nickname_check_);
  layout->addSpacing(20);

  auto* settings_row = new QHBoxLayout();
  settings_row->setContentsMargins(0, 0, 0, 0);
  settings_row->setSpacing(0);
  setting_label_ = MakeTitleLabel(QStringLiteral("meeting settings"), "setting_label", main);
  settings_row->addWidget(setting_label_);
  // The stretch pushes the settings title to the left edge and the audio link to the right.
  settings_row->addStretch(1);
  // Created without text, so nothing is readable here until UpdateUiData supplies
  // title_audio_detect.
  audio_detect_label_ = new QFLabel(main);
  audio_detect_label_->setObjectName(QStringLiteral("audio_detect_label"));
  audio_detect_label_->setStyleSheet(QStringLiteral("QLabel { font-size:12px; color:#006FFF; }"));
  audio_detect_label_->setCursor(Qt::PointingHandCursor);
  settings_row->addWidget(audio_detect_label_);
  layout->addLayout(settings_row);

  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto_audio_check_ = MakeCheckBox(QStringLiteral("auto connect audio"), "auto_audio_check", main);
  auto_camera_check_ =
      MakeCheckBox(QStringLiteral("auto turn on camera"), "auto_camera_check", main);
  auto_mic_check_ = MakeCheckBox(QStringLiteral("auto turn on microphone"), "auto_mic_check", main);
  auto_beauty_check_ =
      MakeCheckBox(QStringLiteral("auto turn on beauty camera"), "auto_beauty_check", main);
  for (CheckBox* box :
       {auto_audio_check_, auto_camera_check_, auto_mic_check_, auto_beauty_check_}) {
    column->addWidget(box);
  }

  auto* preview_row = new QHBoxLayout();
  preview_row->setSpacing(0);
  preview_row->setContentsMargins(0, 0, 0, 0);
  preview_beauty_label_ = new QFLabel(QStringLiteral("click to "), main);
  // Labels take no keyboard focus by default; this lets Tab reach the preview link.
  preview_beauty_label_->setFocusPolicy(Qt::TabFocus);
  // Each SetColor applies to the state chosen just before it: normal, then hover, then pressed.
  // The order of the chain therefore matters, and UseQss comes last to apply the result.
  QssSetter(preview_beauty_label_)
      .SetObjectName(QStringLiteral("preview_beauty_cam"))
      .SetFontSize(12)
      .SetColor(QStringLiteral("ov_color_text_septenary"))
      .ForHover()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .ForPress()
      .SetColor(QStringLiteral("ov_color_primary_hover_pressed"))
      .UseQss();
  preview_beauty_label_->setCursor(Qt::PointingHandCursor);
  preview_beauty_label_->setFixedHeight(25);
  // A fixed horizontal policy keeps the link as wide as its text, so the description follows
  // directly and takes the rest of the row.
  preview_beauty_label_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  preview_row->addWidget(preview_beauty_label_);
  preview_beauty_desc_label_ = new QFPlainLabel(QStringLiteral("preview beauty camera"), main);
  preview_beauty_desc_label_->setObjectName(QStringLiteral("preview_beauty_desc"));
  OVQtUiUtil::SetStyleSheet(preview_beauty_desc_label_,
                            QStringLiteral("color: ov_color_text_secondary; font-size: 12px;"));
  preview_beauty_desc_label_->setFixedHeight(25);
  preview_row->addWidget(preview_beauty_desc_label_);
  column->addLayout(preview_row);
  layout->addLayout(column);

  // Takes up the spare height, which keeps the join button at the bottom whatever height was
  // chosen above.
  layout->addStretch(1);
  join_button_ = new QFLoadingPushButton(main);
  join_button_->setObjectName(QStringLiteral("join_button"));
  join_button_->SetButtonType(QFPushButton::kButtonTypePrimary);
  join_button_->SetLoadingState(QFLoadingPushButton::kLoadingIdle);
  join_button_->setText(QStringLiteral("join meeting"));
  join_button_->setFixedHeight(42);
  layout->addWidget(join_button_);

  // The title bar can be null, so its buttons join the tab chain only if it exists. The two calls
  // build on each other: join, then minimize, then close.
  if (TitleBar* bar = GetValidTitleBar()) {
    bar->GetMinimizeButton()->setFocusPolicy(Qt::TabFocus);
    bar->GetCloseButton()->setFocusPolicy(Qt::TabFocus);
    setTabOrder(join_button_, bar->GetMinimizeButton());
    setTabOrder(bar->GetMinimizeButton(), bar->GetCloseButton());
  }

  // The field is empty at this point; the code-change callback or the choice of a history item
  // enables the button later.
  join_button_->setEnabled(false);
  FocusCodeField();
}

// Must run once only: a second call would add every connection again and emit signals twice.
void JoinMeetingDialog::InitConnections() {
  // The arrow works as a toggle. With no popup open it only emits the request; the list appears
  // when InitHistoryList is called with the items.
  connect(meeting_code_edit_, &QFLineEdit::ArrowDownBtnClicked, this, [this] {
    if (history_list_) {
      CloseHistoryList();
    } else {
      emit HistoryListBtnClicked();
    }
  });
  // Enter goes through the button's own click, so the keyboard and the mouse share one path, and
  // Enter does nothing while the button is disabled.
  auto click_join = [this] {
    if (join_button_->isEnabled()) join_button_->click();
  };
  connect(meeting_code_edit_, &QFLineEdit::EnterKeyPressed, this, click_join);
  connect(nickname_edit_, &QFLineEdit::EnterKeyPressed, this, click_join);
  // Options are read at the moment of the click, so the signal carries the current state of each
  // box. The code comes from GetMeetingCode, which may differ from the text in the field.
  join_button_->RegisterClickCallback(this, [this] {
    emit JoinMeeting(GetMeetingCode(), nickname_edit_->GetText(), auto_audio_check_->isChecked(),
                     auto_camera_check_->isChecked(), auto_mic_check_->isChecked(),
                     auto_beauty_check_->isChecked(), use_current_nickname_check_->isChecked());
  });
  preview_beauty_label_->RegisterClickCallback([this] {
    BASE_LOG(base::log::kLevelDebug) << "preview beauty camera";
    emit ShowFacebeautySetting();
  });
  // Qt 6.4 has no checkStateChanged; stateChanged also reports the program's setChecked.
  const std::pair<CheckBox*, void (JoinMeetingDialog::*)(bool)> boxes[] = {
      {auto_beauty_check_, &JoinMeetingDialog::FaceBeautyCheckChanged},
      {auto_audio_check_, &JoinMeetingDialog::AutoConnectAudioCheckChanged},
      {use_current_nickname_check_, &JoinMeetingDialog::UseCurrentNicknameJoinMeetingCheckChanged},
      {auto_camera_check_, &JoinMeetingDialog::AutoOpenCameraCheckChanged},
      {auto_mic_check_, &JoinMeetingDialog::AutoOpenMicrophoneCheckChanged},
  };
  // The init captures copy both pointers, since a structured binding cannot be captured by name
  // before C++20. The lambdas therefore do not depend on the local array, which is gone after this
  // method returns.
  for (const auto& [box, signal] : boxes) {
    connect(box, &QCheckBox::stateChanged, this,
            [this, box = box, signal = signal](int) { emit(this->*signal)(box->isChecked()); });
  }
  audio_detect_label_->RegisterClickCallback([this] { emit AudioDetectClicked(); });
  // An edit drops the remembered history code before the button is updated; otherwise a join would
  // still use the old item after the user had typed another code.
  meeting_code_edit_->RegisterMeetingCodeChangeCallback([this](const QString&) {
    history_meeting_code_.clear();
    join_button_->setEnabled(meeting_code_edit_->IsMeetingCodeValid());
  });
}

void JoinMeetingDialog::FocusCodeField() {
  meeting_code_edit_->GetLineEdit()->setFocus(Qt::OtherFocusReason);
}

// Applies a partial update: a key that is absent leaves its text as it was, and a null or non-map
// argument changes nothing.
void JoinMeetingDialog::UpdateUiData(const Variant* texts) {
  if (!texts || !texts->IsMap()) return;
  const Variant& map = *texts;
  // The button follows the title unless a non-empty join_meeting_next is given. A title of "Join"
  // alone labels both "Join"; adding "Next" changes only the button. Without title_join_meeting,
  // join_meeting_next is not applied.
  if (map.HasKey("title_join_meeting")) {
    const QString title = Text(map, "title_join_meeting");
    SetTitle(title);
    const QString next = Text(map, "join_meeting_next");
    join_button_->setText(map.HasKey("join_meeting_next") && !next.isEmpty() ? next : title);
  }
  if (map.HasKey("place_holder_meeting_code")) {
    meeting_code_edit_->SetPlaceHolderText(Text(map, "place_holder_meeting_code"));
  }
  if (map.HasKey("place_holder_nickname")) {
    nickname_edit_->SetPlaceHolderText(Text(map, "place_holder_nickname"));
  }
  const std::pair<const char*, QLabel*> labels[] = {
      {"title_meeting_code", meeting_code_label_},
      {"title_nick_name", nickname_label_},
      {"title_setting", setting_label_},
      {"click_preview_camera", preview_beauty_label_},
      {"preview_camera_desc", preview_beauty_desc_label_},
      {"title_audio_detect", audio_detect_label_},
  };
  for (const auto& [key, label] : labels) {
    if (map.HasKey(key)) label->setText(Text(map, key));
  }
  const std::pair<const char*, CheckBox*> boxes[] = {
      {"title_auto_audio", auto_audio_check_},
      {"title_auto_camera", auto_camera_check_},
      {"title_auto_mic", auto_mic_check_},
      {"title_auto_beauty", auto_beauty_check_},
  };
  for (const auto& [key, box] : boxes) {
    if (map.HasKey(key)) box->SetText(Text(map, key), true);
  }
  // Only stored here, because the popup may not exist yet. InitHistoryList reads it on creation,
  // so a popup already open keeps its label.
  if (map.HasKey("clean_all")) clean_history_text_ = Text(map, "clean_all");
  // Runs after the label loop so that it joins the new texts. With the initial ones it gives
  // "click to preview beauty camera", one phrase for a screen reader instead of two fragments.
  preview_beauty_label_->setAccessibleName(preview_beauty_label_->text() +
                                           preview_beauty_desc_label_->text());
}

// Creates the popup if none is open, otherwise reuses it; in both cases it is positioned again,
// filled with the given items and shown. Null items leave everything as it is.
void JoinMeetingDialog::InitHistoryList(const Variant* items) {
  if (!items) return;
  if (!history_list_) {
    // Sharing the field's parent puts both in one coordinate system, so the field's geometry can
    // be used for move() without mapping.
    QWidget* host = meeting_code_edit_->parentWidget();
    // The code field's width is the laid-out one, also before the first show.
    if (layout()) layout()->activate();
    if (host->layout()) host->layout()->activate();
    history_list_ = new QFHistoryListWidget(host);
    history_list_->setObjectName(QStringLiteral("history_list_"));
    history_list_->setFixedWidth(meeting_code_edit_->width());
    history_list_->SetLabelText(clean_history_text_);
    history_list_->SetItemClickedCallback([this](int row, QListWidgetItem* item) {
      // Both strings are copied out before any signal is emitted, so nothing later depends on the
      // item still existing. One is for display, the other is the code used to join.
      const QString masked = item->data(Qt::AccessibleTextRole).toString();
      const QString code = item->data(Qt::UserRole).toString();
      meeting_code_edit_->SetText(masked, true);
      // After the text: the code-change callback clears the history code.
      history_meeting_code_ = code;
      // The callback run by SetText judged the displayed text, which need not pass as a meeting
      // code, so the button is enabled explicitly.
      join_button_->setEnabled(true);
      // A receiver of the signal may delete the dialog. The guard turns null in that case, and the
      // return keeps the lambda from touching members of a destroyed object.
      QPointer<JoinMeetingDialog> alive(this);
      emit HistoryListItemClicked(row, history_meeting_code_, meeting_code_edit_->GetText());
      if (!alive) return;
      CloseHistoryList();
      FocusCodeField();
    });
    history_list_->SetCleanClickedCallback([this] {
      QPointer<JoinMeetingDialog> alive(this);
      emit CleanHistoryListClicked();
      if (alive) CloseHistoryList();
    });
    // Unlike the clean action, this path also returns the focus to the code field.
    connect(history_list_, &QFHistoryListWidget::CloseListWidget, this, [this] {
      CloseHistoryList();
      FocusCodeField();
    });
    history_list_->ApplyStyleSheet(QString::fromLatin1(kPopupQss).arg(history_list_->objectName()));
  }
  const QRect field = meeting_code_edit_->geometry();
  // Leaves a gap of 4 below the field: at y 60 with height 30, the popup starts at 94.
  history_list_->move(field.x(), field.y() + field.height() + 4);
  // Passes a third of the panel height, with the fraction cut off: 500 gives 166.
  history_list_->SetData(*items, static_cast<int>(PanelHeight() / 3.0f));
  // The popup is a child widget, not a window, so it must be raised above its siblings. A child
  // added to a visible parent also stays hidden until show() is called.
  history_list_->raise();
  history_list_->show();
}

// Clears the member before hiding, so a nested call during hide() returns at once and a later
// InitHistoryList builds a new popup. deleteLater is needed because the call can come from the
// list's own callbacks, which are still running.
void JoinMeetingDialog::CloseHistoryList() {
  if (!history_list_) return;
  QFHistoryListWidget* list = history_list_.data();
  history_list_ = nullptr;
  list->hide();
  list->deleteLater();
}

// A remembered history code wins over the field's text. White space is removed from either one, so
// "123 456 789" becomes "123456789".
QString JoinMeetingDialog::GetMeetingCode() const {
  const QString source =
      history_meeting_code_.isEmpty() ? meeting_code_edit_->GetText() : history_meeting_code_;
  return QString::fromStdString(
      orvane_common::utils::string::RemoveWhiteSpace(source.toStdString()));
}

// Locks both text fields while joining, so the values sent cannot be edited meanwhile, and unlocks
// them afterwards. The checkboxes are not touched.
void JoinMeetingDialog::SetJoining(bool joining) {
  join_button_->SetLoadingState(joining ? QFLoadingPushButton::kLoadingBusy
                                        : QFLoadingPushButton::kLoadingIdle);
  meeting_code_edit_->setEnabled(!joining);
  nickname_edit_->setEnabled(!joining);
}

// A null map or a missing visibility key hides the box but leaves its checked state alone.
void JoinMeetingDialog::SetCustomNicknameSwitch(const Variant* map) {
  if (!map || !map->HasKey("custom_nickname_switch_visible")) {
    use_current_nickname_check_->setVisible(false);
    return;
  }
  use_current_nickname_check_->setVisible(map->GetBool("custom_nickname_switch_visible", false));
  use_current_nickname_check_->SetElidedText(Text(*map, "custom_nickname_switch_title"),
                                             Qt::ElideRight);
  // A change of state here also emits UseCurrentNicknameJoinMeetingCheckChanged, as if the user
  // had clicked; setting the value it already has emits nothing.
  use_current_nickname_check_->setChecked(map->GetBool("custom_nickname_switch", false));
}

void JoinMeetingDialog::SetNicknameMaxLength(int max) {
  QLineEdit* line = nickname_edit_->GetLineEdit();
  // One validator at a time: the new maximum replaces the old one.
  if (nickname_validator_) {
    line->setValidator(nullptr);
    delete nickname_validator_;
  }
  // The line edit is the validator's parent and deletes it at the end, since setValidator itself
  // takes no ownership.
  nickname_validator_ = new QFNicknameValidator(max, line);
  line->setValidator(nickname_validator_);
}

// Closes the popup on a press outside it. The event is not consumed but handed on to the base
// class, so the same press still does its normal work.
bool JoinMeetingDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && history_list_ && watched != history_list_) {
    // The local position is relative to the watched object, so the test goes through global
    // coordinates and back into each widget's own. The cast is valid because the event type was
    // checked first.
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const bool in_popup = history_list_->rect().contains(history_list_->mapFromGlobal(global));
    QAbstractButton* arrow = meeting_code_edit_->GetArrowDownButton();
    // The arrow is spared because its click handler toggles the popup: closing on the press would
    // make that handler find no list and ask for it again.
    const bool in_arrow = arrow && arrow->rect().contains(arrow->mapFromGlobal(global));
    if (!in_popup && !in_arrow) CloseHistoryList();
  }
  return BaseDialog::eventFilter(watched, event);
}

}  // namespace join_meeting
