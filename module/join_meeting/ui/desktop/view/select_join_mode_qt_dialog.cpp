#include "ui/desktop/view/select_join_mode_qt_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "ui/desktop/view/select_join_mode_qt_dialog_card.h"
#include "viewmodel/select_join_mode_view_model_ids.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qss_setter.h"

namespace join_meeting {

using base::variant::Variant;
using namespace select_join_mode;  // NOLINT(google-build-using-namespace)

namespace {

// Close and minimize bits, no shadow.
constexpr int kDialogStyle = 3;
constexpr int kContentSpacing = 16;

}  // namespace

SelectJoinModeQtDialog::SelectJoinModeQtDialog(BaseDialogDelegate* delegate, QWidget* parent)
    : BaseDialog(delegate, parent, "select_join_mode", kDialogStyle, "") {
  SetupUi();
}

SelectJoinModeQtDialog::~SelectJoinModeQtDialog() = default;

void SelectJoinModeQtDialog::SetupUi() {
  ShowTitleBar(false);
  SetMoveDialogMode(false);
  QWidget* main = GetMainWidget();

  auto* main_layout = new QHBoxLayout(main);
  main_layout->setContentsMargins(0, 0, 0, 0);
  main_layout->addStretch(1);
  auto* content = new QWidget(main);
  main_layout->addWidget(content, 0, Qt::AlignCenter);
  main_layout->addStretch(1);
  main->setAttribute(Qt::WA_StyledBackground);
  QssSetter(main).SetBGColor("ov_color_background_quaternary").UseQss();

  auto* content_layout = new QVBoxLayout(content);
  content_layout->setContentsMargins(0, 0, 0, 0);
  content_layout->setSpacing(kContentSpacing);

  auto* header = new QWidget(content);
  header->setFixedWidth(kHeaderWidth);
  auto* header_layout = new QHBoxLayout(header);
  header_layout->setContentsMargins(0, 0, 0, 0);
  title_label_ = new QLabel(header);
  title_label_->setWordWrap(true);
  QssSetter(title_label_)
      .SetObjectName("multiple_device_joining_center_title")
      .SetColor("ov_color_text_primary")
      .SetBold(true)
      .SetFontSize(18)
      .UseQss();
  header_layout->addWidget(title_label_, 0, Qt::AlignLeft);
  header_layout->addStretch(1);
  leave_button_ = new QFPushButton(header);
  QssSetter(leave_button_)
      .SetObjectName("leave_button")
      .SetBorderRadius(8)
      .SetPadding(12, 5, 12, 5)
      .SetFontSize(12)
      .ForNormal()
      .SetBorder(1.0, "ov_color_outline_primary", 1)
      .SetColor("ov_color_text_primary")
      .ForHover()
      .SetBorder(1.0, "ov_color_primary", 1)
      .SetColor("ov_color_text_septenary")
      .UseQss();
  header_layout->addWidget(leave_button_, 0, Qt::AlignRight);
  connect(leave_button_, &QPushButton::clicked, this, [this] { OnLeaveButtonClicked(); });
  content_layout->addWidget(header, 0, Qt::AlignLeft | Qt::AlignVCenter);

  for (int i = 0; i < 2; ++i) {
    auto* card = new SelectJoinModeQtDialogCard(content, std::string(), std::string(), 0, false);
    content_layout->addWidget(card, 0, Qt::AlignCenter);
    connect(card->join_button(), &QPushButton::clicked, this, [this, card] {
      OnCardClicked(card->join_button()->mapToGlobal(card->join_button()->rect().center()));
    });
    cards_.push_back(card);
  }
}

void SelectJoinModeQtDialog::UpdateUiData(const Variant* data) {
  if (!data || !data->IsMap()) return;
  title_label_->setText(QString::fromStdString(data->GetString(kUiTitle)));
  const QString cancel = QString::fromStdString(data->GetString(kUiCancelTitle));
  leave_button_->setText(cancel);
  // The button's own sheet sets its font; read it only once that sheet is applied.
  leave_button_->ensurePolished();
  const int cancel_width = leave_button_->fontMetrics().horizontalAdvance(cancel);
  // A long cancel text leaves the title no room rather than a negative width.
  title_label_->setFixedWidth(std::max(0, kTitleAndCancelWidth - cancel_width));

  const Variant& actions = data->Get(kUiActions);
  const size_t count = std::min(actions.IsArray() ? actions.Size() : size_t{0}, cards_.size());
  for (size_t i = 0; i < count; ++i) {
    const Variant& item = actions.At(i);
    cards_[i]->SetData(item.GetString(kItemTitle), item.GetString(kItemTitleTag),
                       item.GetString(kItemDesc), item.GetInt32(kItemType),
                       item.GetBool(kItemDisable, false));
  }
}

void SelectJoinModeQtDialog::SetCardClickedCallback(std::function<void(QWidget*, int)> callback) {
  card_clicked_callback_ = std::move(callback);
}

void SelectJoinModeQtDialog::SetCancelCallback(std::function<void(QWidget*)> callback) {
  cancel_callback_ = std::move(callback);
}

void SelectJoinModeQtDialog::mousePressEvent(QMouseEvent* event) {
  BaseDialog::mousePressEvent(event);
  OnCardClicked(event->globalPosition().toPoint());
}

void SelectJoinModeQtDialog::OnCardClicked(const QPoint& global_pos) {
  if (!card_clicked_callback_) return;
  for (SelectJoinModeQtDialogCard* card : cards_) {
    if (card->disabled() || !card->isVisible()) continue;
    if (!card->rect().contains(card->mapFromGlobal(global_pos))) continue;
    // A copy: the callback may end the page and with it this dialog.
    auto callback = card_clicked_callback_;
    callback(this, card->type());
    return;
  }
}

void SelectJoinModeQtDialog::OnLeaveButtonClicked() {
  if (!cancel_callback_) return;
  auto callback = cancel_callback_;
  callback(this);
}

}  // namespace join_meeting
