/*
 * Holds the state of the warm-up window and receives the events of its embedded player. The window
 * inherits the player's delegate interface, so page events come back through the two HandleWebview
 * overrides. Widgets are held by QPointer and the player by shared_ptr, because Qt parents delete
 * their children while the player is not owned that way. Full-screen changes span time: two flags,
 * a timer and a target widget carry the state from the request to the delayed shot.
 */
#pragma once

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "ui/desktop/view/web_view_event_delagate.h"
#include "widget_kit/app_views.h"
#include "widget_kit/base_dialog.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_push_button.h"

// Declared outside join_meeting because the player class lives in the global namespace. An
// incomplete type is enough for the shared_ptr member, but code that creates the player or calls
// it needs the full header.
class WebWarmupMediaView;

namespace join_meeting {

// The webinar warm-up window: a 960 x 640 dialog with the media area (a picture, or the
// player page in a web view) on the left, the meeting information on the right, and full
// screen for either kind of media.
class WarmupMediaQTView : public AppQTWindowView, public WebViewEventDelagate {
  Q_OBJECT

 public:
  // Where the media area sits in the dialog, and its size.
  static constexpr int kMediaX = 40;
  // Centres the media area vertically: 179 + 282 + 179 = 640, the dialog height. A change to
  // kMediaHeight needs a new value here.
  static constexpr int kMediaY = 179;
  static constexpr int kMediaWidth = 500;
  // Keeps the area close to 16:9, since 500 * 9 / 16 = 281.25, taken up to 282.
  static constexpr int kMediaHeight = 282;
  static constexpr int kTitleWidthMax = 124;
  static constexpr int kFullScreenDelayMs = 150;

  WarmupMediaQTView();
  ~WarmupMediaQTView() override;

  // Can run twice on one page: when a "show" arrives while the old page is closing, the inner call
  // shows the new page and the outer call then shows it again.
  void Show() override;
  // Qt calls this only for objects that had this filter installed; returning true stops the event
  // from reaching the watched object.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool OnCloseEvent(BaseDialog* dialog) override;
  // The player forwards just its channel-ready event, after reading the id from it, so the pointer
  // is not null on that path.
  void HandleWebviewEvent(const base::variant::Variant* event) override;
  // The player hands on both arguments untested, so data has to be checked for null and type
  // before use.
  void HandleWebviewExternalCallback(int code, const base::variant::Variant* data) override;

  void MediaEnterFullScreen();
  void MediaExitFullScreen();
  static std::string WindowStateName(const QWidget* widget);

 protected:
  void OnDeactivate() override;
  void OnDispose() override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

  // Widgets, for tests and subclasses.
  BaseDialog* dialog() const { return warmup_media_view_dialog_; }
  // The widget getters turn a QPointer into a raw pointer: null before the widget is built and
  // again after Qt deletes it.
  QFPlainLabel* image_label() const { return warmup_image_label_; }
  QWidget* media_widget() const { return warmup_media_widget_; }
  // Returns a reference to the member, which adds no owner; copy the shared_ptr to keep the player
  // alive beyond this view.
  const std::shared_ptr<WebWarmupMediaView>& web_media_view() const { return web_media_view_; }
  QFPlainLabel* title_label() const { return warmup_title_label_; }
  QFPlainLabel* theme_title_label() const { return theme_title_label_; }
  QFLabel* theme_label() const { return theme_label_; }
  QFPlainLabel* time_title_label() const { return time_title_label_; }
  QFPlainLabel* time_label() const { return time_label_; }
  QFPlainLabel* code_title_label() const { return code_title_label_; }
  QFPlainLabel* code_label() const { return code_label_; }
  QFPushButton* leave_btn() const { return leave_btn_; }
  QFPushButton* invite_btn() const { return invite_btn_; }
  QFPushButton* copy_btn() const { return copy_btn_; }
  QFPushButton* full_screen_btn() const { return full_screen_btn_; }
  bool is_full_screen() const { return is_full_screen_; }
  bool is_entering_full_screen() const { return is_entering_full_screen_; }
  // True only while the timer runs: a stopped timer, or a single shot that has fired, is no longer
  // active.
  bool full_screen_shot_pending() const { return full_screen_shot_.isActive(); }
  // Runs a pending full-screen shot at once, for callers that drive time by hand.
  void RunFullScreenShotNow();

