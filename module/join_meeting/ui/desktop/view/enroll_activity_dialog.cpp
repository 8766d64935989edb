/*
 * Builds a fixed-size card with a title line, an account line, a content text and up to two action
 * buttons. The constructor creates the labels and buttons once, with the action buttons hidden,
 * and the setters fill them in later. An action id travels as a button's object name: SetButton
 * stores it, and a click reads it back and emits it through buttonClicked. Set the account prefix
 * and display name before the login channel, because SetLoginChannel measures those labels to
 * choose the line its own label goes on.
 */
#include "ui/desktop/view/enroll_activity_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/variant_helpers.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"
#include "widget_kit/qf_image_push_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_avatar_view_factory.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

using base::variant::Variant;
using namespace web_activity_card;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int kDialogStyle = 6;
constexpr int kCloseButtonSize = 16;
constexpr int kButtonMinWidth = 99;
constexpr int kButtonHeight = 32;
constexpr int kButtonSpacing = 12;
// Room the account line keeps beside its texts (avatar and gaps).
constexpr int kAccountLineSlack = 40;

constexpr char kInitialTitle[] = "account mismatch";
constexpr char kTitleQss[] = "background-color:transparent;color:ov_color_text_primary;";
constexpr char kTertiaryQss[] = "background-color:transparent;color:ov_color_text_tertiary;";
constexpr char kNameQss[] = "background-color:transparent;color:ov_color_text_primary;";
constexpr char kContentQss[] =
    "text-align:top;background-color:transparent;color:ov_color_text_tertiary;";
constexpr char kKitTextQss[] = ":/qss/kit_text_properties";

QString TextOf(const Variant& map, const char* key) {
  return QString::fromStdString(map.GetString(key));
}

// The action id as the button's object name: decimal, "0" when absent or not an int32.
QString ActionNameOf(const Variant& button) {
  auto action = framework::Int32Of(button.Get(kKeyButtonAction));
  return QString::number(action.value_or(0));
}

// The size is a token name such as "font__size--14", kept as a dynamic property for the kit's
// style sheet to match, not a number the label understands by itself.
QFPlainLabel* MakeLabel(QWidget* parent, const char* font_size, const char* qss) {
  auto* label = new QFPlainLabel(QString(), parent);
  label->setProperty("font-size", QString::fromLatin1(font_size));
  OVQtUiUtil::SetStyleSheet(label, QString::fromLatin1(qss));
  return label;
}

}  // namespace

