#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/variant/variant.h"
#include "framework/view_model.h"
#include "widget_kit/app_views.h"

class PasswordInputDialog;

namespace join_meeting {

class JoinMeetingDialog;

// The join page's window view. It translates: the dialog's signals become view-model
// actions, bound properties become widget changes, and the view model's states drive the
// joining state, the join after a successful lookup and the hand-over to the meeting. While
// the view model asks for a password it also shows the kit's password dialog.
class JoinMeetingQTView : public AppQTWindowView {
  Q_OBJECT

 public:
  static constexpr int kMeetingCodeMinLength = 9;

  JoinMeetingQTView();
  ~JoinMeetingQTView() override;

  void OnViewStatefulChanged(int32_t state, const base::variant::Variant* data) override;
  void Show() override;
  void OnDestroyEvent(BaseDialog* dialog) override;

  JoinMeetingDialog* dialog() const;
  PasswordInputDialog* password_dialog() const;
  // The stored meeting item of state 1 (null when there is none).
  const base::variant::Variant* meeting_item() const {
    return meeting_item_ ? &*meeting_item_ : nullptr;
  }

  // A property callback that runs |handler| only while the view behind |self| lives;
  // afterwards it logs "self is released" and drops the update.
  static framework::PropCallback MakeGuardedPropCallback(
      std::weak_ptr<AppBaseView> self, std::function<void(const base::variant::Variant&)> handler);

 signals:
  void autoAudioCheckStateChanged(bool checked);
  void useCurrentNicknameJoinMeeting(bool checked);
  void autoCameraCheckStateChanged(bool checked);
  void autoFaceBeautyStateChanged(bool checked);

 protected:
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private slots:
  void OnPasswordChanged(QString text);
  void OnPasswordCancel();
  void OnPasswordConfirm();
  void OnRememberPasswordCheckStateChanged(bool checked);

 private:
  // A state the page does not act on, or a number no state has: the button follows the code.
  void ShowUnhandledState();
  void Send(int32_t action, const base::variant::Variant* param = nullptr);
  void Bind(int32_t prop_id, void (JoinMeetingQTView::*handler)(const base::variant::Variant&));
  void ConnectDialog();
  void OnJoinMeeting(const QString& meeting_code, const QString& nick_name, bool auto_audio,
                     bool auto_open_camera, bool auto_mic, bool auto_beauty,
                     bool use_current_nickname_join_meeting);
  void DoJoin();
  void ForgetJoinSecrets();
  void ClosePage();

  void OnHistoryItems(const base::variant::Variant& value);
  void OnMeetingCodeField(const base::variant::Variant& value);
  void OnSelectAllCode(const base::variant::Variant& value);
  void OnHistoryButtonHidden(const base::variant::Variant& value);
  void OnMeetingCodeLengthMax(const base::variant::Variant& value);
  void OnNicknameMaxLength(const base::variant::Variant& value);
  void OnPasswordDialog(const base::variant::Variant& value);
  void OnTitle(const base::variant::Variant& value);
  void OnHistoryLabelText(const base::variant::Variant& value);
  void OnBeautyOn(const base::variant::Variant& value);
  void OnBeautySupported(const base::variant::Variant& value);
  void OnAudioDetectHidden(const base::variant::Variant& value);
  void OnMicCheckText(const base::variant::Variant& value);
  void OnMicOnDefault(const base::variant::Variant& value);
  void OnCustomNicknameSwitch(const base::variant::Variant& value);
  void OnShowNextText(const base::variant::Variant& value);
  void ApplyPasswordDialogMap(const base::variant::Variant& map);

  QPointer<JoinMeetingDialog> dialog_;
  QPointer<PasswordInputDialog> password_dialog_;
  // Who the two dialogs are, for OnDestroyEvent: it runs inside ~BaseDialog, where the
  // QPointers above can no longer be read as their own types. Never dereferenced.
  const BaseDialog* dialog_identity_ = nullptr;
  const BaseDialog* password_dialog_identity_ = nullptr;
  std::string submitted_meeting_code_;
  std::optional<base::variant::Variant> meeting_item_;
  std::shared_ptr<base::variant::Variant> history_items_;
  int32_t meeting_code_min_length_ = kMeetingCodeMinLength;
  bool beauty_supported_ = true;
  bool updating_beauty_check_ = false;
  bool applying_device_defaults_ = false;
  bool updating_mic_check_ = false;
  bool show_next_text_ = false;
};

}  // namespace join_meeting
