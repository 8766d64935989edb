/*
 * Builds the waiting-room window and keeps its widgets in step with the bound view model.
 * BuildFrame makes the widget tree: backgrounds, an advertisement column, and a centre panel with
 * wording, information rows, chat bullets and buttons. OnViewModelBoundEx ties properties to
 * handlers that write into those widgets, and clicks travel back through SendAction.
 * |in_waitingroom_wnd_| tells whether a frame exists, and most handlers test it before they touch
 * a child. |center_width_| follows the wording and bounds the subject and the nickname.
 * Contributed advertisements enter through the containers in |extension_views_|.
 */
#include "ui/desktop/view/in_waiting_room_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "base/log/log.h"
#include "runtime/join_meeting_module_runtime.h"
#include "viewmodel/join_meeting_pages.h"
#include "ui/desktop/view/waiting_room_chat_bullet_view.h"
#include "ui/desktop/view/waiting_room_view_point_label.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "widget_kit/color_converter.h"
#include "widget_kit/popup_menu_button.h"
#include "widget_kit/qf_image_push_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_tool_button.h"
#include "widget_kit/qf_widget.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/qt_string_utils.h"
#include "widget_kit/qt_ui_util.h"
#include "widget_kit/text_red_dot_widget.h"

namespace join_meeting {

using namespace waiting_room;  // NOLINT(google-build-using-namespace)
using base::variant::Variant;

namespace {

constexpr char kImages[] = ":/images/join_meeting/waitting_room/";

// Joins the resource folder and a picture name: "waiting_room_host_key" gives
// ":/images/join_meeting/waitting_room/waiting_room_host_key".
QString Image(const char* name) { return QString::fromLatin1(kImages) + QLatin1String(name); }

QString Str(const Variant& record, const char* key) {
  return QTStringUtils::StdStr2QStr(record.GetString(key));
}

// Handlers call this first, so a null value and a value of another type are both ignored and leave
// the window as it was.
bool IsMap(const Variant* value) { return value && value->IsMap(); }

const void* Address(const void* object) { return object; }

// A row of the information panel: its own horizontal layout, no spacing, no margins.
QHBoxLayout* RowLayout(QWidget* row) {
  auto* layout = new QHBoxLayout(row);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

// Sets the height but no width: UpdateTitleColumnWidth gives the titles one common width later.
// With |plain| false the label keeps its default text format. The fixed height of 24 equals the
// line height set below, so one line fills the label.
QFLabel* CreateTitleLabel(QWidget* parent, bool plain) {
  auto* label = new QFLabel(parent);
  label->setFixedHeight(24);
  label->SetTextContentVerticalOffset(-3);
  if (plain) label->setTextFormat(Qt::PlainText);
  QssSetter setter(label);
  setter.ResetQss();
  setter.SetColor("#FFFFFF").SetFontSize(16).SetLineHeight(24).UseQss();
  return label;
}

// 268 is the starting limit for the width. The start time keeps it, while UpdateNicknameContent
// replaces it for the nickname with the room that is really left. Plain text makes markup
// characters in a nickname show up as typed.
QFLabel* CreateContentLabel(QWidget* parent) {
  auto* label = new QFLabel(parent);
  label->setMaximumWidth(268);
  label->setFixedHeight(24);
  label->setTextFormat(Qt::PlainText);
  label->SetTextContentVerticalOffset(-3);
  QssSetter setter(label);
  setter.ResetQss();
  setter.SetColor("#FFFFFF").SetFontSize(16).SetLineHeight(24).UseQss();
  return label;
}

}  // namespace

// ---- The advertisement container ----

InWaittingRoomAdConatinerView::InWaittingRoomAdConatinerView() = default;

InWaittingRoomAdConatinerView::~InWaittingRoomAdConatinerView() = default;

// The frame is made without a parent, and InWaitingRoomView moves it into its advertisement
// column. Its vertical layout is where HandleUpdateContributesDataSource later adds the
// contributed frame, beneath the 18 pixels of spacing put in here.
QWidget* InWaittingRoomAdConatinerView::BuildFrame(QWidget*, Variant*) {
  if (!frame_) {
    frame_ = new QWidget();
    auto* layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(18);
  }
  return frame_;
}

// ---- The window ----

InWaitingRoomView::InWaitingRoomView() {
  BASE_LOG(base::log::kLevelDebug) << "New InWaitingRoom view, address: " << Address(this);
}

InWaitingRoomView::~InWaitingRoomView() {
  BASE_LOG(base::log::kLevelDebug) << "Destroy InWaitingRoom view, address: " << Address(this);
  // OnDeactivate clears the pointer, so a value here means that the view is destroyed without
  // having been deactivated after its last build.
  if (in_waitingroom_wnd_) {
    BASE_LOG(base::log::kLevelError) << "in_waitingroom_wnd_ is not nullptr.";
  }
}

QWidget* InWaitingRoomView::BuildFrame(QWidget* parent, Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "BuildFrame, address: " << Address(this);
  // A repeated build returns the existing window. After OnDeactivate the pointer is null again and
  // the tree is made anew.
  if (in_waitingroom_wnd_) return in_waitingroom_wnd_;

  // The window; its resize keeps the backgrounds in place.
  in_waitingroom_wnd_ = new QFWidget(parent);
  // weak_from_this needs the view to be owned by a shared_ptr already, so it must not be built
  // from its own constructor or as a plain object.
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  in_waitingroom_wnd_->RegisterResizeCallback(this, [weak, this](const QSize& size) {
    if (!weak.lock()) return;
    if (bg_left_label_) bg_left_label_->move(0, 0);
    if (bg_right_label_) {
      // Keeps the picture at the right edge, 99 pixels above the bottom. In a window of 1000 x 700
      // the 282 x 229 picture moves to x = 1000 - 282 = 718 and y = 700 - 229 - 99 = 372.
      bg_right_label_->move(size.width() - bg_right_label_->width(),
                            size.height() - bg_right_label_->height() - 99);
    }
    // The gradient is in no layout, so it has to follow the window's size by hand.
    if (main_content_) main_content_->setFixedSize(size);
  });
  QssSetter setter(in_waitingroom_wnd_);
  setter.SetObjectName("WaittingRoomWnd").SetBackground("transparent").UseQss();

  // Gradient and pictures, beneath everything that follows.
  main_content_ = new QFWidget(in_waitingroom_wnd_);
  setter.Bind(main_content_)
      .SetObjectName("MainContent")
      .SetBackground(ColorConverter::GradientColor(0xFF29375B, 0xFF0A142C, Qt::AlignTop,
                                                   Qt::AlignBottom))
      .UseQss();
  bg_left_label_ = new QFPlainLabel(QString(), in_waitingroom_wnd_);
  bg_left_label_->setFixedSize(569, 303);
  bg_left_label_->setScaledContents(true);
  bg_left_label_->setPixmap(
      OVQtUiUtil::GetHdpiImage(bg_left_label_, Image("bg_waiting_room_view_left")));
  bg_right_label_ = new QFPlainLabel(QString(), in_waitingroom_wnd_);
  bg_right_label_->setFixedSize(282, 229);
  bg_right_label_->setScaledContents(true);
  bg_right_label_->setPixmap(OVQtUiUtil::GetHdpiImage(bg_left_label_, Image("bg_waiting_room_view")));

  auto* window_layout = new QVBoxLayout(in_waitingroom_wnd_);
  window_layout->setSpacing(0);
  window_layout->setContentsMargins(0, 0, 0, 0);
  main_widget_ = new QWidget(in_waitingroom_wnd_);
  window_layout->addWidget(main_widget_);
  main_layout_ = new QHBoxLayout(main_widget_);
  main_layout_->setObjectName("main_layout");
  main_layout_->setSpacing(0);
  main_layout_->setContentsMargins(0, 0, 0, 0);
  // This stretch and the one after |waiting_info_| share the spare width, which centres the
  // advertisement column and the information together.
  main_layout_->addStretch(0);

  // The advertisement column.
  auto* ad_column = new QWidget(main_widget_);
  auto* ad_layout = new QVBoxLayout(ad_column);
  ad_layout->setSpacing(0);
  ad_layout->setContentsMargins(0, 0, 0, 32);
  auto ad_container = std::make_shared<InWaittingRoomAdConatinerView>();
  ad_container->Build(std::weak_ptr<AppBaseView>(), ad_column, Variant(), true);
  ad_frame_ = ad_container->frame();
  if (ad_frame_) {
    // The container made its frame without a parent, so it is adopted here. It stays hidden until
    // a contributed item makes it visible through HandleUpdateContributesDataSource or
    // HandleUpdateItemView.
    ad_frame_->setParent(ad_column);
    ad_frame_->hide();
    ad_frame_->setObjectName("media_view");
    ad_layout->addWidget(ad_frame_, 0, Qt::AlignVCenter);
  }
  // The map keeps the container view alive beyond this method and lets
  // HandleUpdateContributesDataSource find it by extension id. An item whose id isn't in the map
  // is not shown.
  extension_views_[kAdvertisementsExtensionId] = ad_container;
  main_layout_->addWidget(ad_column);

  // Kept as a member because SetAdVisible widens it to part the advertisement from the
  // information, and narrows it again when the advertisement goes.
  ad_spacer_ = new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  main_layout_->addSpacerItem(ad_spacer_);

  waiting_info_ = new QWidget(main_widget_);
  waiting_info_->setObjectName("waiting_info");
  auto* info_layout = new QVBoxLayout(waiting_info_);
  info_layout->setSpacing(0);
  info_layout->setContentsMargins(0, 0, 0, 32);
  info_layout->addStretch(0);
  center_panel_ = new QWidget(waiting_info_);
  center_panel_->setObjectName("waiting_center_panel");
  center_panel_->setAttribute(Qt::WA_TranslucentBackground);
  info_layout->addWidget(center_panel_, 0, Qt::AlignHCenter);
  info_layout->addStretch(0);
  main_layout_->addWidget(waiting_info_);
  main_layout_->addStretch(0);

  auto* center_layout = new QVBoxLayout(center_panel_);
  center_layout->setSpacing(0);
  center_layout->setContentsMargins(0, 0, 0, 0);

  // The waiting wording.
  title_panel_ = new QWidget(center_panel_);
  title_panel_->setObjectName("title_panel");
  QHBoxLayout* title_layout = RowLayout(title_panel_);
  wording_label_ = new QFLabel(title_panel_);
  // The starting state; OnContentWaitingWordingInfo switches wrapping by language.
  wording_label_->setWordWrap(false);
  setter.Bind(wording_label_)
      .SetObjectName("ContentWaitingWording")
      .SetBackground("transparent")
      .SetColor("white")
      .SetNoneBorder()
      .SetFontSize(28)
      .SetLineHeight(39)
      .UseQss();
  title_layout->addWidget(wording_label_);
  title_layout->addStretch(0);

  center_layout->addWidget(title_panel_);
  center_layout->addSpacing(32);
  center_layout->addWidget(BuildInfoPanel(center_panel_));
  center_layout->addSpacing(24);

  // Where the chat bullets go.
  app_message_panel_ = new QWidget(center_panel_);
  app_message_panel_->setObjectName("ApplicationMessagePanel");
  auto* message_layout = new QHBoxLayout(app_message_panel_);
  message_layout->setSpacing(0);
  message_layout->setContentsMargins(0, 0, 0, 0);
  center_layout->addWidget(app_message_panel_);
  center_layout->addSpacing(24);
  center_layout->addWidget(BuildButtonBar(center_panel_));
  center_layout->addStretch(0);

  // Comes after |waiting_info_| has been made, since the leave area becomes its child.
  BuildLeaveArea();
  return in_waitingroom_wnd_;
}

// Makes three rows of the same pattern: point label, 5 pixels, title, 16 pixels, content.
// UpdateNicknameContent and UpdateThemeContent subtract these gaps, the left margin of 2 and the
// rename button as fixed numbers (53 and 34), so a change of spacing here has to be carried over
// there.
QWidget* InWaitingRoomView::BuildInfoPanel(QWidget* parent) {
  info_panel_ = new QWidget(parent);
  info_panel_->setObjectName("info_panel");
  auto* layout = new QVBoxLayout(info_panel_);
  layout->setSpacing(12);
  layout->setContentsMargins(2, 0, 0, 0);

  // Row 1: the subject, which may take two lines.
  theme_row_ = new QWidget(info_panel_);
  QHBoxLayout* theme_layout = RowLayout(theme_row_);
  // Point and title sit in a widget of their own, aligned to the top, so that they stay beside the
  // first line when the subject takes two.
  auto* theme_head = new QWidget(theme_row_);
  QHBoxLayout* head_layout = RowLayout(theme_head);
  theme_point_ = CreateWaitingRoomViewPointLabel(theme_head);
  theme_title_ = CreateTitleLabel(theme_head, false);
  head_layout->addWidget(theme_point_, 0, Qt::AlignVCenter);
  head_layout->addSpacing(5);
  head_layout->addWidget(theme_title_, 0, Qt::AlignTop);
  theme_layout->addWidget(theme_head, 0, Qt::AlignTop);
  theme_layout->addSpacing(16);
  theme_content_ = new QFLabel(theme_row_);
  theme_content_->setWordWrap(true);
  theme_content_->SetAutoAdjustHeight(true);
  theme_content_->SetTextAlignment(Qt::AlignLeft);
  QssSetter theme_setter(theme_content_);
  theme_setter.ResetQss();
  theme_setter.SetColor("#FFFFFF").SetFontSize(16).SetLineHeight(24).UseQss();
  theme_layout->addWidget(theme_content_, 0, Qt::AlignTop);
  theme_layout->addStretch(0);
  layout->addWidget(theme_row_);

  // Row 2: the start time.
  start_time_row_ = new QWidget(info_panel_);
  QHBoxLayout* time_layout = RowLayout(start_time_row_);
  start_time_point_ = CreateWaitingRoomViewPointLabel(start_time_row_);
  start_time_title_ = CreateTitleLabel(start_time_row_, true);
  start_time_content_ = CreateContentLabel(start_time_row_);
  time_layout->addWidget(start_time_point_);
  time_layout->addSpacing(5);
  time_layout->addWidget(start_time_title_);
  time_layout->addSpacing(16);
  time_layout->addWidget(start_time_content_);
  time_layout->addStretch(0);
  layout->addWidget(start_time_row_);

  // Row 3: the nickname with its rename button.
  nickname_row_ = new QWidget(info_panel_);
  QHBoxLayout* nickname_layout = RowLayout(nickname_row_);
  nickname_point_ = CreateWaitingRoomViewPointLabel(nickname_row_);
  nickname_title_ = CreateTitleLabel(nickname_row_, true);
  nickname_content_ = CreateContentLabel(nickname_row_);
  modify_nickname_btn_ = new QFImagePushButton(nickname_row_);
  modify_nickname_btn_->setObjectName("modify_nickname_button");
  modify_nickname_btn_->SetImageSize(QSize(20, 20));
  modify_nickname_btn_->setFixedSize(20, 20);
  modify_nickname_btn_->SetButtonImageRes(Image("waiting_room_modify_nickname"), true);
  // Connected at build time, unlike the buttons of the bar, which OnActivate connects. The
  // connection goes with the button, so a rebuilt frame starts with one again.
  QObject::connect(modify_nickname_btn_, &QAbstractButton::clicked, this,
                   [this] { SendAction(kActionWaitingNicknameModify); });
  nickname_layout->addWidget(nickname_point_);
  nickname_layout->addSpacing(5);
  nickname_layout->addWidget(nickname_title_);
  nickname_layout->addSpacing(16);
  nickname_layout->addWidget(nickname_content_);
  nickname_layout->addSpacing(3);
  nickname_layout->addWidget(modify_nickname_btn_, 0, Qt::AlignVCenter);
  nickname_layout->addStretch(0);
  layout->addWidget(nickname_row_);
  return info_panel_;
}

// The sizes add up to the height: 48 for the icon, 6 for the gap and the remaining 17 of 71 for
// the text. BuildButtonBar's separator uses the same 71, so a change here affects it too.
QFToolButton* InWaitingRoomView::CreateToolButton(QWidget* parent, const QString& text_label_name) {
  auto* button = new QFToolButton(parent);
  button->setFixedSize(64, 71);
  button->SetIconSize(QSize(48, 48));
  button->SetIconTextSpacing(6);
  QssSetter(button->GetTextLable())
      .SetObjectName(text_label_name)
      .SetNoneBorder()
      .SetBackground("transparent")
      .SetColor("#FFFFFF")
      .SetFontSize(12)
      .UseQss();
  return button;
}

QWidget* InWaitingRoomView::BuildButtonBar(QWidget* parent) {
  button_bar_ = new QWidget(parent);
  auto* layout = new QHBoxLayout(button_bar_);
  layout->setSpacing(16);
  layout->setContentsMargins(0, 0, 0, 0);

  audio_btn_ = CreateToolButton(button_bar_, "AudioBtnTextLabel");
  audio_btn_->SetButtonTextElideMode(Qt::ElideRight);
  video_btn_ = CreateToolButton(button_bar_, "VideoBtnTextLabel");
  test_btn_ = CreateToolButton(button_bar_, "TestBtnTextLabel");
  test_btn_->SetButtonStateRes(Image("waiting_room_check_device"));
  chat_btn_ = CreateToolButton(button_bar_, "ChatBtnTextLabel");
  chat_btn_->SetButtonStateRes(Image("waiting_room_join_message"));
  host_key_btn_ = CreateToolButton(button_bar_, "HostKeyBtnTextLabel");
  host_key_btn_->SetButtonStateRes(Image("waiting_room_host_key"));
  // Hidden until OnHostKeyInfo shows it. The promotion button waits in the same way for
  // OnPromotionTipsInfo.
  host_key_btn_->hide();
  promotion_btn_ = CreateToolButton(button_bar_, "PromotionBtnTextLabel");
  promotion_btn_->setObjectName("promotion_button");
  promotion_btn_->hide();

  // The drop-down arrow on the audio button.
  audio_menu_btn_ = new PopupMenuButton(audio_btn_);
  audio_menu_btn_->setIcon(QIcon(OVQtUiUtil::GetHdpiImage(audio_btn_, Image("waiting_room_btn_drop_up"))));
  audio_menu_btn_->setIconSize(QSize(16, 16));
  audio_menu_btn_->setFixedSize(16, 16);
  // The arrow is a child of the audio button and in no layout. It covers x 40 to 56 and y 32 to 48
  // of the 64 x 71 button, which puts it above the text line.
  audio_menu_btn_->move(40, 32);
  audio_menu_btn_->setCursor(Qt::PointingHandCursor);
  audio_menu_btn_->hide();
  audio_menu_btn_->GetMenuController()->SetPopupMode(1);
  audio_menu_btn_->GetMenuController()->SetMenuAlignment(0);
  OVQtUiUtil::SetStyleSheet(audio_menu_btn_, "background-color: transparent; border: none");
  // A click on the arrow doesn't fill the menu itself. It sends an action, and the menu is filled
  // and opened in OnAudioMenuInfo when the record for it arrives.
  audio_menu_btn_->RegisterClickCallback(this, [this] { SendAction(kActionShowAudioSubBtnMenu); });
  // The callback is stored in the very button it changes. A QPointer lets it notice that the
  // button is gone, where a raw pointer would dangle.
  QPointer<PopupMenuButton> menu_button = audio_menu_btn_;
  audio_menu_btn_->SetMenuVisibleCallback([menu_button](bool visible) {
    if (!menu_button) return;
    menu_button->setIcon(QIcon(OVQtUiUtil::GetHdpiImage(
        menu_button, Image(visible ? "waiting_room_btn_drop_down" : "waiting_room_btn_drop_up"))));
  });
  // The item's id is ignored: OnAudioMenuInfo puts a single item into the menu, so a click on an
  // item means disconnecting the audio.
  QObject::connect(audio_menu_btn_, &PopupMenuButton::MenuItemClicked, this,
                   [this](int) { SendAction(kActionDisconnectAudio); });

  // The separator column.
  auto* separator = new QWidget(button_bar_);
  separator->setFixedSize(1, 71);
  QssSetter separator_setter(separator);
  separator_setter.ResetQss();
  separator_setter.SetBackground("transparent").UseQss();
  auto* separator_layout = new QVBoxLayout(separator);
  separator_layout->setSpacing(0);
  separator_layout->setContentsMargins(0, 0, 0, 0);
  split_line_ = new QWidget(separator);
  split_line_->setFixedSize(1, 20);
  split_line_->setAttribute(Qt::WA_StyledBackground);
  QssSetter(split_line_)
      .SetObjectName("SplitLine")
      .SetBackground("rgba(216,216,216,18)")
      .SetBorderRadius(12)
      .UseQss();
  // 17 above, 20 for the line and 34 below make up the column's 71 pixels. This sets the line
  // beside the icons and not halfway down the whole button.
  separator_layout->addSpacing(17);
  separator_layout->addWidget(split_line_);
  separator_layout->addSpacing(34);

  // The order of these calls is the order on screen. A hidden button takes up no room in the
  // layout, so the bar closes up when OnVisibilityInfo or another handler hides one.
  layout->addWidget(audio_btn_);
  layout->addWidget(video_btn_);
  layout->addWidget(test_btn_);
  layout->addSpacing(2);
  layout->addWidget(separator);
  layout->addSpacing(2);
  layout->addWidget(chat_btn_);
  layout->addWidget(host_key_btn_);
  layout->addWidget(promotion_btn_);
  layout->addStretch(0);
  return button_bar_;
}

void InWaitingRoomView::BuildLeaveArea() {
  // A child of |waiting_info_| but not part of its layout: SetAnchor places it at the bottom with
  // a margin of 40, so the centred panel doesn't shift because of it.
  auto* leave_area = new QFWidget(waiting_info_);
  leave_area->setFixedSize(100, 20);
  leave_area->SetAnchor(Qt::AlignBottom | Qt::AlignVCenter, QMargins(0, 0, 0, 40), false);
  auto* layout = new QHBoxLayout(leave_area);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  leave_label_ = new QFLabel(leave_area);
  leave_label_->setFixedSize(100, 20);
  leave_label_->SetTextAlignment(Qt::AlignCenter);
  leave_label_->setAlignment(Qt::AlignCenter);
  leave_label_->setCursor(Qt::PointingHandCursor);
  QssSetter(leave_label_)
      .SetObjectName("LeaveBtn")
      .SetBackground("transparent")
      .SetColor("#FF3C33")
      .SetNoneBorder()
      .SetFontSize(14)
      .UseQss();
  layout->addWidget(leave_label_);
}

// The common way for the window's clicks to reach the view model. Without a bound view model the
// click has no effect.
void InWaitingRoomView::SendAction(int32_t action) {
  if (auto* vm = view_model()) vm->Handle(action, nullptr);
}

void InWaitingRoomView::OnActivate() {
  BASE_LOG(base::log::kLevelDebug) << "OnActivate, address: " << Address(this);
  if (!in_waitingroom_wnd_) return;
  // Qt can't recognise equal lambda connections, so activating the same frame twice would send an
  // action twice per click. After OnDeactivate the test above returns early until BuildFrame has
  // made new buttons, which then get their first connections here.
  auto connect = [this](QFToolButton* button, int32_t action) {
    QObject::connect(button, &QAbstractButton::clicked, this, [this, action] { SendAction(action); });
  };
  connect(video_btn_, kActionCheckOpenCamera);
  connect(audio_btn_, kActionCheckConnectAudio);
  connect(test_btn_, kActionTestAudioAndMic);
  connect(chat_btn_, kActionChat);
  connect(host_key_btn_, kActionHostKeyClick);
  connect(promotion_btn_, kActionPromotionClick);
  leave_label_->RegisterClickCallback([this] { SendAction(kActionLeaveMeeting); });
}

void InWaitingRoomView::OnDeactivate() {
  BASE_LOG(base::log::kLevelDebug) << "OnDeactivate, address: " << Address(this);
  if (view_model()) UnbindAllProps();
  // The bubble lives in the meeting window, not in this frame: it would stay up, pointing
  // at a button that is gone, until its own end.
  HideTips();
  // Null stands for "no frame". Property handlers, Show and Hide test this pointer in place of
  // each child, because the children belong to the window and go with it.
  in_waitingroom_wnd_ = nullptr;
}

void InWaitingRoomView::OnDispose() {
  ContributeQTWindowView::OnDispose();
  // Releases the badge. Its deleter copes with a badge that the chat button has deleted already.
  chat_red_dot_.reset();
}

// Without a frame (not built yet, or after OnDeactivate) there is nothing to show or hide.
void InWaitingRoomView::Show() {
  if (!in_waitingroom_wnd_) {
    BASE_LOG(base::log::kLevelWarning) << "Show without a window";
    return;
  }
  // The panels are fitted to their present texts before the window appears, so it doesn't open
  // with the sizes of older ones.
  AdjustPanels();
  in_waitingroom_wnd_->show();
  in_waitingroom_wnd_->activateWindow();
  in_waitingroom_wnd_->setFocus();
}

void InWaitingRoomView::Hide() {
  if (!in_waitingroom_wnd_) {
    BASE_LOG(base::log::kLevelWarning) << "Hide without a window";
    return;
  }
  in_waitingroom_wnd_->hide();
}

void InWaitingRoomView::AdjustPanels() {
  // Called from Show, which may run before the panels have been made.
  if (!title_panel_ || !info_panel_ || !button_bar_) return;
  title_panel_->adjustSize();
  info_panel_->adjustSize();
  button_bar_->adjustSize();
}

void InWaitingRoomView::SetAdVisible(bool visible) {
  // Remembered even when there is no spacer yet, because ShowPromotionTips reads it: no bubble is
  // shown while an advertisement is up.
  has_ad_ = visible;
  if (!ad_spacer_) return;
  if (visible) {
    ad_spacer_->changeSize(kAdSpacerWidth, 1, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (ad_frame_) ad_frame_->show();
    if (main_layout_) main_layout_->invalidate();
  } else {
    ad_spacer_->changeSize(0, 1, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (ad_frame_) ad_frame_->hide();
  }
}

// ---- Contributed items ----

void InWaitingRoomView::HandleUpdateContributesDataSource() {
  BASE_LOG(base::log::kLevelDebug) << "";
  const Variant& data_source = contributes_data_source();
  // The containers come from BuildFrame, so before the first build there is nowhere to place an
  // item and the method leaves.
  if (extension_views_.empty() || data_source.Empty()) return;
  // Takes each item through the same steps: find the container by extension id, place the item's
  // frame in it, set the visibility of both and activate the item's view. An item that fails a
  // step is skipped and the next one still gets its turn.
  for (const Variant& item : data_source.AsArray()) {
    const std::string id = item.GetString("extension_id");
    std::shared_ptr<AppBaseView> item_view = ResolveItemView(item);
    auto found = extension_views_.find(id);
    if (found == extension_views_.end()) {
      BASE_LOG(base::log::kLevelDebug) << "unexcepted add extension_id" << id;
      continue;
    }
    // dynamic_cast gives null for a null pointer and for a view of another kind, so the one test
    // below covers an unresolved item, a view without a QWidget frame and a frame that isn't
    // built.
    auto* container = dynamic_cast<AppBaseUIView<QWidget>*>(found->second.get());
    auto* item_ui = dynamic_cast<AppBaseUIView<QWidget>*>(item_view.get());
    if (!container || !item_ui || !item_ui->frame() || !container->frame()) continue;
    QWidget* item_frame = item_ui->frame();
    QWidget* container_frame = container->frame();
    // An item without the "visible" key counts as visible.
    const bool visible = item.Get("visible").ToBool(true);
    BASE_LOG(base::log::kLevelDebug) << "add extension_id[" << id << "] widget -> "
                                     << Address(item_frame) << ", visible -> " << (visible ? "1" : "0");
    // The view model sends its data source on every attach: place each frame once.
    if (QLayout* layout = container_frame->layout(); layout && layout->indexOf(item_frame) < 0) {
      layout->addWidget(item_frame);
      if (id == kAdvertisementsExtensionId) {
        // The stretch after the advertisement pushes it to the top of the column. It stands inside
        // the test for a new frame, since a further stretch per update would pile up in the
        // layout.
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->addStretch(0);
      }
    }
    // The container started out hidden, and a shown child of a hidden parent stays invisible, so
    // both have to be switched.
    container_frame->setVisible(visible);
    item_frame->setVisible(visible);
    item_view->Activate(nullptr);
    if (id == kAdvertisementsExtensionId) SetAdVisible(visible);
  }
}

// Changes the visibility of one contributed item. The new value goes into the stored data source
// as well as to the widget, so that a later HandleUpdateContributesDataSource doesn't bring the
// old one back.
void InWaitingRoomView::HandleUpdateItemView(const Variant* item) {
  if (!item) return;
  const std::string id = item->GetString("extension_id");
  const bool visible = item->Get("visible").ToBool(true);
  Variant& data_source = mutable_data_source();
  if (data_source.Empty()) return;
  BASE_LOG(base::log::kLevelDebug) << "HandleUpdateItemView extension_id:" << id
                                   << " is_visible:" << (visible ? "1" : "0");
  for (size_t i = 0; i < data_source.Size(); ++i) {
    Variant* entry = data_source.AtMutable(i);
    if (!entry || entry->GetString("extension_id") != id) continue;
    // Written before the view is resolved, so the entry keeps the new value even if there is no
    // frame to switch yet.
    entry->Set("visible", visible);
    std::shared_ptr<AppBaseView> view = ResolveItemView(*entry);
    if (!view || view->IsNativeView()) {
      BASE_LOG(base::log::kLevelError) << "InfoBar ExtensionView is Native View";
      continue;
    }
    auto* ui = dynamic_cast<AppBaseUIView<QWidget>*>(view.get());
    QWidget* frame = ui ? ui->frame() : nullptr;
    if (!frame) {
      BASE_LOG(base::log::kLevelError) << "extension view is nullptr !!!";
      return;
    }
    frame->setVisible(visible);
    // For a placed item the parent is the container's frame, which has to be switched along with
    // it.
    if (QWidget* parent = frame->parentWidget()) parent->setVisible(visible);
    if (id == kAdvertisementsExtensionId) SetAdVisible(visible);
    return;
  }
}

// ---- Properties ----

void InWaitingRoomView::OnViewModelBoundEx(framework::StatefulViewModel* view_model) {
  // The base class gets the call first, and also when |view_model| is null; the bindings below
  // need a real one.
  ContributeQTWindowView::OnViewModelBoundEx(view_model);
  if (!view_model) return;
  using Handler = void (InWaitingRoomView::*)(const Variant*);
  // Pairs each property with its handler. A new property needs a line here and a method of this
  // signature; a null handler keeps the property bound without an effect on the window.
  const std::pair<int32_t, Handler> bindings[] = {
      {kPropTitles, &InWaitingRoomView::OnTitleInfo},
      {kPropAudioVideo, &InWaitingRoomView::OnCheckState},
      {kPropVisibility, &InWaitingRoomView::OnVisibilityInfo},
      {kPropContents, &InWaitingRoomView::OnContentInfo},
      {kPropUnreadMessageCount, &InWaitingRoomView::OnNewMessageCount},
      {kPropChatEnabled, &InWaitingRoomView::OnChatEnabled},
      {kPropShow, &InWaitingRoomView::OnShowInfo},
      {kPropLoading, nullptr},
      {kPropHostKey, &InWaitingRoomView::OnHostKeyInfo},
      {kPropChatVisible, &InWaitingRoomView::OnChatVisible},
      {kPropAudioSubMenu, &InWaitingRoomView::OnAudioMenuInfo},
      {kPropNicknameInfo, &InWaitingRoomView::OnNicknameInfo},
      {kPropPromotionTips, &InWaitingRoomView::OnPromotionTipsInfo},
      {kPropWaitingWording, &InWaitingRoomView::OnContentWaitingWordingInfo},
  };
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  for (const auto& [prop, handler] : bindings) {
    // |handler| is copied by name because a structured binding can't be captured directly before
    // C++20. Copying also matters for its life: the table is local and gone when the callback
    // runs.
    BindProp(prop, [weak, this, handler = handler](const Variant* value, const Variant*) {
      if (!weak.lock()) {
        BASE_LOG(base::log::kLevelError) << "self is released";
        return;
      }
      // The loading record is bound, but this window shows no loading indicator.
      if (handler) (this->*handler)(value);
    });
  }
}

void InWaitingRoomView::OnTitleInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  const Variant& r = *value;
  start_time_title_->setText(Str(r, kKeyTitleStartTime));
  theme_title_->setText(Str(r, kKeyTitleTheme));
  nickname_title_->setText(Str(r, kKeyTitleNickname));
  audio_btn_->SetButtonText(Str(r, kKeyTitleConnectAudio));
  video_btn_->SetButtonText(Str(r, kKeyTitleOpenVideo));
  test_btn_->SetButtonText(Str(r, kKeyTitleButtonTest));
  chat_btn_->SetButtonText(Str(r, kKeyTitleChat));
  leave_label_->setText(Str(r, kKeyTitleButtonLeaveMeeting));
  // The titles stand in one column, so new texts mean measuring the column again.
  UpdateTitleColumnWidth();
}

void InWaitingRoomView::OnCheckState(const Variant* value) {
  if (!value || value->IsNull()) {
    BASE_LOG(base::log::kLevelDebug) << "error prop";
    return;
  }
  if (!in_waitingroom_wnd_) return;
  const Variant& r = *value;
  // A record may carry just some of the keys. A missing key leaves the icon as it is, where
  // reading it as false would switch the icon to "off".
  if (r.HasKey(kKeyCheckStateOpenCamera)) {
    video_btn_->SetButtonStateRes(Image(r.GetBool(kKeyCheckStateOpenCamera)
                                            ? "waiting_room_join_video_on"
                                            : "waiting_room_join_video_off"));
  }
  if (r.HasKey(kKeyCheckStateConnectAudio)) {
    audio_btn_->SetButtonStateRes(Image(r.GetBool(kKeyCheckStateConnectAudio)
                                            ? "waiting_room_join_audio_on"
                                            : "waiting_room_join_audio_off"));
  }
  // With the switch on, the status below overrides the audio icon chosen above. A record with
  // audio connected and status kMicOn first gets "waiting_room_join_audio_on" and ends with
  // "waiting_room_mic_icon_on". With the switch off, the texts and the arrow stay untouched too.
  if (!r.GetBool(kKeyAudioBtnNewUiSwitch)) return;
  switch (static_cast<AudioButtonStatus>(r.GetInt32(kKeyAudioButtonStatus))) {
    case AudioButtonStatus::kNotConnected:
      audio_btn_->SetButtonStateRes(Image("waiting_room_join_audio_on"));
      break;
    case AudioButtonStatus::kMicOn:
      audio_btn_->SetButtonStateRes(Image("waiting_room_mic_icon_on"));
      break;
    // A status other than the two above, including a number the enum doesn't name, shows the
    // microphone as off.
    default:
      audio_btn_->SetButtonStateRes(Image("waiting_room_mic_icon_off"));
      break;
  }
  video_btn_->SetButtonText(Str(r, kKeyTitleOpenVideo));
  const QString audio_text = Str(r, kKeyTitleConnectAudio);
  audio_btn_->SetButtonText(audio_text);
  const QFontMetrics metrics(audio_btn_->GetTextLable()->font());
  // Cut here just to find out whether the text fits. The button elides its own text, and the tool
  // tip gives the whole of it when something was cut; an empty string removes an older tool tip.
  const QString elided = metrics.elidedText(audio_text, Qt::ElideRight, audio_btn_->width());
  audio_btn_->setToolTip(elided != audio_text ? audio_text : QString());
  audio_menu_btn_->setVisible(r.GetBool(kKeyAudioSubBtnVisible));
}

void InWaitingRoomView::OnVisibilityInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  // The visibility record carries the wording keys as well.
  OnContentWaitingWordingInfo(value);
  const Variant& r = *value;
  theme_row_->setVisible(r.GetBool(kKeyVisibleOfTheme));
  video_btn_->setVisible(r.GetBool(kKeyVisibleOfCheckboxOpenCamera));
  audio_btn_->setVisible(r.GetBool(kKeyVisibleOfCheckboxConnectAudio));
  test_btn_->setVisible(r.GetBool(kKeyVisibleOfButtonTest));
  leave_label_->setVisible(r.GetBool(kKeyVisibleOfButtonLeave));
  chat_btn_->setVisible(r.GetBool(kKeyVisibleOfButtonChat));
  chat_btn_->setEnabled(r.Get(kKeyEnabledOfChat).ToBool());
  start_time_visible_ = r.Get(kKeyVisibleOfStartTime).ToBool();
  start_time_row_->setVisible(start_time_visible_);
  // The line parts the device buttons from the chat button and goes with the latter. Its column
  // stays in the layout, so the gap remains.
  split_line_->setVisible(r.GetBool(kKeyVisibleOfButtonChat));
  // True creates the bullets at the first such record; false doesn't take existing ones away.
  CreateChatBulletViewIfNeeded(r.GetBool(kKeyVisibleOfChatBullet));
  // The fitting comes last and in this order: the contents get what the title column leaves over,
  // so the column's width must be settled first.
  UpdateTitleColumnWidth();
  UpdateNicknameContent();
  UpdateThemeContent();
}

void InWaitingRoomView::OnContentInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  start_time_content_->setText(Str(*value, kKeyContentStartTime));
  // The whole subject is kept because the label may hold a shortened one, and fitting it to
  // another width has to start from the full text.
  theme_text_ = Str(*value, kKeyContentTheme);
  UpdateThemeContent();
}

void InWaitingRoomView::OnNewMessageCount(const Variant* value) {
  if (!value || value->IsNull() || !in_waitingroom_wnd_) return;
  const uint32_t count = value->ToUint32();
  BASE_LOG(base::log::kLevelDebug) << "in waiting room chat unread_cnt:" << count;
  // Made at the first count that arrives, then reused. CreateChatRedDot leaves it hidden, so a
  // first count of 0 shows nothing.
  if (!chat_red_dot_) chat_red_dot_ = CreateChatRedDot(chat_btn_);
  if (count == 0) {
    chat_red_dot_->hide();
    return;
  }
  // 99 is shown as "99", 100 and more as "99+", which keeps the badge narrow.
  chat_red_dot_->UpdateContent(count < 100 ? QString::number(count) : QStringLiteral("99+"));
  chat_red_dot_->show();
}

std::shared_ptr<TextRedDotWidget> InWaitingRoomView::CreateChatRedDot(QWidget* parent) {
  // A Qt child of the button, held here too: whichever goes first, it is deleted once.
  auto* badge = new TextRedDotWidget(parent);
  QPointer<TextRedDotWidget> guard = badge;
  // The deleter ignores its argument, which may point to a badge that the button has already
  // deleted. The guard is null in that case, and deleting null does nothing.
  std::shared_ptr<TextRedDotWidget> dot(badge, [guard](TextRedDotWidget*) { delete guard.data(); });
  dot->SetAnchorType(1);
  dot->hide();
  dot->SetRightMargin(2);
  return dot;
}

void InWaitingRoomView::OnChatEnabled(const Variant* value) {
  // A null value counts as false and disables the button; OnChatVisible treats null the same way
  // and hides it.
  if (in_waitingroom_wnd_) chat_btn_->setEnabled(value && value->ToBool());
}

void InWaitingRoomView::OnChatVisible(const Variant* value) {
  if (in_waitingroom_wnd_) chat_btn_->setVisible(value && value->ToBool());
}

void InWaitingRoomView::OnShowInfo(const Variant* value) {
  // No test of the window here: Show and Hide do it themselves and log a warning.
  if (!IsMap(value)) return;
  if (value->GetBool(kKeyShow)) {
    Show();
  } else {
    Hide();
  }
}

void InWaitingRoomView::OnHostKeyInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  host_key_btn_->setVisible(value->GetBool(kKeyShow));
  host_key_btn_->SetButtonText(QTStringUtils::StdStr2QStr(value->Get(kKeyText).ToString()));
}

