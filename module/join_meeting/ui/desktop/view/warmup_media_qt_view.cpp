/*
 * Runs the warm-up window shown before a meeting: a picture or a web player on the left, meeting
 * details and buttons on the right. Bound properties fill the labels and choose the medium, while
 * clicks and page events go back as actions through SendAction. material_type_ decides which
 * medium is handled, zero standing for the picture. Full screen lifts that widget out of the
 * dialog in steps: MediaEnterFullScreen requests it, eventFilter sizes the widget to the screen,
 * and OnFullScreenShot completes it after a delay. MediaExitFullScreen undoes any of these stages.
 */
#include "ui/desktop/view/warmup_media_qt_view.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <functional>
#include <type_traits>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "orvane/click_injector.h"
#include "ui/desktop/view/web_warmup_media_view.h"
#include "viewmodel/warmup_media_view_model_ids.h"
#include "widget_kit/controller_manager.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_ui_util.h"

using base::variant::Variant;

namespace join_meeting {

namespace {

namespace ids = warmup_page;

constexpr char kJoinPageUri[] = "orvane://page/premeeting/join";
// Qt::Window is what turns the embedded widget into a window of its own, and only a window can be
// shown full screen.
const Qt::WindowFlags kFullScreenFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;  // 0x40801

QString Text(const Variant& record, const char* key) {
  return QString::fromStdString(record.GetString(key));
}

// Line breaks count as whitespace too, so "Team\nsync" and "Team sync" both become "Teamsync" and
// compare as equal.
QString WithoutSpaces(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// One row of the meeting information, made once: the grey title (124 px at most), 15 px,
// then the white value label, 201 px wide until the titles are measured, both at the top.
// |setup| gives a value label of its own kind what only it needs.
template <class Value>
void BuildInfoRow(QPointer<QHBoxLayout>& row, QPointer<QFPlainLabel>& title,
                  QPointer<Value>& value, bool word_wrap, int line_height = 0,
                  const std::function<void(std::type_identity_t<Value>*)>& setup = {}) {
  // The pointers are references to the view's members, so whatever is created here is stored
  // there. The row has no parent yet; it gets one when the caller adds it to meeting_info_layout_.
  if (!row) {
    row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
  }
  if (!title) {
    title = new QFPlainLabel();
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    title->setAlignment(Qt::AlignLeft);
    title->setFixedWidth(WarmupMediaQTView::kTitleWidthMax);
    title->setWordWrap(false);
    QssSetter(title).SetColor("#939699").SetFontSize(16).UseQss();
    row->addWidget(title, 0, Qt::AlignTop);
  }
  row->addSpacing(15);
  if (value) return;
  value = new Value();
  value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  value->setAlignment(Qt::AlignLeft);
  value->setFixedWidth(201);
  value->setWordWrap(word_wrap);
  // type_identity_t in the parameter keeps |setup| out of template deduction: Value comes from
  // |value| alone, and a plain lambda can be passed. Rows that need nothing special leave it
  // empty, hence the test.
  if (setup) setup(value);
  QssSetter style(value);
  style.SetColor("#FFFFFF").SetFontSize(16);
  if (line_height > 0) style.SetLineHeight(line_height);
  style.UseQss();
  row->addWidget(value, 0, Qt::AlignTop);
}

}  // namespace

WarmupMediaQTView::WarmupMediaQTView() {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] view alloc";
  // Single shot, so one size change handled in eventFilter leads to one OnFullScreenShot; starting
  // the timer again while it runs only restarts the delay.
  full_screen_shot_.setSingleShot(true);
  full_screen_shot_.setInterval(kFullScreenDelayMs);
  QObject::connect(&full_screen_shot_, &QTimer::timeout, this,
                   &WarmupMediaQTView::OnFullScreenShot);
}

WarmupMediaQTView::~WarmupMediaQTView() {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] view dealloc";
  AppBaseQTView::Dispose();
}

// ---- Frame ----

QWidget* WarmupMediaQTView::BuildFrame(QWidget*, Variant* params) {
  if (!warmup_media_view_dialog_) {
    warmup_media_view_dialog_ =
        new BaseDialog(this, nullptr, "warmup_media",
                       BaseDialog::kStyleClose | BaseDialog::kStyleMinimize, "", {}, true);
    warmup_media_view_dialog_->SetupTitleBarBGThemeMask();
  }
  // Copied because the web view is built much later, when SetWebMediaWidgetEnabled passes these
  // parameters to its Build. A null |params| keeps those of an earlier call.
  if (params) build_params_ = *params;
  SetUpUI();
  QObject::connect(warmup_media_view_dialog_, &QObject::destroyed, this,
                   [this] { warmup_media_view_dialog_.clear(); });
  return warmup_media_view_dialog_;
}

