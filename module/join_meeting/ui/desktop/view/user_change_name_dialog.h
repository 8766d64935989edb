#pragma once

#include <QPointer>
#include <QString>

#include "base/variant/variant.h"
#include "ui/desktop/view/username_history_list_widget.h"
#include "widget_kit/common_dialog.h"

class CheckBox;
class QFLineEdit;
class QFPlainLabel;
class QFPushButton;

namespace join_meeting {

// The change-nickname dialog: a title, the name input with its clear button and the arrow
// that opens the earlier nicknames, the check box that keeps the name for later joins, and
// Cancel and OK.
class UserChangeNameDialog : public CommonDialog {
  Q_OBJECT

 public:
  // Width units an input may hold: an ASCII character counts 1, any other 2.
  static constexpr int kMaxInputUnits = 36;
  static constexpr int kWidth = 424;
  static constexpr int kHeight = 224;
  static constexpr int kHistoryMaxHeight = 240;

  UserChangeNameDialog(BaseDialogDelegate* delegate, QWidget* parent);
  ~UserChangeNameDialog() override;

  // Property updates of the view model.
  void UpdateUiData(const base::variant::Variant& ui);
  void UpdateHistoryListVisible(const base::variant::Variant& visible);
  void UpdateHistoryNames(const base::variant::Variant& names);
  void SetInputData(const base::variant::Variant& input);

  void ShowHistoryList(bool show);
  bool history_list_visible() const { return history_list_visible_; }

  QFLineEdit* input_edit() const { return input_edit_; }
  CheckBox* custom_nickname_check_box() const { return custom_nickname_check_box_; }
  QFPlainLabel* title_label() const { return title_label_; }
  QFPushButton* cancel_button() const { return cancel_button_; }
  QFPushButton* sure_button() const { return sure_button_; }
  UsernameHistoryListWidget* history_list() const { return history_list_.data(); }

  // The longest start of |text| the input keeps (see kMaxInputUnits).
  static QString LimitInputText(const QString& text);

 signals:
  void sureBtnClicked(QString object_name, bool use_current_nickname_join_meeting);
  void cancelBtnClicked();
  void HistoryListItemClicked(QString object_name);
  void EditInputChanged(QString text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void OnSureBtnClicked();
  void OnCancelBtnClicked();

 private:
  void SetupUi();
  void OnInputChanged(const QString& text);
  void OnArrowClicked();
  void ApplyInputFocusStyle(bool focused);
  void InitHistoryList(const base::variant::Variant& names);

  bool history_list_visible_ = false;
  // The press that began the arrow's click found the popup open: the click closes it.
  bool arrow_press_found_list_open_ = false;
  QFPushButton* close_button_ = nullptr;
  QPointer<UsernameHistoryListWidget> history_list_;
  QFLineEdit* input_edit_ = nullptr;
  CheckBox* custom_nickname_check_box_ = nullptr;
  QFPlainLabel* title_label_ = nullptr;
  QString history_title_;
  QFPushButton* cancel_button_ = nullptr;
  QFPushButton* sure_button_ = nullptr;
  base::variant::Variant history_names_;
};

}  // namespace join_meeting
