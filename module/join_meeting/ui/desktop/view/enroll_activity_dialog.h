#pragma once

#include <QString>

#include <memory>

#include "base/variant/variant.h"
#include "widget_kit/base_dialog.h"

class QFImagePushButton;
class QFPlainLabel;
class QFPushButton;
class QHBoxLayout;
class QtAvatarView;

namespace join_meeting {

// The account-mismatch dialog of the web activity card: a title, the activity's account
// (prefix, avatar, name, login channel), a text and up to two action buttons. A click on
// an action button is told with the button's object name, the action id in decimal.
class EnrollActivityDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 210;
  static constexpr int kNameWidth = 160;
  static constexpr int kAccountLineWidth = 320;
  static constexpr int kAvatarSize = 24;

  EnrollActivityDialog(BaseDialogDelegate* delegate, QWidget* parent);
  ~EnrollActivityDialog() override;

  bool IsMovable() const override { return true; }

  void SetTitleText(const QString& text);
  void SetAccountPrefix(const QString& text);
  // Elided in the middle to kNameWidth; the whole name is the tool tip.
  void SetDisplayName(const QString& name);
  // The channel, with " | " and the product after it when there is one; placed on the
  // account line when the line stays narrow enough, else on the line below.
  void SetLoginChannel(const QString& channel, const QString& product);
  void SetContent(const QString& text);
  void SetAvatarUrl(const QString& url);
  // Index 0 fills the first button, any other index the second.
  void SetButton(int index, const base::variant::Variant& button);
  void HideButtons();

  // For the view's tests and the host's screenshots.
  QFPlainLabel* title_label() const { return title_label_; }
  QFPlainLabel* account_prefix_label() const { return account_prefix_label_; }
  QFPlainLabel* name_label() const { return name_label_; }
  QFPlainLabel* login_channel_label() const { return login_channel_label_; }
  QFPlainLabel* content_label() const { return content_label_; }
  QFImagePushButton* close_button() const { return close_button_; }
  QFPushButton* first_button() const { return first_button_; }
  QFPushButton* second_button() const { return second_button_; }
  QHBoxLayout* channel_same_line_layout() const { return channel_same_line_layout_; }
  QHBoxLayout* channel_next_line_layout() const { return channel_next_line_layout_; }
  QWidget* avatar_widget() const;

  // The style string of a button map.
  static QString ButtonStyle(const base::variant::Variant& button);

 signals:
  void buttonClicked(const QString& object_name);

 private slots:
  void OnButtonClicked();

 private:
  QFPushButton* MakeActionButton();

  QFPlainLabel* title_label_ = nullptr;
  QFPlainLabel* account_prefix_label_ = nullptr;
  QFImagePushButton* close_button_ = nullptr;
  QHBoxLayout* avatar_layout_ = nullptr;
  QFPlainLabel* login_channel_label_ = nullptr;
  QFPlainLabel* name_label_ = nullptr;
  QFPlainLabel* content_label_ = nullptr;
  QHBoxLayout* button_layout_ = nullptr;
  QHBoxLayout* channel_same_line_layout_ = nullptr;
  QHBoxLayout* channel_next_line_layout_ = nullptr;
  QFPushButton* first_button_ = nullptr;
  QFPushButton* second_button_ = nullptr;
  std::shared_ptr<QtAvatarView> avatar_view_;
};

}  // namespace join_meeting
