#pragma once

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>

// Push buttons of the kit.
//
// QFPushButton: RegisterClickCallback adds a callback run on every clicked signal, a
// programmatic click() included. The button type picks one of the kit's looks, painted by the
// button itself in theme colours (14 px text, elided at the right):
//   0  no look of its own (the style and the surrounding style sheet decide; the default)
//   17 primary: filled with the primary colour, white text, rounded; lighter when disabled
//   26 secondary: outlined, primary-coloured text
//   28 text: no frame, primary-coloured text
// Any other number keeps the current look.
//
// QFLoadingPushButton adds a loading state: 1 idle, 2 loading (a spinner turns left of the
// text). The state changes neither the text nor whether the button is enabled, and a loading
// button still reports clicks; the owner decides what a click while loading means.
class QFPushButton : public QPushButton {
  Q_OBJECT

 public:
  enum ButtonType {
    kButtonTypeNone = 0,
    kButtonTypePrimary = 17,
    kButtonTypeSecondary = 26,
    kButtonTypeText = 28,
  };

  explicit QFPushButton(QWidget* parent = nullptr);
  explicit QFPushButton(int button_type, QWidget* parent = nullptr);
  ~QFPushButton() override;

  void SetButtonType(int button_type);
  int GetButtonType() const { return button_type_; }

  void RegisterClickCallback(std::function<void()> callback);
  // The callback stops once |receiver| is destroyed.
  void RegisterClickCallback(QObject* receiver, std::function<void()> callback);

 protected:
  static constexpr qreal kRadius = 6.0;
  static constexpr int kPadding = 16;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The text colour of the look for the current state.
  QColor LookTextColor() const;

 private:
  int button_type_ = kButtonTypeNone;
};

class QFLoadingPushButton : public QFPushButton {
  Q_OBJECT

 public:
  enum LoadingState { kLoadingIdle = 1, kLoadingBusy = 2 };

  explicit QFLoadingPushButton(QWidget* parent = nullptr);
  ~QFLoadingPushButton() override;

  // 1 idle, 2 loading; other numbers are ignored.
  void SetLoadingState(int state);
  int GetLoadingState() const { return loading_state_; }
  bool IsLoading() const { return loading_state_ == kLoadingBusy; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateSpinner();

  int loading_state_ = kLoadingIdle;
  int angle_ = 0;
  QTimer spin_timer_;
};