void WarmupMediaQTView::SetUpUI() {
  BaseDialog* dialog = warmup_media_view_dialog_;
  if (!dialog) {
    BASE_LOG(base::log::kLevelDebug) << "warmup_media_view_dialog_ is null";
    return;
  }
  dialog->SetFixedWndSize(960, 640);
  OVQtUiUtil::SetupQss(dialog, QStringLiteral(":/qss/warmup_media"), true);
  dialog->SetTitleBarFlags(5);
  dialog->CenterToCurrentScreen();
  if (!main_layout_) {
    main_layout_ = new QVBoxLayout(dialog->GetMainWidget());
    main_layout_->setSpacing(0);
    main_layout_->setContentsMargins(0, 0, 0, 0);
  }
  if (!warmup_bg_label_) {
    warmup_bg_label_ = new QFPlainLabel();
    content_layout_ = new QHBoxLayout(warmup_bg_label_);
    content_layout_->setSpacing(0);
    content_layout_->setContentsMargins(40, 149, 40, 0);
    warmup_bg_label_->setObjectName(QStringLiteral("warmup_bg_image"));
    warmup_bg_label_->setFixedSize(960, 610);
    warmup_bg_label_->setScaledContents(true);
    warmup_bg_label_->setPixmap(
        OVQtUiUtil::GetHdpiImage(dialog, QStringLiteral(":/images/warmup/warmup_bg")));
    main_layout_->addWidget(warmup_bg_label_, 0, Qt::AlignCenter);
  }
  // The order fixes the columns: content_layout_ fills from the left, so the media placeholder
  // must be added before the meeting details. Both calls rely on content_layout_ having been
  // created above.
  CreateWarmupMediaUI();
  CreateMeetingInfoUI();
}

void WarmupMediaQTView::CreateWarmupMediaUI() {
  BaseDialog* dialog = warmup_media_view_dialog_;
  if (!media_placeholder_ && content_layout_) {
    // An empty widget reserves the left column. The picture and the player are not in the layout
    // but lie over this spot as children of the dialog, so either can leave for full screen and
    // return without the details on the right moving.
    media_placeholder_ = new QWidget();
    media_placeholder_->setFixedSize(kMediaWidth, kMediaHeight);
    content_layout_->addWidget(media_placeholder_, 0, Qt::AlignTop);
  }
  if (!warmup_image_label_) {
    warmup_image_label_ = new QFPlainLabel(QString(), dialog);
    warmup_image_label_->setObjectName(QStringLiteral("warmup_image_image"));
    warmup_image_label_->setFixedSize(kMediaWidth, kMediaHeight);
    warmup_image_label_->setVisible(true);
    warmup_image_label_->setScaledContents(true);
    warmup_image_label_->setPixmap(
        OVQtUiUtil::GetHdpiImage(dialog, QStringLiteral(":/images/warmup/warmup_pic")));
    warmup_image_label_->move(kMediaX, kMediaY);
  }
  if (full_screen_btn_) return;
  full_screen_btn_ = new QFPushButton(warmup_image_label_);
  full_screen_btn_->setObjectName(QStringLiteral("warmup_full_screen_button"));
  full_screen_btn_->setFixedSize(20, 20);
  full_screen_btn_->setIconSize(QSize(20, 20));
  full_screen_btn_->setIcon(QIcon(QStringLiteral(":/images/warmup/icon_full")));
  full_screen_btn_->setVisible(true);
  // 18 pixels from the right edge and 15 from the bottom. The button is a child of the picture, so
  // it goes into full screen with it, and its place must be worked out again whenever the
  // picture's size changes.
  full_screen_btn_->move(warmup_image_label_->width() - 18 - full_screen_btn_->width(),
                         warmup_image_label_->height() - 15 - full_screen_btn_->height());
  full_screen_btn_->RegisterClickCallback(this, [this] {
    if (is_full_screen_) {
      MediaExitFullScreen();
    } else {
      MediaEnterFullScreen();
    }
  });
}

void WarmupMediaQTView::CreateMeetingInfoUI() {
  if (!meeting_info_widget_ && content_layout_) {
    meeting_info_widget_ = new QWidget();
    meeting_info_widget_->setFixedSize(340, kMediaHeight);
    meeting_info_layout_ = new QVBoxLayout(meeting_info_widget_);
    meeting_info_layout_->setSpacing(0);
    meeting_info_layout_->setContentsMargins(0, 0, 0, 0);
    content_layout_->addSpacing(40);
    content_layout_->addWidget(meeting_info_widget_, 0, Qt::AlignTop);
  }
  // The row builders below use this layout without testing it, so nothing may be built when it is
  // missing.
  if (!meeting_info_layout_) return;
  if (!warmup_title_label_) {
    warmup_title_label_ = new QFPlainLabel();
    warmup_title_label_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    warmup_title_label_->setAlignment(Qt::AlignLeft);
    // OnUIData reads this limit back to decide whether the title has to be cut.
    warmup_title_label_->setMaximumWidth(meeting_info_widget_->width());
    QssSetter(warmup_title_label_).SetColor("#FFFFFF").SetFontSize(30).SetBold(true).UseQss();
    meeting_info_layout_->addWidget(warmup_title_label_, 0);
  }
  CreateMeetingThemeUI();
  CreateMeetingCodeUI();
  CreateMeetingTimeUI();
  CreateBottomBtnUI();
}

