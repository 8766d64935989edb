/*
 * Draws one chat message as a fixed-size strip with a label on the left and an arrow on the right.
 * SetupUI nests a styled inner widget in the transparent outer one, and the filter on that inner
 * widget turns a mouse press into widgetClicked. SetData formats the message and cuts it to the
 * label; showing, hiding and moving are left to the owner.
 */
#include "ui/desktop/view/waiting_room_chat_bullet_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <string>

#include "base/log/log.h"
#include "viewmodel/waiting_room_chat_bullet_view_model_ids.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

WaitingRoomChatBulletWidget::WaitingRoomChatBulletWidget(QWidget* parent) : QFWidget(parent) {
  SetupUI();
  // info_widget_ is created in SetupUI, so the filter can be installed only after it.
  info_widget_->installEventFilter(this);
}

WaitingRoomChatBulletWidget::~WaitingRoomChatBulletWidget() = default;

void WaitingRoomChatBulletWidget::SetupUI() {
  setAttribute(Qt::WA_TranslucentBackground);
  setObjectName("WaitingRoomChatBulletWidget");
  setFixedSize(kWidth, kHeight);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  info_widget_ = new QWidget(this);
  info_widget_->setObjectName("InfoWidget");
  // Style-sheet backgrounds of a plain QWidget are painted only with this attribute.
  info_widget_->setAttribute(Qt::WA_StyledBackground);
  info_widget_->setFixedSize(kWidth, kHeight);
  outer->addWidget(info_widget_);
  QssSetter(info_widget_)
      .SetObjectName("InfoWidget")
      .SetNoneBorder()
      .SetBorderRadius(8)
      .SetBGColor("#283454")
      .SetColor("#FFFFFF")
      .SetFontSize(16)
      .UseQss();

  info_layout_ = new QHBoxLayout(info_widget_);
  info_layout_->setContentsMargins(kHorizontalMargin, 0, kHorizontalMargin, 0);
  info_layout_->setSpacing(0);

  info_label_ = new QLabel(info_widget_);
  info_label_->setObjectName("InfoLabel");
  info_label_->setContentsMargins(0, 0, 0, 0);
  info_label_->setFixedHeight(kLabelHeight);
  // The widths have to fit in one row: 397 minus two margins of 12 leaves 373, and the label's 349
  // plus the icon's 14 leave 10 for the stretch between them.
  info_label_->setFixedWidth(kLabelWidth);
  info_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  info_label_->setAttribute(Qt::WA_TranslucentBackground);
  // Presses on the label, and on the icon below, fall through to info_widget_, the one object the
  // filter watches. Without this, clicking the text would not count as a click on the strip.
  info_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Scoped by the label's own name, so that the rules reach it.
  QssSetter(info_label_)
      .SetObjectName("InfoLabel")
      .SetNoneBorder()
      .SetBackground("transparent")
      .SetColor("#FFFFFF")
      .SetFontSize(14)
      .UseQss();
  info_layout_->addWidget(info_label_, 0, Qt::AlignLeft);
  info_layout_->addStretch();

  enter_icon_ = new QLabel(info_widget_);
  enter_icon_->setObjectName("EnterIcon");
  enter_icon_->setFixedSize(14, 22);
  enter_icon_->setScaledContents(true);
  enter_icon_->setAttribute(Qt::WA_TranslucentBackground);
  enter_icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  enter_icon_->setPixmap(OVQtUiUtil::GetHdpiImage(this, ":/images/warmup/enter_icon"));
  info_layout_->addWidget(enter_icon_, 0, Qt::AlignRight);
}

void WaitingRoomChatBulletWidget::SetData(const base::variant::Variant& record) {
  const std::string sender = record.GetString(chat_bullet::kKeyMsgSender);
  const std::string content = record.GetString(chat_bullet::kKeyMsgContent);
  // Sender "Ann" and content "hi" give "Ann : hi"; without a sender the separator is dropped too
  // and only "hi" remains.
  const std::string text = sender.empty() ? content : sender + " : " + content;
  // Measured with the label's own font, so the ellipsis falls where the label ends. The uncut text
  // is not kept.
  const QFontMetrics metrics(info_label_->font());
  info_label_->setText(
      metrics.elidedText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                         Qt::ElideRight, info_label_->width()));
}

bool WaitingRoomChatBulletWidget::eventFilter(QObject* watched, QEvent* event) {
  // A press of any mouse button counts, without waiting for the release, and the event still goes
  // on to the base class.
  if (isVisible() && watched == info_widget_ && event->type() == QEvent::MouseButtonPress) {
    BASE_LOG(base::log::kLevelDebug) << "click";
    emit widgetClicked();
  }
  return QFWidget::eventFilter(watched, event);
}

}  // namespace join_meeting
