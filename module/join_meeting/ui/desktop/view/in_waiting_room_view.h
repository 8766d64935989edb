/*
 * Declares the waiting-room screen as a tree of Qt widgets that property handlers fill, and a
 * small container view for the advertisement column. BuildFrame returns the widget tree, and
 * private helpers are declared for the info panel, the button bar and the leave area. Values
 * arrive through handlers that take a Variant pointer, while SendAction takes a numeric action for
 * the opposite direction. Further helpers fit the texts and the title column. The widget members
 * are mostly raw pointers that start null; the red dot, the chat bullets and the extension views
 * are held by shared_ptr.
 */
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "widget_kit/app_views.h"
#include "widget_kit/qf_widget.h"

// Forward declarations are enough because the header only stores and returns pointers to these
// types. QFWidget differs: main_content() converts it to QWidget*, which needs the full class, so
// qf_widget.h has to stay included.
class PopupMenuButton;
class QFImagePushButton;
class QFLabel;
class QFPlainLabel;
class QFToolButton;

class QHBoxLayout;
class QSpacerItem;
class TextRedDotWidget;

namespace join_meeting {

// Left incomplete here, which shared_ptr allows; the code that creates the object needs the full
// type, because the deleter is fixed at that moment.
class WaitingRoomChatBulletView;

// The advertisement column's container: the advertisement's frame goes into its layout.
class InWaittingRoomAdConatinerView : public AppQTView {
 public:
  InWaittingRoomAdConatinerView();
  ~InWaittingRoomAdConatinerView() override;

 protected:
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  // A plain pointer: it neither deletes the widget nor becomes null when a Qt parent deletes it.
  QWidget* frame_ = nullptr;
};

// The waiting room as the meeting window shows it, at "contributes:app.inmeeting_top": the
// waiting wording, the meeting's subject, start time and the nickname, the device, chat,
// host-key and promotion buttons, leaving, an optional advertisement and the chat bullets.
// What it shows comes from the waiting-room view model's properties; clicks become its
// actions.
class InWaitingRoomView : public ContributeQTWindowView {
  Q_OBJECT

 public:
  using Variant = base::variant::Variant;

  static constexpr int kDefaultCenterWidth = 360;
  // 40 above the default that center_width_ starts with.
  static constexpr int kMaxCenterWidth = 400;
  static constexpr int kAdSpacerWidth = 42;
  static constexpr int kPromotionTipsDelayMs = 300;
  static constexpr int kPromotionTipsDurationMs = 5000;

  InWaitingRoomView();
  ~InWaitingRoomView() override;

  void Show() override;
  void Hide() override;
  void HandleUpdateItemView(const Variant* item) override;

  // The widgets, for the meeting window and tests.
  QFWidget* window_frame() const { return in_waitingroom_wnd_; }
  // The getters hand out the stored pointer without passing ownership. The members start null, so
  // a caller has to allow for a null result.
  QFLabel* wording_label() const { return wording_label_; }
  QWidget* theme_row() const { return theme_row_; }
  QFLabel* theme_title() const { return theme_title_; }
  QFLabel* theme_content() const { return theme_content_; }
  QWidget* start_time_row() const { return start_time_row_; }
  QFLabel* start_time_title() const { return start_time_title_; }
  QFLabel* start_time_content() const { return start_time_content_; }
  QWidget* nickname_row() const { return nickname_row_; }
  QFLabel* nickname_title() const { return nickname_title_; }
  QFLabel* nickname_content() const { return nickname_content_; }
  QFImagePushButton* modify_nickname_button() const { return modify_nickname_btn_; }
  QWidget* app_message_panel() const { return app_message_panel_; }
  QWidget* split_line() const { return split_line_; }
  QFToolButton* video_button() const { return video_btn_; }
  QFToolButton* audio_button() const { return audio_btn_; }
  QFToolButton* test_button() const { return test_btn_; }
  QFToolButton* chat_button() const { return chat_btn_; }
  QFToolButton* host_key_button() const { return host_key_btn_; }
  QFToolButton* promotion_button() const { return promotion_btn_; }
  QFLabel* leave_label() const { return leave_label_; }
  PopupMenuButton* audio_menu_button() const { return audio_menu_btn_; }
  QFPlainLabel* bg_left_label() const { return bg_left_label_; }
  QFPlainLabel* bg_right_label() const { return bg_right_label_; }
  QWidget* main_content() const { return main_content_; }
  QWidget* ad_frame() const { return ad_frame_; }
  QSpacerItem* ad_spacer() const { return ad_spacer_; }
  // get() does not keep the object alive: the pointer dangles once the last shared_ptr is gone, so
  // callers should not store it.
  TextRedDotWidget* chat_red_dot() const { return chat_red_dot_.get(); }
  WaitingRoomChatBulletView* chat_bullet_view() const { return chat_bullet_view_.get(); }
  int center_width() const { return center_width_; }
  bool is_zh_cn() const { return is_zh_cn_; }
  bool has_ad() const { return has_ad_; }