void WarmupMediaQTView::CreateMeetingThemeUI() {
  // The only row that passes a line height and a setup function: its QFLabel wraps and adjusts its
  // height, as the subject may take several lines.
  BuildInfoRow(theme_layout_, theme_title_label_, theme_label_, true, 24, [](QFLabel* label) {
    label->SetAutoAdjustHeight(true);
    label->SetTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  });
  meeting_info_layout_->addSpacing(32);
  meeting_info_layout_->addLayout(theme_layout_);
}

void WarmupMediaQTView::CreateMeetingCodeUI() {
  BuildInfoRow(code_layout_, code_title_label_, code_label_, false);
  if (!copy_btn_) {
    copy_btn_ = new QFPushButton();
    copy_btn_->setObjectName(QStringLiteral("warmup_copy_button"));
    copy_btn_->setProperty("button-type", QStringLiteral("warmup__copy__button"));
    copy_btn_->setFixedSize(16, 16);
    code_layout_->addSpacing(11);
    code_layout_->addWidget(copy_btn_, 0, Qt::AlignVCenter);
    copy_btn_->RegisterClickCallback(this, [this] {
      if (!code_label_) return;
      // Taken from the label, which holds the code uncut because AdjustMeetingInfoWidths widens it
      // to its text. The click does not touch the clipboard itself; that is written when
      // kPropClipboardText arrives.
      const Variant code(code_label_->text().toUtf8().toStdString());
      SendAction(ids::kActionCopyMeetingCode, &code);
    });
  }
  code_layout_->addStretch();
  meeting_info_layout_->addSpacing(16);
  meeting_info_layout_->addLayout(code_layout_);
}

void WarmupMediaQTView::CreateMeetingTimeUI() {
  BuildInfoRow(time_layout_, time_title_label_, time_label_, true);
  meeting_info_layout_->addSpacing(16);
  meeting_info_layout_->addLayout(time_layout_);
}

void WarmupMediaQTView::CreateBottomBtnUI() {
  if (!bottom_btn_layout_) {
    bottom_btn_layout_ = new QHBoxLayout();
    bottom_btn_layout_->setSpacing(0);
    bottom_btn_layout_->setContentsMargins(0, 0, 0, 0);
  }
  if (!leave_btn_) {
    leave_btn_ = new QFPushButton();
    QssSetter(leave_btn_)
        .SetBorderRadius(4)
        .SetFontSize(16)
        .SetBackground("transparent")
        .SetColor("#FFFFFF")
        .SetBorder(1.0, "#FFFFFF", 1)
        .ForHover()
        .SetColor("#3392FF")
        .SetBorder(1.0, "#3392FF", 1)
        .ForPress()
        .SetColor("#3392FF")
        .SetBorder(1.0, "#3392FF", 1)
        .UseQss();
    leave_btn_->setFixedSize(120, 40);
    bottom_btn_layout_->addWidget(leave_btn_, 0, Qt::AlignVCenter);
    leave_btn_->RegisterClickCallback(this, [this] { SendAction(ids::kActionLeave); });
  }
  bottom_btn_layout_->addSpacing(12);
  if (!invite_btn_) {
    invite_btn_ = new QFPushButton();
    invite_btn_->SetButtonType(QFPushButton::kButtonTypePrimary);
    invite_btn_->setFixedSize(120, 40);
    bottom_btn_layout_->addWidget(invite_btn_, 0, Qt::AlignVCenter);
    invite_btn_->RegisterClickCallback(this, [this] { SendAction(ids::kActionInvite); });
  }
  bottom_btn_layout_->addStretch();
  // The stretch takes up the free height, which keeps the buttons at the bottom of the column
  // however many lines the subject needs.
  meeting_info_layout_->addStretch();
  meeting_info_layout_->addLayout(bottom_btn_layout_);
}

// ---- Lifecycle ----

void WarmupMediaQTView::Show() {
  AppQTWindowView::Show();
  if (!warmup_media_view_dialog_) return;
  warmup_media_view_dialog_->show();
  warmup_media_view_dialog_->raise();
}

void WarmupMediaQTView::OnActivate() {
  // Covers the picture only. The player's container does not exist until it is needed and gets its
  // filter in SetWebMediaWidgetEnabled.
  if (warmup_image_label_) warmup_image_label_->installEventFilter(this);
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] view active";
}

void WarmupMediaQTView::OnDeactivate() {
  if (view_model()) UnbindAllProps();
  if (warmup_image_label_) warmup_image_label_->removeEventFilter(this);
  if (warmup_media_widget_) warmup_media_widget_->removeEventFilter(this);
  if (full_screen_btn_) full_screen_btn_->disconnect();
  // A switch to full screen that is still waiting must not complete while the view is inactive.
  full_screen_shot_.stop();
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] view deactive";
}