void InWaitingRoomView::OnAudioMenuInfo(const Variant* value) {
  if (!value || !in_waitingroom_wnd_) return;
  CommonMenuController* menu = audio_menu_btn_->GetMenuController();
  // Emptied first, or each opening would add the item once more. The chosen item then leads to
  // kActionDisconnectAudio through the connection made in BuildButtonBar.
  menu->ClearMenu();
  menu->AddMenuItem(Str(*value, kKeyItemTitle), QString(), 1, Variant());
  audio_menu_btn_->ShowMenu();
}

void InWaitingRoomView::OnNicknameInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  nickname_row_->setVisible(value->GetBool(kKeyNicknameVisible));
  modify_nickname_btn_->setVisible(value->GetBool(kKeyNicknameModifyButtonVisible));
  nickname_text_ = Str(*value, kKeyNickname);
  UpdateNicknameContent();
}

void InWaitingRoomView::OnPromotionTipsInfo(const Variant* value) {
  if (!IsMap(value) || !in_waitingroom_wnd_) return;
  const Variant& r = *value;
  const bool show = r.GetBool(kKeyPromotionIsShow);
  promotion_btn_->setVisible(show);
  // A record that hides the button needs no text or icons, so the rest of it isn't read, and no
  // bubble is started.
  if (!show) return;
  promotion_btn_->SetButtonText(Str(r, kKeyPromotionText));
  promotion_btn_->SetButtonStateRes(Str(r, kKeyPromotionIcon), Str(r, kKeyPromotionIconHover),
                                    Str(r, kKeyPromotionIconClick), QString(), true);
  const QString guide = QTStringUtils::StdStr2QStr(r.GetString(kKeyPromotionGuideText));
  if (!guide.isEmpty()) ShowPromotionTips(guide);
}

