/*
 * Builds one fixed-size card of the join-mode dialog and restyles it as its data or the pointer
 * changes. The constructor only lays out the child widgets; SetData then stores the type and the
 * disabled flag and fills the texts. SetData and the enter and leave handlers all end in
 * UpdateStyle, which derives the colours, icon, border and arrow from the stored state, so state
 * has to be written before that call. UpdateStyle in turn calls FitTitle to size the title.
 */
#include "ui/desktop/view/select_join_mode_qt_dialog_card.h"

#include <QEnterEvent>

#include <algorithm>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widget_kit/label_pixmap.h"
#include "widget_kit/qss_setter.h"

namespace join_meeting {

namespace {

constexpr char kCardBg[] = ":/images/select_join_mode/select_card_bg";
constexpr char kCardBgDisabled[] = ":/images/select_join_mode/select_card_bg_disabled";
constexpr char kAddIcon[] = ":/images/select_join_mode/select_add";
constexpr char kAddIconDisabled[] = ":/images/select_join_mode/select_add_disabled";
constexpr char kSwitchIcon[] = ":/images/select_join_mode/select_switch";
constexpr char kSwitchIconDisabled[] = ":/images/select_join_mode/select_switch_disabled";
constexpr char kRightArrow[] = ":/images/select_join_mode/select_right_arrow";
constexpr char kDisabledTextColor[] = "#B0B6C3";
constexpr int kIconSize = 40;
constexpr int kJoinButtonSize = 32;
constexpr int kTagHeight = 22;
// The card's width less what sits beside the title: margins, icon, arrow and spacings.
constexpr int kTitleInset = 16 + kIconSize + 12 + 12 + kJoinButtonSize + 12;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Gives, for kCardBg, "url(:/images/select_join_mode/select_card_bg) no-repeat center".
QString Background(const char* image) {
  return QStringLiteral("url(%1) no-repeat center").arg(QLatin1String(image));
}

}  // namespace

SelectJoinModeQtDialogCard::SelectJoinModeQtDialogCard(QWidget* parent, const std::string& title,
                                                       const std::string& desc, int /*unused*/,
                                                       bool disabled)
    : QLabel(parent) {
  setFixedSize(kWidth, kHeight);
  QssSetter(this).SetObjectName("multiple_device_join").SetBackground(Background(kCardBg)).UseQss();
  auto* layout = new QHBoxLayout(this);
  // These margins and the spacing of 12 are counted in kTitleInset (16 + 40 + 12 + 12 + 32 + 12 =
  // 124); change them together or the title gets the wrong width.
  layout->setContentsMargins(16, 0, 12, 0);
  layout->setSpacing(12);

  icon_label_ = new QLabel(this);
  QssSetter(icon_label_).SetObjectName("leftButton").SetNoneBorder().UseQss();
  icon_label_->setFixedSize(kIconSize, kIconSize);
  layout->addWidget(icon_label_, 0, Qt::AlignVCenter);

  auto* middle = new QWidget(this);
  auto* middle_layout = new QVBoxLayout(middle);
  middle_layout->setContentsMargins(0, 0, 0, 0);
  middle_layout->setSpacing(4);
  auto* title_row = new QHBoxLayout();
  title_row->setContentsMargins(0, 0, 0, 0);
  // FitTitle subtracts this same 6 when the tag is shown.
  title_row->setSpacing(6);
  title_row->setAlignment(Qt::AlignLeft);
  title_label_ = new QLabel(Text(title), middle);
  // The layout may not stretch the title sideways; its width comes from FitTitle.
  title_label_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  title_label_->setWordWrap(true);
  tag_label_ = new QLabel(middle);
  tag_label_->setFixedHeight(kTagHeight);
  // Stays hidden until SetData brings a tag that is not empty.
  tag_label_->hide();
  QssSetter(tag_label_)
      .SetObjectName("tag_label")
      .SetBorderRadius(6)
      .SetPadding(4, 0, 4, 0)
      .SetBorder(0.5, "ov_color_primary", 1)
      .SetColor("ov_color_text_septenary")
      .SetFontSize(12)
      .UseQss();
  title_row->addWidget(title_label_);
  title_row->addWidget(tag_label_);
  middle_layout->addLayout(title_row);
  desc_label_ = new QLabel(Text(desc), middle);
  desc_label_->setWordWrap(true);
  middle_layout->addWidget(desc_label_);
  // The stretch of 1 gives the texts all the width that the icon and the arrow leave.
  layout->addWidget(middle, 1, Qt::AlignVCenter);

  join_button_ = new QPushButton(this);
  join_button_->hide();
  join_button_->setFocusPolicy(Qt::NoFocus);
  QssSetter(join_button_).SetObjectName("joinButton").SetNoneBorder().UseQss();
  join_button_->setFixedSize(kJoinButtonSize, kJoinButtonSize);
  join_button_->setIcon(QIcon(QString::fromLatin1(kRightArrow)));
  join_button_->setIconSize(QSize(kJoinButtonSize, kJoinButtonSize));
  layout->addWidget(join_button_, 0, Qt::AlignVCenter);

  icon_label_->setDisabled(disabled);
  title_label_->setDisabled(disabled);
  desc_label_->setDisabled(disabled);
}

SelectJoinModeQtDialogCard::~SelectJoinModeQtDialogCard() = default;

// Type 0 selects the add icon, any other value the switch icon. The tag's text and visibility are
// set before UpdateStyle because FitTitle reads both.
void SelectJoinModeQtDialogCard::SetData(const std::string& title, const std::string& tag,
                                         const std::string& desc, int type, bool disabled) {
  OVQtLabel::SetPixmapPath(icon_label_, QString::fromLatin1(type != 0 ? kSwitchIcon : kAddIcon));
  title_label_->setText(Text(title));
  desc_label_->setText(Text(desc));
  tag_label_->setText(Text(tag));
  tag_label_->setVisible(!tag.empty());
  type_ = type;
  disabled_ = disabled;
  UpdateStyle();
}

void SelectJoinModeQtDialogCard::UpdateStyle() {
  // A disabled card never shows the arrow, even under the pointer.
  join_button_->setVisible(hovered_ && !disabled_);
  icon_label_->setDisabled(disabled_);
  QssSetter(title_label_)
      .SetObjectName("middleWidgetTopLabel")
      .SetColor(disabled_ ? kDisabledTextColor : "ov_color_text_primary")
      .SetFontSize(14)
      .UseQss();
  QssSetter(desc_label_)
      .SetObjectName("middleWidgetBottomLabel")
      .SetColor(disabled_ ? kDisabledTextColor : "ov_color_text_secondary")
      .SetFontSize(12)
      .UseQss();
  QssSetter(join_button_).SetObjectName("joinButton").SetNoneBorder().UseQss();
  // Runs after the title's style is set, since the font size decides how wide the text measures.
  FitTitle();

  const bool add = type_ == 0;
  QssSetter card(this);
  card.SetObjectName("multiple_device_join");
  if (disabled_) {
    card.SetBackground(Background(kCardBgDisabled)).SetNoneBorder().SetBorderRadius(8);
    OVQtLabel::SetPixmapPath(icon_label_,
                             QString::fromLatin1(add ? kAddIconDisabled : kSwitchIconDisabled));
  } else {
    // The border is 1 wide in both states and only its colour changes, so hovering does not shift
    // the content.
    card.SetBackground(Background(kCardBg))
        .SetBorder(1.0, hovered_ ? "ov_color_primary" : "transparent", 1)
        .SetBorderRadius(8);
    OVQtLabel::SetPixmapPath(icon_label_, QString::fromLatin1(add ? kAddIcon : kSwitchIcon));
  }
  card.UseQss();
}

void SelectJoinModeQtDialogCard::FitTitle() {
  // A wrapped label of fixed width guesses a narrow width of its own; the title takes one
  // line while it fits beside the icon, the tag and the arrow, and wraps beyond that.
  title_label_->ensurePolished();
  // Without polishing, the measurements below could use a font from before the style sheet.
  tag_label_->ensurePolished();
  // 380 - 124 = 256. The arrow's space is taken off even while it is hidden, so the title does not
  // wrap anew on hover.
  int room = kWidth - kTitleInset;
  // isHidden() tells whether the tag itself was hidden; isVisible() would also be false while the
  // dialog is not yet on screen. A tag 40 wide leaves 256 - 46 = 210.
  if (!tag_label_->isHidden()) room -= tag_label_->sizeHint().width() + 6;
  const int text_width = title_label_->fontMetrics().horizontalAdvance(title_label_->text()) + 2;
  // A text 120 wide gets 122 and stays on one line; one 300 wide is held to 256 and wraps. The
  // inner max keeps the upper bound from falling below 0, which std::clamp requires.
  title_label_->setFixedWidth(std::clamp(text_width, 0, std::max(room, 0)));
}

void SelectJoinModeQtDialogCard::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  // Recorded for a disabled card too, so one that SetData enables under the pointer shows its
  // arrow at once.
  hovered_ = true;
  UpdateStyle();
}

void SelectJoinModeQtDialogCard::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  hovered_ = false;
  UpdateStyle();
}

}  // namespace join_meeting