void WarmupMediaQTView::OnDispose() {
  if (web_media_view_) {
    // The web view holds this object as its delegate, so the link is cut first; otherwise events
    // raised during its disposal would reach a view that is itself being taken down.
    web_media_view_->SetEventDelegate(nullptr);
    web_media_view_->Dispose();
    web_media_view_.reset();
  }
  full_screen_shot_.stop();
  // Forgotten before close(), so OnCloseEvent does not ask for Dispose again.
  if (QPointer<BaseDialog> dialog = warmup_media_view_dialog_) {
    warmup_media_view_dialog_.clear();
    dialog->close();
  }
  AppQTWindowView::OnDispose();
}

bool WarmupMediaQTView::OnCloseEvent(BaseDialog* dialog) {
  BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] close event.";
  // The null test matters because warmup_media_view_dialog_ is null once OnDispose has run, and a
  // null argument would then compare as equal.
  if (dialog && dialog == warmup_media_view_dialog_) Dispose();
  return AppQTWindowView::OnCloseEvent(dialog);
}

void WarmupMediaQTView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  if (!view_model) return;
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  // Gives every handler the same two guarantees: it runs only while the view is alive, and it gets
  // a Variant by reference even if the property was published as null, which arrives as an empty
  // one.
  auto bind = [this, weak](int32_t id, std::function<void(const Variant&)> handler) {
    BindProp(id, [weak, handler = std::move(handler)](const Variant* value, const Variant*) {
      if (!weak.lock()) {
        BASE_LOG(base::log::kLevelError) << "self is released";
        return;
      }
      handler(value ? *value : Variant());
    });
  };
  bind(ids::kPropUiData, [this](const Variant& v) { OnUIData(v); });
  bind(ids::kPropMediaInfo, [this](const Variant& v) { OnMediaInfo(v); });
  bind(ids::kPropWebviewInfo, [this](const Variant& v) { OnWebviewInfo(v); });
  bind(ids::kPropUpdateWebviewUrl, [this](const Variant& v) { OnUpdateWebviewUrl(v); });
  bind(ids::kPropFullShowState, [this](const Variant& v) { OnFullShowChanged(v.ToBool()); });
  bind(ids::kPropDisposeView, [this](const Variant&) { Dispose(); });
  bind(ids::kPropPlaylist, [this](const Variant& v) { OnWarmupWebviewMediaInfoUpdate(v); });
  bind(ids::kPropCloseJoinPage, [this](const Variant&) { CloseJoinMeetingPage(); });
  bind(ids::kPropClipboardText, [](const Variant& v) {
    // An empty value is not a string, so it leaves the user's clipboard as it is instead of wiping
    // it.
    if (!v.IsString()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(QString::fromStdString(v.ToString()), QClipboard::Clipboard);
  });
  bind(ids::kPropInviteButtonVisible, [this](const Variant& v) {
    if (invite_btn_) invite_btn_->setVisible(v.ToBool());
  });
  bind(ids::kPropCopyButtonVisible, [this](const Variant& v) {
    if (copy_btn_) copy_btn_->setVisible(v.ToBool());
  });
}

void WarmupMediaQTView::SendAction(int32_t action, const Variant* param) {
  if (auto* vm = view_model()) vm->Handle(action, param);
}

void WarmupMediaQTView::CloseJoinMeetingPage() {
  auto controller = ControllerManager::Instance().IocGet(kJoinPageUri, true);
  if (controller) controller->Call("close", nullptr);
}

// ---- Meeting information ----

void WarmupMediaQTView::OnUIData(const Variant& record) {
  BaseDialog* dialog = warmup_media_view_dialog_;
  if (!dialog) {
    BASE_LOG(base::log::kLevelDebug) << "warmup_media_view_dialog_ is null";
    return;
  }
  if (warmup_title_label_) {
    const QString title = Text(record, ids::kUiWarmupTitle);
    warmup_title_label_->setText(title);
    // The limit is the column's 340 pixels. A title 400 pixels wide is cut with an ellipsis and
    // appears in full in the tooltip; one of 300 is shown whole.
    const QFontMetrics metrics(warmup_title_label_->font());
    const int max_width = warmup_title_label_->maximumWidth();
    // Cleared when the text fits, so a short title drops an earlier long one's tooltip.
    warmup_title_label_->setToolTip(metrics.horizontalAdvance(title) > max_width ? title
                                                                                 : QString());
    warmup_title_label_->setText(metrics.elidedText(title, Qt::ElideRight, max_width, 0));
  }
  if (theme_title_label_) theme_title_label_->setText(Text(record, ids::kUiMeetingThemeTitle));
  if (theme_label_) {
    theme_label_->SetElideText(Text(record, ids::kUiMeetingTheme), 3);
  }
  if (code_title_label_) code_title_label_->setText(Text(record, ids::kUiMeetingCodeTitle));
  if (code_label_) code_label_->setText(Text(record, ids::kUiMeetingCode));
  if (time_title_label_) time_title_label_->setText(Text(record, ids::kUiMeetingTimeTitle));
  if (time_label_) time_label_->setText(Text(record, ids::kUiMeetingTime));
  if (leave_btn_) leave_btn_->setText(Text(record, ids::kUiLeaveTitle));
  if (invite_btn_) invite_btn_->setText(Text(record, ids::kUiInviteBtnText));
  const QString nav_title = Text(record, ids::kUiNavHeaderTitle);
  dialog->setWindowTitle(nav_title);
  dialog->SetTitle(nav_title);
  // Must follow the setText calls, as it measures the new texts, and must come before the tooltip
  // test below, as it changes the subject's width and elides it again.
  AdjustMeetingInfoWidths();
  if (theme_label_) {
    // Judged once the subject has its final width; cleared when it fits.
    const QString theme = theme_label_->GetElideText();
    const QString shown = theme_label_->text();
    // Whitespace is ignored so that only missing characters count. "Plan for\nthe year" still
    // matches "Plan for the year", whereas a text ending in an ellipsis does not and gets the
    // tooltip.
    const bool cut = !shown.isEmpty() && WithoutSpaces(shown) != WithoutSpaces(theme);
    theme_label_->SetMultiLineToolTip(cut ? theme : QString());
  }
}