void InWaitingRoomView::ShowPromotionTips(const QString& guide) {
  if (!promotion_btn_) return;
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  QPointer<QFToolButton> button = promotion_btn_;
  // The bubble waits, and the conditions are tested when the timer fires and not now: in the
  // meantime the view or the button can go, the button can be hidden or an advertisement can
  // appear. |this| as the context object also cancels the call when the view is destroyed.
  QTimer::singleShot(kPromotionTipsDelayMs, this, [weak, this, button, guide] {
    if (!weak.lock() || !button || !button->isVisible() || has_ad_) return;
    BubbleTipsParams params;
    params.target = button;
    params.text = guide;
    // The middle of the button's lower edge in screen coordinates. For the 64 x 71 button that is
    // the point (32, 71) before mapping.
    params.anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    params.duration_ms = kPromotionTipsDurationMs;
    params.placement = 4;
    params.arrow = 2;
    // The bubble lives in the meeting window and can outlast this view, so its callback checks the
    // weak pointer before it uses |this|.
    params.close_callback = [weak, this] {
      if (weak.lock()) HideTips();
    };
    ShowTips(params);
  });
}

void InWaitingRoomView::OnContentWaitingWordingInfo(const Variant* value) {
  if (!IsMap(value) || !wording_label_) return;
  const Variant& r = *value;
  // A record without the language key counts as Chinese, which means one line without a width
  // limit.
  const bool is_zh_cn = r.GetBool(kKeyIsZhCn, true);
  const QString text = Str(r, kKeyContentWaitingWording);
  const bool visible = r.GetBool(kKeyVisibleOfWaitingWording);
  // Two properties lead here, so the same record content can arrive twice. While the window is
  // hidden, isVisible() is false, and a visible wording is applied again with the same values.
  if (is_zh_cn == is_zh_cn_ && text == wording_label_->text() &&
      visible == wording_label_->isVisible()) {
    BASE_LOG(base::log::kLevelDebug) << "same content";
    return;
  }
  is_zh_cn_ = is_zh_cn;
  // Goes together with UpdateWaitingWordingWidth: Chinese wording stays on one line and widens the
  // panel as needed, other languages have a maximum width and wrap beyond it.
  wording_label_->setWordWrap(!is_zh_cn_);
  wording_label_->setText(text);
  wording_label_->setVisible(visible);
  UpdateWaitingWordingWidth(visible);
}