EnrollActivityDialog::EnrollActivityDialog(BaseDialogDelegate* delegate, QWidget* parent)
    : BaseDialog(delegate, parent, "", kDialogStyle, "", {}, true) {
  // Qt deletes the dialog once a close is accepted, so a plain pointer to it dangles afterwards;
  // holders need a QPointer or must drop theirs on close.
  setAttribute(Qt::WA_DeleteOnClose);
  SetTopMost(true);
  SetDialogBgColorToken("ov_color_background_quaternary");
  OVQtUiUtil::SetStyleSheet(this, QStringLiteral("border-radius:4px;"));
  SetFixedWndSize(kWidth, kHeight);
  SetResizable(false);
  GetValidTitleBar();
  ShowTitleBar(false);

  QWidget* main = GetMainWidget();
  // The kit resolves "label-style" and "font-size" for everything in the dialog.
  OVQtUiUtil::SetupQss(main, QString::fromLatin1(kKitTextQss), false);
  OVQtUiUtil::SetupQss(main, QStringLiteral(":/qss/enroll_activity_dialog"), true);
  auto* layout = new QVBoxLayout(main);
  layout->setContentsMargins(24, 16, 24, 24);
  layout->setSpacing(8);

  title_label_ = MakeLabel(main, "font__size--20", kTitleQss);
  title_label_->setObjectName(QStringLiteral("title_label"));
  title_label_->setProperty("label-style", QStringLiteral("label__style--black14"));
  // Stands until SetTitleText replaces it.
  title_label_->setText(QString::fromLatin1(kInitialTitle));
  account_prefix_label_ = MakeLabel(main, "font__size--14", kTertiaryQss);
  account_prefix_label_->setObjectName(QStringLiteral("account_prefix_label"));
  close_button_ = new QFImagePushButton(main);
  close_button_->setObjectName(QStringLiteral("close_button"));
  close_button_->setFixedSize(kCloseButtonSize, kCloseButtonSize);
  close_button_->setIconSize(QSize(kCloseButtonSize, kCloseButtonSize));
  close_button_->SetImages(QStringLiteral(":/images/enroll_activity/close"),
                           QStringLiteral(":/images/enroll_activity/close_hover"),
                           QStringLiteral(":/images/enroll_activity/close_pressed"));
  // Stays empty until SetAvatarUrl puts the avatar's widget into it.
  avatar_layout_ = new QHBoxLayout();
  avatar_layout_->setContentsMargins(0, 0, 0, 0);
  login_channel_label_ = MakeLabel(main, "font__size--14", kTertiaryQss);
  login_channel_label_->setObjectName(QStringLiteral("login_channel_label"));
  name_label_ = MakeLabel(main, "font__size--12", kNameQss);
  name_label_->setObjectName(QStringLiteral("name_label"));
  content_label_ = MakeLabel(main, "font__size--14", kContentQss);
  content_label_->setObjectName(QStringLiteral("content_label"));
  content_label_->setWordWrap(true);
  // Word wrap breaks the text at this width, so a long text grows downwards instead of sideways.
  content_label_->setFixedWidth(kAccountLineWidth);
  button_layout_ = new QHBoxLayout();
  button_layout_->setSpacing(kButtonSpacing);
  button_layout_->setContentsMargins(0, 0, 0, 0);
  // Two possible places for the one login channel label: beside the name, or on a line of its own
  // below. SetLoginChannel moves the label between them.
  channel_same_line_layout_ = new QHBoxLayout();
  channel_same_line_layout_->setContentsMargins(0, 0, 0, 0);
  channel_next_line_layout_ = new QHBoxLayout();
  channel_next_line_layout_->setContentsMargins(0, 0, 0, 0);
  first_button_ = MakeActionButton();
  second_button_ = MakeActionButton();

  auto* title_line = new QHBoxLayout();
  title_line->setContentsMargins(0, 0, 0, 0);
  title_line->addWidget(title_label_, 0, Qt::AlignLeft | Qt::AlignTop);
  title_line->addStretch();
  title_line->addWidget(close_button_);
  layout->addLayout(title_line);

  auto* account_line = new QHBoxLayout();
  account_line->setContentsMargins(0, 0, 0, 0);
  account_line->setSpacing(0);
  account_line->addWidget(account_prefix_label_, 0, Qt::AlignLeft);
  account_line->addSpacing(4);
  account_line->addLayout(avatar_layout_);
  account_line->addWidget(name_label_, 0, Qt::AlignLeft);
  account_line->addSpacing(8);
  account_line->addLayout(channel_same_line_layout_);
  account_line->addStretch();
  layout->addLayout(account_line);

  layout->addLayout(channel_next_line_layout_);
  layout->addWidget(content_label_, 1, Qt::AlignLeft | Qt::AlignTop);

  layout->addStretch();
  // The leading stretch pushes the buttons to the right edge. A hidden widget takes no room in a
  // box layout, so a single visible button also sits flush right.
  button_layout_->addStretch();
  button_layout_->addWidget(first_button_);
  button_layout_->addWidget(second_button_);
  layout->addLayout(button_layout_);

  channel_same_line_layout_->addWidget(login_channel_label_);
  // Each button stays out of sight until SetButton gives it a title, a style and an action.
  HideButtons();

  // Closing this way emits no buttonClicked, so a listener to that signal alone doesn't learn of
  // it.
  connect(close_button_, &QPushButton::clicked, this, &QWidget::close);
}

EnrollActivityDialog::~EnrollActivityDialog() = default;

// Both action buttons share one click handler and differ only by object name. The width is a
// minimum, so a long title can widen the button, while the height stays fixed.
QFPushButton* EnrollActivityDialog::MakeActionButton() {
  auto* button = new QFPushButton(GetMainWidget());
  button->setMinimumWidth(kButtonMinWidth);
  button->setFixedHeight(kButtonHeight);
  button->setCursor(Qt::PointingHandCursor);
  connect(button, &QPushButton::clicked, this, &EnrollActivityDialog::OnButtonClicked);
  return button;
}

void EnrollActivityDialog::OnButtonClicked() {
  // sender() is set only while a signal is being delivered; called directly, this slot finds null
  // and emits nothing.
  if (auto* button = qobject_cast<QWidget*>(sender())) emit buttonClicked(button->objectName());
}

void EnrollActivityDialog::SetTitleText(const QString& text) { title_label_->setText(text); }

void EnrollActivityDialog::SetAccountPrefix(const QString& text) {
  account_prefix_label_->setText(text);
}

void EnrollActivityDialog::SetDisplayName(const QString& name) {
  // The size comes from the kit's style sheet, so the label measures with its polished font.
  name_label_->ensurePolished();
  // Cuts the middle out of a name wider than kNameWidth, keeping its beginning and end; the
  // tooltip still holds the whole name.
  name_label_->setText(name_label_->fontMetrics().elidedText(name, Qt::ElideMiddle, kNameWidth));
  name_label_->setToolTip(name);
}