void WarmupMediaQTView::AdjustMeetingInfoWidths() {
  if (!theme_title_label_ || !code_title_label_ || !time_title_label_) return;
  // One font serves for measuring all three titles and the code, since BuildInfoRow styles them
  // with the same size.
  const QFontMetrics metrics(theme_title_label_->font());
  QFPlainLabel* titles[] = {theme_title_label_, code_title_label_, time_title_label_};
  int width = 0;
  for (QFPlainLabel* title : titles) {
    width = std::max(width, metrics.horizontalAdvance(title->text()));
  }
  // The column is as wide as the widest title, up to the limit. Titles of 60, 80 and 70 pixels
  // give 80 and leave 340 - 15 - 80 = 245 for the values. If one needs 150, the width stops at
  // 124, that title is elided and the values get 201.
  width = std::min(width, kTitleWidthMax);
  for (QFPlainLabel* title : titles) {
    title->setFixedWidth(width);
    // The cut text replaces the full one, so a later call would measure the shortened title.
    // OnUIData therefore sets the full titles again before each call.
    title->setText(metrics.elidedText(title->text(), Qt::ElideRight, width, Qt::TextShowMnemonic));
  }
  const int value_width = (meeting_info_widget_ ? meeting_info_widget_->width() : 340) - 15 - width;
  if (theme_label_) {
    theme_label_->setFixedWidth(value_width);
    // The subject is elided again for its new width.
    theme_label_->SetElideText(theme_label_->GetElideText(), 3);
  }
  if (time_label_) time_label_->setFixedWidth(value_width);
  // Exactly as wide as the code, so that the copy button follows it directly and not at the far
  // end of the column.
  if (code_label_) code_label_->setFixedWidth(metrics.horizontalAdvance(code_label_->text()));
}

// ---- Media and player ----

void WarmupMediaQTView::OnMediaInfo(const Variant& record) {
  // Also while full screen is only requested: the widget already is a window of its own,
  // and a switch of mode would leave it out there, the picture later shown outside the
  // dialog.
  if (is_full_screen_ || is_entering_full_screen_) MediaExitFullScreen();
  // Changed only after leaving full screen: MediaExitFullScreen picks the widget to bring back by
  // the old type, and with the new one it would restore the wrong widget.
  material_type_ = record.GetInt32(ids::kMediaMaterialType);
  if (material_type_ == static_cast<int32_t>(ids::WarmupPlayType::kPicture)) {
    if (full_screen_btn_) full_screen_btn_->setVisible(true);
    if (warmup_media_widget_) SetWebMediaWidgetEnabled(false);
    if (warmup_image_label_) {
      warmup_image_label_->setVisible(true);
      QString path = Text(record, ids::kMediaImageUrl);
      // Without an image of its own the material shows the built-in picture, not an empty label.
      if (path.isEmpty()) path = QStringLiteral(":/images/warmup/warmup_pic");
      warmup_image_label_->setPixmap(OVQtUiUtil::GetHdpiImage(warmup_media_view_dialog_, path));
    }
    return;
  }
  if (warmup_image_label_) warmup_image_label_->setVisible(false);
  if (full_screen_btn_) full_screen_btn_->setVisible(false);
  SetWebMediaWidgetEnabled(true);
  if (!warmup_media_widget_ || !web_media_view_) return;
  // The playlist and the address may have arrived before there was a player, when their handlers
  // could only store them, so they are handed over now.
  if (!webview_media_info_.IsNull()) SendToPage(ids::kBridgeMediaInfo, webview_media_info_);
  if (!webview_url_.empty()) web_media_view_->LoadUrl(webview_url_);
  SendToPage(ids::kBridgeFullScreen, Variant(is_full_screen_));
}