// ---- Text fitting ----

void InWaitingRoomView::UpdateWaitingWordingWidth(bool visible) {
  if (wording_label_ && visible) {
    // Applies the style sheet's font now. Without it a label that hasn't been shown yet could be
    // measured with the default font and come out with the wrong width.
    wording_label_->ensurePolished();
    const int w = QFontMetrics(wording_label_->font()).horizontalAdvance(wording_label_->text());
    // Wording narrower than kDefaultCenterWidth gets that width in both cases. Wider wording gets
    // its full width in Chinese, and at most kMaxCenterWidth in other languages.
    center_width_ = is_zh_cn_ ? std::max(w, kDefaultCenterWidth)
                              : std::clamp(w, kDefaultCenterWidth, kMaxCenterWidth);
    wording_label_->setFixedWidth(center_width_);
    return;
  }
  // Hidden wording mustn't keep the centre wide, since the subject and the nickname are fitted to
  // this width.
  center_width_ = kDefaultCenterWidth;
  if (wording_label_) wording_label_->setFixedWidth(kDefaultCenterWidth);
}

void InWaitingRoomView::UpdateTitleColumnWidth() {
  int w = 0;
  for (QFLabel* title : {start_time_title_, theme_title_, nickname_title_}) {
    // isHidden() looks at the label itself, so measuring also works before the window is shown,
    // when isVisible() would be false for all three.
    if (title && !title->isHidden()) {
      title->ensurePolished();
      w = std::max(w, QFontMetrics(title->font()).horizontalAdvance(title->text()));
    }
  }
  // The widest title sets the width for all: texts of 64, 48 and 80 pixels give three labels of
  // 80, and the contents start at the same x.
  for (QFLabel* title : {start_time_title_, theme_title_, nickname_title_}) {
    if (title) title->setFixedWidth(w);
  }
}