 protected:
  void OnDeactivate() override;
  void OnDispose() override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, Variant* params) override;
  void HandleUpdateContributesDataSource() override;

 private:
  void AdjustPanels();
  void SetAdVisible(bool visible);
  QFToolButton* CreateToolButton(QWidget* parent, const QString& text_label_name);
  QWidget* BuildInfoPanel(QWidget* parent);
  QWidget* BuildButtonBar(QWidget* parent);
  void BuildLeaveArea();
  void SendAction(int32_t action);

  // Property handlers.
  void OnTitleInfo(const Variant* value);
  void OnCheckState(const Variant* value);
  void OnVisibilityInfo(const Variant* value);
  void OnContentInfo(const Variant* value);
  void OnNewMessageCount(const Variant* value);
  void OnChatEnabled(const Variant* value);
  void OnShowInfo(const Variant* value);
  void OnHostKeyInfo(const Variant* value);
  void OnChatVisible(const Variant* value);
  void OnAudioMenuInfo(const Variant* value);
  void OnNicknameInfo(const Variant* value);
  void OnPromotionTipsInfo(const Variant* value);
  void OnContentWaitingWordingInfo(const Variant* value);

  // Text fitting.
  void UpdateTitleColumnWidth();
  void UpdateWaitingWordingWidth(bool visible);
  void UpdateNicknameContent();
  void UpdateThemeContent();

  void ShowPromotionTips(const QString& guide);
  // Returns shared ownership of a widget that is also given a parent. If that becomes its Qt
  // parent, it deletes its children too, so the shared_ptr must be released first unless its
  // deleter allows for this.
  std::shared_ptr<TextRedDotWidget> CreateChatRedDot(QWidget* parent);
  void CreateChatBulletViewIfNeeded(bool visible);

  QFWidget* in_waitingroom_wnd_ = nullptr;
  QFWidget* main_content_ = nullptr;
  QWidget* center_panel_ = nullptr;
  QFLabel* wording_label_ = nullptr;
  QWidget* title_panel_ = nullptr;
  QWidget* info_panel_ = nullptr;
  QWidget* theme_row_ = nullptr;
  QFPlainLabel* theme_point_ = nullptr;
  QFLabel* theme_title_ = nullptr;
  // Kept apart from theme_content_, so the string does not depend on what the label currently
  // holds; nickname_text_ stands beside nickname_content_ in the same way.
  QString theme_text_;
  QFLabel* theme_content_ = nullptr;
  QWidget* start_time_row_ = nullptr;
  QFPlainLabel* start_time_point_ = nullptr;
  QFLabel* start_time_title_ = nullptr;
  QFLabel* start_time_content_ = nullptr;
  QWidget* nickname_row_ = nullptr;
  QFPlainLabel* nickname_point_ = nullptr;
  QFLabel* nickname_title_ = nullptr;
  QString nickname_text_;
  QFLabel* nickname_content_ = nullptr;
  QFImagePushButton* modify_nickname_btn_ = nullptr;
  QWidget* app_message_panel_ = nullptr;
  QWidget* button_bar_ = nullptr;
  QWidget* split_line_ = nullptr;
  QFToolButton* video_btn_ = nullptr;
  QFToolButton* audio_btn_ = nullptr;
  QFToolButton* test_btn_ = nullptr;
  QFToolButton* chat_btn_ = nullptr;
  QFToolButton* host_key_btn_ = nullptr;
  QFToolButton* promotion_btn_ = nullptr;
  QFLabel* leave_label_ = nullptr;
  PopupMenuButton* audio_menu_btn_ = nullptr;
  QFPlainLabel* bg_left_label_ = nullptr;
  QFPlainLabel* bg_right_label_ = nullptr;
  bool start_time_visible_ = true;
  std::shared_ptr<TextRedDotWidget> chat_red_dot_;
  QWidget* ad_frame_ = nullptr;
  QWidget* waiting_info_ = nullptr;
  QWidget* main_widget_ = nullptr;
  std::shared_ptr<WaitingRoomChatBulletView> chat_bullet_view_;
  bool is_zh_cn_ = true;
  // Starts at 360, so a width read before any adjustment is the default and not zero.
  int center_width_ = kDefaultCenterWidth;
  // A spacer is a layout item, not a QObject: it has no Qt parent and no visibility flag. The
  // layout that holds it deletes it; once removed from the layout, it belongs to whoever removed
  // it.
  QSpacerItem* ad_spacer_ = nullptr;
  // Holds one view per key and shares its ownership, so erasing an entry destroys the view only if
  // no other shared_ptr refers to it.
  std::map<std::string, std::shared_ptr<AppBaseView>> extension_views_;
  QHBoxLayout* main_layout_ = nullptr;
  // Starts false, in step with the null ad_frame_ and ad_spacer_.
  bool has_ad_ = false;
};

}  // namespace join_meeting