void WarmupMediaQTView::OnWebviewInfo(const Variant& value) {
  webview_url_ = value.GetString(ids::kKeyWebviewUrl);
}

void WarmupMediaQTView::OnUpdateWebviewUrl(const Variant& value) {
  webview_url_ = value.GetString(ids::kKeyUpdateWebviewUrl);
  // Loaded at once only if a player is in use. Otherwise the address waits in webview_url_ until
  // OnMediaInfo switches to one.
  if (material_type_ != 0 && !webview_url_.empty() && web_media_view_) {
    web_media_view_->LoadUrl(webview_url_);
  }
}

void WarmupMediaQTView::OnWarmupWebviewMediaInfoUpdate(const Variant& value) {
  BASE_LOG(base::log::kLevelDebug)
      << "warmup webview media info " << framework::VariantToString(value);
  // Only stored here. It reaches the page from OnMediaInfo, HandleWebviewEvent and OnWebviewPlay.
  webview_media_info_ = value;
}

void WarmupMediaQTView::OnFullShowChanged(bool full) {
  if (full == is_full_screen_) return;
  if (full) {
    MediaEnterFullScreen();
  } else {
    MediaExitFullScreen();
  }
}

void WarmupMediaQTView::SetWebMediaWidgetEnabled(bool on) {
  if (on) {
    // Going from one player material to another keeps the existing container and web view, and
    // OnMediaInfo just loads the new content into them.
    if (warmup_media_widget_) return;
    auto* container = new QWidget(warmup_media_view_dialog_);
    container->setObjectName(QStringLiteral("warmup_media_widget"));
    container->setFixedSize(kMediaWidth, kMediaHeight);
    // Lets eventFilter see the container's Escape key, close and window state changes, as it does
    // for the picture.
    container->installEventFilter(this);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    warmup_media_widget_ = container;
    web_media_view_ = std::make_shared<WebWarmupMediaView>();
    QssSetter(container).SetBGColor("#000000").SetFontSize(16).UseQss();
    container->setAttribute(Qt::WA_StyledBackground);
    web_media_view_->Build({}, container, build_params_, true);
    web_media_view_->SetEventDelegate(this);
    container->move(kMediaX, kMediaY);
    container->setVisible(true);
    return;
  }
  if (!web_media_view_ || !warmup_media_widget_) return;
  QWidget* container = warmup_media_widget_;
  container->removeEventFilter(this);
  // Detached before Dispose, so that the web view no longer calls back into this object while it
  // shuts down.
  web_media_view_->SetEventDelegate(nullptr);
  web_media_view_->Dispose();
  web_media_view_.reset();
  // Forgotten at once although deleteLater destroys the container only later, from the event loop.
  // If the player is switched on again before that, a new container is built instead of the dying
  // one being reused.
  warmup_media_widget_.clear();
  // Left over the picture it would hide it, and each switch would leave one behind.
  container->hide();
  container->deleteLater();
}

void WarmupMediaQTView::SendToPage(int code, const Variant& data) {
  if (web_media_view_) {
    web_media_view_->HandleExternalAction(WebWarmupMediaView::kPluginName, code, &data);
  }
}

void WarmupMediaQTView::HandleWebviewEvent(const Variant*) {
  // The event itself is not examined: any one makes the page receive the current playlist again,
  // provided there is one.
  if (!webview_media_info_.IsNull()) SendToPage(ids::kBridgeMediaInfo, webview_media_info_);
}

void WarmupMediaQTView::HandleWebviewExternalCallback(int code, const Variant* data) {
  const Variant none;
  // A null |data| is read as an empty Variant, so the cases below need no null test of their own;
  // OnWebviewPlay gets the raw pointer and does its own.
  const Variant& value = data ? *data : none;
  BASE_LOG(base::log::kLevelDebug)
      << "warmup external callback " << framework::VariantToString(value);
  switch (code) {
    case ids::kBridgeLoadError:
      if (value.GetBool(ids::kBridgeKeyLoadError)) SendAction(ids::kActionLoadError);
      break;
    case ids::kBridgeFullScreenAsk:
      OnFullShowChanged(value.ToBool());
      break;
    case ids::kBridgePlay:
      OnWebviewPlay(data);
      break;
    default:
      break;
  }
}

void WarmupMediaQTView::OnWebviewPlay(const Variant* data) {
  if (!webview_media_info_.IsNull() && material_type_ != 0) {
    SendToPage(ids::kBridgeMediaInfo, webview_media_info_);
  }
  // Missing data counts as not playing: no click is posted, but the result is still reported, with
  // false.
  const bool play = data && data->GetBool(ids::kBridgeKeyPlay);
  if (play && warmup_media_widget_) {
    // In the container's own logical coordinates: right in the window and in full screen,
    // whatever the screen's pixel ratio.
    QWidget* container = warmup_media_widget_;
    ClickInjector::Get().PostLeftClick(container,
                                       QPoint(container->width() / 2, container->height() / 2));
  }
  Variant result = Variant::MakeMap();
  result.Set(ids::kKeyIsVideoLoadSuccess, play);
  SendAction(ids::kActionVideoLoadSuccess, &result);
}