void InWaitingRoomView::UpdateNicknameContent() {
  if (nickname_text_.isEmpty() || !nickname_content_ || nickname_content_->isHidden()) return;
  nickname_content_->ensurePolished();
  nickname_title_->ensurePolished();
  // Brings width() up to date without waiting for the layout to run.
  nickname_title_->adjustSize();
  // 53 is the rest of the row: left margin 2, gaps of 5, 16 and 3, the rename button's 20, which
  // leaves 7 for the point label. With a centre of 400 and a title of 80 the nickname gets 400 -
  // 80 - 53 = 267 pixels.
  const int avail = center_width_ - nickname_title_->width() - 53;
  const QString elided =
      QFontMetrics(nickname_content_->font()).elidedText(nickname_text_, Qt::ElideRight, avail);
  nickname_content_->setMaximumWidth(avail);
  nickname_content_->setText(elided);
  // The whole name is offered as a tool tip when it was cut; otherwise an older tool tip is
  // cleared.
  nickname_content_->setToolTip(elided != nickname_text_ ? nickname_text_ : QString());
}

void InWaitingRoomView::UpdateThemeContent() {
  if (theme_text_.isEmpty() || !theme_content_ || theme_content_->isHidden()) return;
  // Measured with the fonts of the style sheets.
  theme_content_->ensurePolished();
  theme_title_->ensurePolished();
  theme_title_->adjustSize();
  // 34 is made up of the left margin 2, the gaps 5 and 16, the 4 pixels added to the label's width
  // below, and the same 7 for the point label as in the nickname row.
  const int avail = center_width_ - theme_title_->width() - 34;
  const int w = QFontMetrics(theme_content_->font()).horizontalAdvance(theme_text_) + 2;
  // The subject has two lines, so a tool tip is needed beyond twice the width. With a centre of
  // 400 and a title of 80, |avail| is 286: a text of 500 gives w = 502, within 572, and gets no
  // tool tip, while one of 600 gives 602 and does. Both labels become 290 wide; a text of 200 gets
  // 206.
  theme_content_->SetMultiLineToolTip(w > 2 * avail ? theme_text_ : QString());
  theme_content_->setFixedWidth(std::min(w, avail) + 4);
  theme_content_->SetElideText(theme_text_, 2);
}

