/*
 * Declares a window class that keeps its panels, labels and buttons as raw pointers and its dialog
 * and timer as guarded ones. The five handlers that take a Variant share one signature, so Bind
 * can pair any of them with an integer property id. Its controller creates a view, calls Show on
 * it, and calls Dispose before letting go of it.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "base/variant/variant.h"
#include "widget_kit/app_views.h"

class BaseDialog;
class PopupMenuButton;
class QFLabel;
class QFPlainLabel;
class QFToolButton;
class QFWidget;
class QHBoxLayout;
class QWidget;

namespace join_meeting {

// The window that holds a meeting the service interrupted: a waiting wording whose dots
// count up, the meeting's subject and start time, the audio, video and device-test
// buttons, and a leave label. Everything shown comes from DisasterRecoveryViewModel; every
// click becomes one of its actions. Closing the dialog only asks the view model, which
// answers with its dismiss alert.
class DisasterRecoveryQTView : public AppQTWindowView {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;
  // Milliseconds; at 450 a timer ticks a little more than twice a second.
  static constexpr int kDotsIntervalMs = 450;
  // Lower bound of the wording's width, and also the value wording_width_ starts with.
  static constexpr int kWordingMinWidth = 360;
  static constexpr int kWordingMaxWidth = 400;
  // The zh-cn wording is cut to this many UTF-16 units.
  static constexpr int kZhCnWordingMaxLength = 11;

  DisasterRecoveryQTView();
  ~DisasterRecoveryQTView() override;

  void Show() override;
  void Hide() override;
  bool OnCloseEvent(BaseDialog* dialog) override;

  // What the window shows, for its owner and tests.
  BaseDialog* dialog() const { return main_dialog_.data(); }
  // The label and button getters hand out the raw members: null at first, and not cleared by Qt
  // when a widget is deleted, so don't store the result beyond the widget's life.
  QFLabel* waiting_wording_label() const { return waiting_wording_label_; }
  // Read through a QPointer, so it gives null both before a timer is set and after the timer has
  // been destroyed.
  QTimer* wording_timer() const { return wording_timer_.data(); }
  QFLabel* theme_title_label() const { return theme_title_label_; }
  QFLabel* theme_content_label() const { return theme_content_label_; }
  QFLabel* start_time_title_label() const { return start_time_title_label_; }
  QFLabel* start_time_content_label() const { return start_time_content_label_; }
  QFToolButton* audio_button() const { return audio_button_; }
  QFToolButton* video_button() const { return video_button_; }
  QFToolButton* test_button() const { return test_button_; }
  PopupMenuButton* audio_sub_button() const { return audio_sub_button_; }
  QFLabel* leave_label() const { return leave_label_; }
  QFWidget* leave_widget() const { return leave_widget_; }
  QFPlainLabel* background_label() const { return background_label_; }
  int wording_width() const { return wording_width_; }
  bool is_zh_cn() const { return is_zh_cn_; }

 protected:
  void OnDeactivate() override;
  void OnDispose() override;
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  using Variant = base::variant::Variant;

  void Send(int32_t action);
  // The handler must be a member of this class that takes a const Variant&. OnUpdateTitles and
  // OnShowAudioSubMenu fit, for example, while OnWaitingWordingTimeout takes no argument and can't
  // be passed here.
  void Bind(int32_t prop_id, void (DisasterRecoveryQTView::*handler)(const Variant&));

  void SetupUI();
  void SetupBackground(int title_bar_height);
  QFToolButton* CreateToolButton(const char* text_label_name);
  void AdjustPanels();
  void UpdateTitleColumnWidth();
  void UpdateWaitingWordingWidth(bool measure);
  void UpdateThemeContent();
  void StopWordingTimer();

  void OnUpdateTitles(const Variant& record);
  void OnCheckState(const Variant& record);
  void OnUpdateContents(const Variant& record);
  void OnContentWaitingWordingInfo(const Variant& record);
  void OnShowAudioSubMenu(const Variant& record);
  void OnWaitingWordingTimeout();

  // The guarded pointer turns null when the dialog is destroyed, so test it before use rather than
  // assume the dialog lives as long as this view.
  QPointer<BaseDialog> main_dialog_;
  // Unlike the QPointer members, the raw widget pointers keep their old address after Qt deletes
  // the widget, so a null test on them doesn't prove that the widget is alive.
  QHBoxLayout* main_layout_ = nullptr;
  QWidget* main_widget_ = nullptr;
  QWidget* center_panel_ = nullptr;
  QFLabel* waiting_wording_label_ = nullptr;
  QPointer<QTimer> wording_timer_;
  QString waiting_wording_;
  int dots_count_ = 0;
  QWidget* title_panel_ = nullptr;
  QWidget* info_panel_ = nullptr;
  QWidget* theme_row_ = nullptr;
  QFPlainLabel* theme_point_label_ = nullptr;
  QFLabel* theme_title_label_ = nullptr;
  QString meeting_theme_;
  QFLabel* theme_content_label_ = nullptr;
  QWidget* start_time_row_ = nullptr;
  QFPlainLabel* start_time_point_label_ = nullptr;
  QFLabel* start_time_title_label_ = nullptr;
  QFLabel* start_time_content_label_ = nullptr;
  QWidget* buttons_panel_ = nullptr;
  QFToolButton* video_button_ = nullptr;
  QFToolButton* audio_button_ = nullptr;
  QFToolButton* test_button_ = nullptr;
  QFLabel* leave_label_ = nullptr;
  PopupMenuButton* audio_sub_button_ = nullptr;
  QWidget* dialog_info_ = nullptr;
  QWidget* content_widget_ = nullptr;
  QFWidget* leave_widget_ = nullptr;
  QFPlainLabel* background_label_ = nullptr;
  // Starts true, so code that reads it before it has been set takes the zh-cn case.
  bool is_zh_cn_ = true;
  int wording_width_ = kWordingMinWidth;
};

}  // namespace join_meeting