void WarmupMediaQTView::NotifyWebviewFullScreen(bool full) {
  if (web_media_view_) SendToPage(ids::kBridgeFullScreen, Variant(full));
}

void WarmupMediaQTView::UpdateFullScreenIcon(bool full) {
  if (!full_screen_btn_) return;
  full_screen_btn_->setIcon(QIcon(full ? QStringLiteral(":/images/warmup/icon_return")
                                       : QStringLiteral(":/images/warmup/icon_full")));
}

// ---- Full screen ----

std::string WarmupMediaQTView::WindowStateName(const QWidget* widget) {
  if (!widget) return std::string();
  // The states are flags and several can be set together, so the order decides: a full-screen
  // window that is also active gives "FullScreen", and "Active" appears only if none of the three
  // before it is set. The result is used for logging.
  const Qt::WindowStates states = widget->windowState();
  if (states & Qt::WindowMinimized) return "Minimized";
  if (states & Qt::WindowMaximized) return "Maximized";
  if (states & Qt::WindowFullScreen) return "FullScreen";
  if (states & Qt::WindowActive) return "Active";
  return "Normal";
}

void WarmupMediaQTView::MediaEnterFullScreen() {
  if (warmup_media_widget_) {
    BASE_LOG(base::log::kLevelDebug)
        << "warmup_media_widget_ current state is " << WindowStateName(warmup_media_widget_);
  }
  if (warmup_image_label_) {
    BASE_LOG(base::log::kLevelDebug)
        << "warmup_image_label_ current state is " << WindowStateName(warmup_image_label_);
  }
  // Stays set until MediaExitFullScreen clears it, so a repeated request ends here both during the
  // switch and after it.
  if (is_entering_full_screen_) {
    BASE_LOG(base::log::kLevelDebug) << "is will full screen, return.";
    return;
  }
  if (BaseDialog* dialog = warmup_media_view_dialog_) {
    dialog->CenterToCurrentScreen();
    QWidget* widget = material_type_ != 0 ? static_cast<QWidget*>(warmup_media_widget_)
                                          : static_cast<QWidget*>(warmup_image_label_);
    if (is_full_screen_) {
      if (material_type_ != 0) {
        NotifyWebviewFullScreen(true);
      } else {
        UpdateFullScreenIcon(true);
      }
      BASE_LOG(base::log::kLevelWarning) << "already full screen.";
      return;
    }
    if (widget) {
      widget->setWindowFlags(kFullScreenFlags);
      if (material_type_ == 0) UpdateFullScreenIcon(true);
      // Set before showFullScreen, because the window state change may be delivered from within
      // that call, and eventFilter ignores the change unless the flag is already up.
      is_entering_full_screen_ = true;
      widget->showFullScreen();
      BASE_LOG(base::log::kLevelDebug)
          << "warmup widget is already fullscreen "
          << (material_type_ != 0 ? "warmup_media_widget_" : "warmup_image_label_")
          << " current state is " << WindowStateName(widget);
    }
    // With its new flags the widget is a window of its own, so hiding the dialog does not hide it
    // as well.
    dialog->setVisible(false);
    SendAction(ids::kActionEnterFullScreen);
  }
  BASE_LOG(base::log::kLevelDebug) << "warmup widget is already fullscreen";
}

void WarmupMediaQTView::RestoreMediaWidget(QWidget* widget) {
  // Without Qt::Window the widget stops being a window of its own. Qt hides a widget when its
  // flags change, which is one reason why it has to be shown again at the end.
  widget->setWindowFlags(Qt::FramelessWindowHint);
  widget->showNormal();
  widget->setParent(warmup_media_view_dialog_);
  // eventFilter fixed the size to that of the screen, so it must be fixed again to the embedded
  // one. The position that follows is relative to the dialog and is right only now that the widget
  // is its child again.
  widget->setFixedSize(kMediaWidth, kMediaHeight);
  widget->move(kMediaX, kMediaY);
  widget->setVisible(true);
}