void EnrollActivityDialog::SetLoginChannel(const QString& channel, const QString& product) {
  login_channel_label_->ensurePolished();
  // Channel "A" with product "B" reads "A | B"; with an empty product it reads just "A", without
  // the separator.
  login_channel_label_->setText(product.isEmpty() ? channel
                                                  : channel + QStringLiteral(" | ") + product);
  account_prefix_label_->ensurePolished();
  // Texts 60, 90 and 110 wide plus the slack of 40 make 300, and the label stays beside the name
  // only if 300 is below kAccountLineWidth. The choice is made only here, so changing the prefix
  // or name later doesn't move the label.
  const int line_width = account_prefix_label_->sizeHint().width() +
                         name_label_->sizeHint().width() +
                         login_channel_label_->sizeHint().width() + kAccountLineSlack;
  // Nothing records which line holds the label, so it is taken out of both; removing a widget from
  // a layout that lacks it does nothing. Without this, repeated calls would add the label again.
  channel_same_line_layout_->removeWidget(login_channel_label_);
  channel_next_line_layout_->removeWidget(login_channel_label_);
  if (line_width < kAccountLineWidth) {
    channel_same_line_layout_->addWidget(login_channel_label_);
  } else {
    // An exact fit lands here too, since the test above is a strict less-than.
    channel_next_line_layout_->addWidget(login_channel_label_, 0, Qt::AlignLeft);
  }
}

void EnrollActivityDialog::SetContent(const QString& text) { content_label_->setText(text); }

// Null until the first SetAvatarUrl has built the view.
QWidget* EnrollActivityDialog::avatar_widget() const {
  return avatar_view_ ? avatar_view_->GetWidget() : nullptr;
}

void EnrollActivityDialog::SetAvatarUrl(const QString& url) {
  // The view is built, sized and placed on the first call only; later calls reuse it and just pass
  // on the new URL.
  if (!avatar_view_) {
    avatar_view_ = QtAvatarViewFactory::Instance().BuildAvatarView(nullptr, nullptr);
    if (QWidget* widget = avatar_view_->GetWidget()) {
      widget->setFixedSize(kAvatarSize, kAvatarSize);
      // The layout already belongs to the main widget, so adding the avatar here also makes it a
      // child of that widget.
      avatar_layout_->addWidget(widget, 0, Qt::AlignCenter);
    }
  }
  QtAvatarViewFactory::Instance().UpdateAvatarFrameToken(avatar_view_->GetWidget(),
                                                         Variant{{"avatar", url.toStdString()}});
}

// Writes a rule only for each colour that is given. Title "#fff" and background "#06f" without a
// border give "color:#fff;background-color:#06f;border:0px solid #06f;border-radius:4px;", and
// with no colours at all only the radius remains.
QString EnrollActivityDialog::ButtonStyle(const Variant& button) {
  const QString title_color = TextOf(button, kKeyButtonTitleColor);
  const QString border_color = TextOf(button, kKeyButtonBorderColor);
  const QString background_color = TextOf(button, kKeyButtonBackgroundColor);
  QString style;
  if (!title_color.isEmpty()) style += QStringLiteral("color:") + title_color + QStringLiteral(";");
  if (!background_color.isEmpty()) {
    style += QStringLiteral("background-color:") + background_color + QStringLiteral(";");
  }
  if (!border_color.isEmpty()) {
    style += QStringLiteral("border:1px solid ") + border_color + QStringLiteral(";");
  } else if (!background_color.isEmpty()) {
    // Spelling out a zero-width border overrides one that an outer style sheet may set on a filled
    // button.
    style += QStringLiteral("border:0px solid ") + background_color + QStringLiteral(";");
  }
  style += QStringLiteral("border-radius:4px;");
  return style;
}

// Index 0 means the first button, and every other value means the second, with no range check.
// Title, style, enabled state and action are all rewritten, so a reused button keeps none of these
// from its earlier use.
void EnrollActivityDialog::SetButton(int index, const Variant& button) {
  QFPushButton* target = index == 0 ? first_button_ : second_button_;
  target->setVisible(true);
  target->setText(TextOf(button, kKeyButtonTitle));
  // The property first: setting the style sheet polishes the button with both.
  target->setProperty("font-size", QStringLiteral("font__size--14"));
  OVQtUiUtil::SetStyleSheet(target, ButtonStyle(button));
  target->setEnabled(button.GetBool(kKeyButtonEnable));
  // This is the string a click emits: action 3 becomes "3", and buttonClicked carries "3". Giving
  // the button another object name would break that link.
  target->setObjectName(ActionNameOf(button));
}

// SetButton only ever shows a button, so call this first when going from two buttons to one, or
// the second stays visible with its old action.
void EnrollActivityDialog::HideButtons() {
  first_button_->setVisible(false);
  second_button_->setVisible(false);
}

}  // namespace join_meeting