// ---- The chat bullets ----

void InWaitingRoomView::CreateChatBulletViewIfNeeded(bool visible) {
  // One bullet view is made and then kept, so repeated visibility records don't stack up several
  // in the message panel.
  if (!visible || chat_bullet_view_) return;
  // Without the module runtime (or its view models) there is no bullet to show; a later
  // record tries again.
  JoinMeetingModuleRuntime* runtime = GetJoinMeetingModuleRuntime();
  framework::ViewModelProviderBaseImpl* provider = runtime ? runtime->GetViewModelProvider() : nullptr;
  std::shared_ptr<framework::StatefulViewModel> view_model =
      provider ? provider->BuildViewModel(kWaitingRoomChatBulletViewModelType) : nullptr;
  if (!view_model) {
    BASE_LOG(base::log::kLevelError) << "no chat bullet view model";
    return;
  }
  chat_bullet_view_ = std::make_shared<WaitingRoomChatBulletView>();
  chat_bullet_view_->BindViewModel(std::move(view_model));
  // Built into |app_message_panel_|, the place BuildFrame reserves between the information rows
  // and the buttons, so the panel has to exist by now.
  chat_bullet_view_->Build(std::weak_ptr<AppBaseView>(), app_message_panel_, Variant(), true);
}

}  // namespace join_meeting
