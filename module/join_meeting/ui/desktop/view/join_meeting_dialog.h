#pragma once

#include <QPointer>
#include <QString>

#include "base/variant/variant.h"
#include "widget_kit/base_dialog.h"

class CheckBox;
class MeetingCodeEdit;
class QFLabel;
class QFLineEdit;
class QFLoadingPushButton;
class QFNicknameValidator;
class QFPlainLabel;

namespace join_meeting {

class QFHistoryListWidget;

// The join page's window: meeting code (with its history drop-down), nickname, the
// use-nickname switch, the meeting settings and the Join button. It knows nothing of view
// models: it reports input through its signals and offers setters to its owner.
class JoinMeetingDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxHeight = 667;
  static constexpr int kWidth = 375;
  static constexpr int kBusinessGuideWidth = 440;
  static constexpr int kSideMargin = 28;

  JoinMeetingDialog(BaseDialogDelegate* delegate, QWidget* parent);
  ~JoinMeetingDialog() override;

  // Applies the texts map ("title_join_meeting", "place_holder_meeting_code", ...).
  void UpdateUiData(const base::variant::Variant* texts);
  // Opens (or refills) the history popup with an array of history items.
  void InitHistoryList(const base::variant::Variant* items);
  // The picked history entry's real code, else the field's text; without spaces.
  QString GetMeetingCode() const;
  void SetJoining(bool joining);
  void SetCustomNicknameSwitch(const base::variant::Variant* map);
  void SetNicknameMaxLength(int max);
  void SetHistoryMeetingCode(const QString& code) { history_meeting_code_ = code; }
  QString HistoryMeetingCode() const { return history_meeting_code_; }
  // Closes the history popup if it is open.
  void CloseHistoryList();

  MeetingCodeEdit* meeting_code_edit() const { return meeting_code_edit_; }
  QFLineEdit* nickname_edit() const { return nickname_edit_; }
  CheckBox* auto_audio_check() const { return auto_audio_check_; }
  CheckBox* auto_camera_check() const { return auto_camera_check_; }
  CheckBox* auto_mic_check() const { return auto_mic_check_; }
  CheckBox* auto_beauty_check() const { return auto_beauty_check_; }
  CheckBox* use_current_nickname_check() const { return use_current_nickname_check_; }
  QFLoadingPushButton* join_button() const { return join_button_; }
  QFLabel* audio_detect_label() const { return audio_detect_label_; }
  QFLabel* preview_beauty_label() const { return preview_beauty_label_; }
  QFPlainLabel* preview_beauty_desc_label() const { return preview_beauty_desc_label_; }
  QFPlainLabel* meeting_code_label() const { return meeting_code_label_; }
  QFPlainLabel* nickname_label() const { return nickname_label_; }
  QFPlainLabel* setting_label() const { return setting_label_; }
  QFHistoryListWidget* history_list() const;
  QString clean_history_text() const { return clean_history_text_; }
  // The panel's height (without the shadow margin).
  int PanelHeight() const;

 signals:
  void JoinMeeting(const QString& meeting_code, const QString& nick_name, bool auto_audio,
                   bool auto_open_camera, bool auto_mic, bool auto_beauty,
                   bool use_current_nickname_join_meeting);
  void closeBtnClicked();
  void ShowFacebeautySetting();
  void FaceBeautyCheckChanged(bool is_check);
  void AutoConnectAudioCheckChanged(bool is_check);
  void UseCurrentNicknameJoinMeetingCheckChanged(bool is_check);
  void AutoOpenCameraCheckChanged(bool is_check);
  void AutoOpenMicrophoneCheckChanged(bool is_check);
  void CleanHistoryListClicked();
  void HistoryListBtnClicked();
  void HistoryListItemClicked(int index, const QString& meeting_code,
                              const QString& meeting_code_by_mask);
  void AudioDetectClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetupUi();
  void InitConnections();
  void FocusCodeField();

  // Until the host's texts arrive, the clean row says what the popup's own label says.
  QString clean_history_text_ = QStringLiteral("clean history");
  QFPlainLabel* meeting_code_label_ = nullptr;
  QFPlainLabel* nickname_label_ = nullptr;
  QFPlainLabel* setting_label_ = nullptr;
  QFLabel* audio_detect_label_ = nullptr;
  QFPlainLabel* preview_beauty_desc_label_ = nullptr;
  QFLabel* preview_beauty_label_ = nullptr;
  MeetingCodeEdit* meeting_code_edit_ = nullptr;
  QFLineEdit* nickname_edit_ = nullptr;
  CheckBox* auto_audio_check_ = nullptr;
  CheckBox* auto_camera_check_ = nullptr;
  CheckBox* auto_mic_check_ = nullptr;
  CheckBox* auto_beauty_check_ = nullptr;
  CheckBox* use_current_nickname_check_ = nullptr;
  QFLoadingPushButton* join_button_ = nullptr;
  QPointer<QFHistoryListWidget> history_list_;
  QString history_meeting_code_;
  QPointer<QFNicknameValidator> nickname_validator_;
};

}  // namespace join_meeting