 private:
  void SetUpUI();
  void CreateWarmupMediaUI();
  void CreateMeetingInfoUI();
  void CreateMeetingThemeUI();
  void CreateMeetingCodeUI();
  void CreateMeetingTimeUI();
  void CreateBottomBtnUI();

  void OnUIData(const base::variant::Variant& record);
  void AdjustMeetingInfoWidths();
  void CloseJoinMeetingPage();
  void SendAction(int32_t action, const base::variant::Variant* param = nullptr);

  void OnMediaInfo(const base::variant::Variant& record);
  void OnWebviewInfo(const base::variant::Variant& value);
  void OnUpdateWebviewUrl(const base::variant::Variant& value);
  void OnWarmupWebviewMediaInfoUpdate(const base::variant::Variant& value);
  void OnFullShowChanged(bool full);
  void SetWebMediaWidgetEnabled(bool on);
  void OnWebviewPlay(const base::variant::Variant* data);
  void NotifyWebviewFullScreen(bool full);
  void UpdateFullScreenIcon(bool full);
  void SendToPage(int code, const base::variant::Variant& data);
  // Puts the full-screen |widget| back into the dialog's media area.
  void RestoreMediaWidget(QWidget* widget);
  void OnFullScreenShot();

  // QPointer resets itself to null when Qt deletes the object, for example along with its parent,
  // so test these members before use during teardown.
  QPointer<BaseDialog> warmup_media_view_dialog_;
  QPointer<QVBoxLayout> main_layout_;
  QPointer<QFPlainLabel> warmup_bg_label_;
  QPointer<QHBoxLayout> content_layout_;
  QPointer<QWidget> media_placeholder_;
  QPointer<QFPlainLabel> warmup_image_label_;
  QPointer<QWidget> warmup_media_widget_;
  // Any copy of this pointer can make the player outlive the window, while the player's link back
  // is a raw delegate pointer. That link must be cleared before the window is destroyed.
  std::shared_ptr<WebWarmupMediaView> web_media_view_;
  QPointer<QWidget> meeting_info_widget_;
  QPointer<QVBoxLayout> meeting_info_layout_;
  QPointer<QFPlainLabel> warmup_title_label_;
  QPointer<QHBoxLayout> theme_layout_;
  QPointer<QFPlainLabel> theme_title_label_;
  QPointer<QFLabel> theme_label_;
  QPointer<QHBoxLayout> time_layout_;
  QPointer<QFPlainLabel> time_title_label_;
  QPointer<QFPlainLabel> time_label_;
  QPointer<QHBoxLayout> code_layout_;
  QPointer<QFPlainLabel> code_title_label_;
  QPointer<QFPushButton> leave_btn_;
  QPointer<QFPushButton> invite_btn_;
  QPointer<QFPushButton> copy_btn_;
  QPointer<QFPushButton> full_screen_btn_;
  QPointer<QFPlainLabel> code_label_;
  QPointer<QHBoxLayout> bottom_btn_layout_;
  std::string webview_url_;
  int32_t material_type_ = 0;
  bool is_full_screen_ = false;
  bool is_entering_full_screen_ = false;
  base::variant::Variant webview_media_info_;
  base::variant::Variant build_params_;
  // The 150 ms shot after the media widget went full screen; leaving stops it.
  QTimer full_screen_shot_;
  // If this widget is deleted while the shot is pending, the pointer reads as null rather than
  // dangling.
  QPointer<QWidget> full_screen_target_;
};

}  // namespace join_meeting