void WarmupMediaQTView::MediaExitFullScreen() {
  if (warmup_media_widget_) {
    BASE_LOG(base::log::kLevelDebug)
        << "warmup_media_widget_ current state is " << WindowStateName(warmup_media_widget_);
  }
  if (warmup_image_label_) {
    BASE_LOG(base::log::kLevelDebug)
        << "warmup_image_label_ current state is " << WindowStateName(warmup_image_label_);
  }
  if (BaseDialog* dialog = warmup_media_view_dialog_) {
    // Cleared before the widget is restored: showNormal changes the window state as well, and
    // eventFilter must not take that for another entry into full screen.
    is_entering_full_screen_ = false;
    // A shot still pending must not make the widget full screen again.
    full_screen_shot_.stop();
    full_screen_target_.clear();
    // Shown before the widget returns, since a child becomes visible only inside a visible parent.
    dialog->setVisible(true);
    dialog->CenterToCurrentScreen();
    const bool player = material_type_ != 0;
    QWidget* widget = player ? static_cast<QWidget*>(warmup_media_widget_)
                             : static_cast<QWidget*>(warmup_image_label_);
    // Requested or full: a widget that is still a window of its own comes back.
    if (!is_full_screen_ && !(widget && widget->isWindow())) {
      BASE_LOG(base::log::kLevelWarning) << "already not full screen.";
    } else {
      if (widget) RestoreMediaWidget(widget);
      if (!player && full_screen_btn_ && warmup_image_label_) {
        // Computed after the restore, when width() and height() are those of the embedded picture
        // again.
        full_screen_btn_->move(warmup_image_label_->width() - 18 - full_screen_btn_->width(),
                               warmup_image_label_->height() - 15 - full_screen_btn_->height());
      }
      UpdateFullScreenIcon(false);
      is_full_screen_ = false;
      // Only the player's page has to be told; the picture shows its state through the button's
      // icon alone.
      if (player) NotifyWebviewFullScreen(false);
      BASE_LOG(base::log::kLevelDebug) << "warmup widget is already quit fullscreen "
                                       << (player ? "warmup_media_widget_" : "warmup_image_label_")
                                       << " current state is " << WindowStateName(widget);
    }
  }
  BASE_LOG(base::log::kLevelDebug) << "warmup widget is already quit fullscreen";
}

void WarmupMediaQTView::OnFullScreenShot() {
  // Taken and cleared first, so each target is used once. An exit during the delay has already
  // cleared both the target and the flag, and the shot then does nothing.
  QWidget* widget = full_screen_target_;
  full_screen_target_.clear();
  if (!widget || !is_entering_full_screen_) return;
  widget->showFullScreen();
  // Full screen counts as reached only here, not when it was requested. During the delay
  // is_full_screen_ is still false, so Escape does not yet trigger an exit.
  is_full_screen_ = true;
}

void WarmupMediaQTView::RunFullScreenShotNow() {
  // Completes a waiting switch without the rest of the delay. If none is waiting, nothing happens;
  // stopping the timer keeps the same shot from running a second time.
  if (!full_screen_shot_.isActive()) return;
  full_screen_shot_.stop();
  OnFullScreenShot();
}

bool WarmupMediaQTView::eventFilter(QObject* watched, QEvent* event) {
  // The null test keeps a null |watched| from matching a medium that does not exist, since its
  // QPointer is null too.
  const bool on_media =
      watched && (watched == warmup_media_widget_.data() || watched == warmup_image_label_.data());
  if (on_media) {
    switch (event->type()) {
      case QEvent::Close:
        if (warmup_media_view_dialog_) {
          // In full screen the medium is a window that can be closed by itself while the dialog is
          // hidden, so closing it ends the whole view.
          Dispose();
          BASE_LOG(base::log::kLevelDebug) << "[webinar warmup] close event.";
        }
        break;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && is_full_screen_) {
          MediaExitFullScreen();
          // Taken: the widget is back inside the dialog, where an Esc going on would close it.
          event->accept();
          return true;
        }
        break;
      case QEvent::WindowStateChange: {
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        BaseDialog* dialog = warmup_media_view_dialog_;
        // Accepts only the first step of a requested switch, from no state at all. Later changes,
        // such as those from the repeated showFullScreen calls, have another old state and do not
        // restart the timer.
        if (change->oldState() != Qt::WindowNoState || !is_entering_full_screen_ || !dialog) {
          break;
        }
        // The dialog's screen decides, so on a second monitor the medium fills that monitor and
        // not the primary one.
        QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        const QRect rect = screen ? screen->geometry() : QRect();
        auto* widget = static_cast<QWidget*>(watched);
        // For a screen of 1920 x 1080 whose corner is at (1920, 0), the widget gets that size and
        // position. The picture's 20-pixel button then goes to x = 1920 - 18 - 20 = 1882 and y =
        // 1080 - 15 - 20 = 1045 inside it.
        widget->setFixedSize(rect.width(), rect.height());
        widget->move(rect.x(), rect.y());
        if (widget == warmup_image_label_.data() && full_screen_btn_) {
          full_screen_btn_->move(widget->width() - 18 - full_screen_btn_->width(),
                                 widget->height() - 15 - full_screen_btn_->height());
        }
        // Remembered for the timer, which asks for full screen once more after the new size and
        // position have been applied.
        full_screen_target_ = widget;
        full_screen_shot_.start();
        if (widget == warmup_media_widget_.data()) widget->showFullScreen();
        BASE_LOG(base::log::kLevelDebug)
            << "warmup widget is already fullscreen "
            << (widget == warmup_media_widget_.data() ? "warmup_media_widget_"
                                                      : "warmup_image_label_")
            << " current state is " << WindowStateName(widget);
        break;
      }
      default:
        break;
    }
  }
  return AppQTWindowView::eventFilter(watched, event);
}

}  // namespace join_meeting
