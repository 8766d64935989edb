/*
 * Covers the smaller widgets of the kit: labels, push buttons, the nickname validator, the
 * translator and the base widget. The label and button tests send clicks and keys, then look at
 * callbacks, properties and the painted pixels. RestyleCounter and ShowsColour serve the test of
 * the pressed look, one counting style events and the other searching a rendered image. The
 * validator is called directly and also through a QLineEdit, as it would run while somebody types.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widget_kit/qf_label.h"
#include "widget_kit/qf_nickname_validator.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qf_widget.h"
#include "widget_kit/qss_setter.h"
#include "widget_kit/string_translator.h"
#include "widget_kit/theme.h"

namespace {

TEST(QFLabelTest, ClickCallbacksRunOnAClickAndOnKeysWhileFocused) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QFLabel(QStringLiteral("link"));
  // A QLabel takes no focus by default, and without focus the keys below would not count as
  // clicks.
  label->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(label);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int clicks = 0;
  label->RegisterClickCallback([&] { ++clicks; });

  QTest::mousePress(label, Qt::LeftButton);
  // The property is set only while the mouse button is held, which lets a style sheet select the
  // pressed look by it.
  EXPECT_TRUE(label->property("qf_pressed").toBool());
  QTest::mouseRelease(label, Qt::LeftButton);
  EXPECT_FALSE(label->property("qf_pressed").toBool());
  EXPECT_EQ(clicks, 1);
  // Released outside: no click.
  QTest::mousePress(label, Qt::LeftButton);
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(clicks, 1);

  label->setFocus();
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(label, key);
  // One click by mouse and one for each of the three keys.
  EXPECT_EQ(clicks, 4);
}

TEST(QFLabelTest, ACallbackMayDeleteItsLabel) {
  auto* label = new QFLabel(QStringLiteral("bye"));
  label->show();
  int later = 0;
  // The label dies while it is running its callbacks. It must notice this and stop, as going on to
  // the next callback would read the memory of a deleted object.
  label->RegisterClickCallback([&] { delete label; });
  label->RegisterClickCallback([&] { ++later; });
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(later, 0);
}

TEST(QFLabelTest, ElideTextFollowsTheWidthAndSetTextEndsIt) {
  QFLabel label;
  label.resize(60, 20);
  label.SetElideText(QStringLiteral("a subject far longer than sixty pixels"));
  label.show();
  EXPECT_TRUE(label.IsEliding());
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
  EXPECT_EQ(label.toolTip(), QStringLiteral("a subject far longer than sixty pixels"));
  // A minimum width of zero lets a layout make the label narrower than its text, without which
  // there would be nothing to elide.
  EXPECT_EQ(label.minimumSizeHint().width(), 0);
  // Now the full text fits. The label has to keep the original to bring it back, and the tooltip
  // goes because nothing is hidden any more.
  label.resize(1000, 20);
  EXPECT_EQ(label.text(), QStringLiteral("a subject far longer than sixty pixels"));
  EXPECT_TRUE(label.toolTip().isEmpty());

  label.setText(QStringLiteral("plain"));
  // Far too narrow for "plain", yet the text stays whole: setText has ended the eliding, so a
  // resize no longer touches it.
  label.resize(20, 20);
  EXPECT_EQ(label.text(), QStringLiteral("plain"));
  EXPECT_FALSE(label.IsEliding());
}

TEST(QFLabelTest, MousePenetrateLetsClicksThrough) {
  QFLabel label;
  label.SetMousePenetrate(true);
  EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
  label.SetMousePenetrate(false);
  EXPECT_FALSE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Counts what a polish sends a widget: its font and palette again.
class RestyleCounter : public QObject {
 public:
  explicit RestyleCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange ||
        type == QEvent::StyleChange) {
      ++count;
    }
    // False passes the event on, so counting does not change how the widget behaves.
    return false;
  }
};

// Renders the widget off screen and answers whether at least one pixel matches. One is enough
// because thin text has few pixels of its full colour.
bool ShowsColour(QWidget* widget, bool (*matches)(QColor)) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (matches(image.pixelColor(x, y))) return true;
    }
  }
  return false;
}
// Smoothed glyph edges blend with the background, so the limits accept only pixels near the full
// colour: (255, 0, 0) passes, a half-blended (255, 128, 128) does not.
bool Reddish(QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
bool Bluish(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

TEST(QFLabelTest, APressRestylesOnlyALabelWithAPressedLook) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* plain = new QFLabel(QStringLiteral("plain link"));
  // This sheet has no rule for the pressed state, so a press cannot change the look; the other
  // label gets one through ForPress.
  plain->setStyleSheet(QStringLiteral("QLabel { font-size: 12px; color: #ff0000; }"));
  auto* styled = new QFLabel(QStringLiteral("styled link"));
  QssSetter(styled)
      .SetObjectName(QStringLiteral("styled_link"))
      .SetFontSize(12)
      .SetColor(QStringLiteral("#ff0000"))
      .ForPress()
      .SetColor(QStringLiteral("#0000ff"))
      .UseQss();
  int clicks = 0;
  for (QFLabel* label : {plain, styled}) {
    layout->addWidget(label);
    label->RegisterClickCallback([&] { ++clicks; });
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Installed only after the window is exposed, so the styling done for the first show is not
  // counted.
  RestyleCounter plain_restyles(plain);
  QTest::mousePress(plain, Qt::LeftButton);
  EXPECT_TRUE(plain->property("qf_pressed").toBool());
  QTest::mouseRelease(plain, Qt::LeftButton);
  EXPECT_FALSE(plain->property("qf_pressed").toBool());
  EXPECT_EQ(plain_restyles.count, 0) << "no rule reads the property: nothing to polish";
  EXPECT_TRUE(ShowsColour(plain, Reddish));

  RestyleCounter styled_restyles(styled);
  EXPECT_TRUE(ShowsColour(styled, Reddish));
  QTest::mousePress(styled, Qt::LeftButton);
  EXPECT_TRUE(ShowsColour(styled, Bluish)) << "the pressed look while held";
  // No red may be left: the whole text changes its colour, not just a part of it.
  EXPECT_FALSE(ShowsColour(styled, Reddish));
  QTest::mouseRelease(styled, Qt::LeftButton);
  EXPECT_TRUE(ShowsColour(styled, Reddish));
  EXPECT_FALSE(ShowsColour(styled, Bluish));
  EXPECT_GT(styled_restyles.count, 0);
  // Both labels add to the same counter, one click each, so skipping the restyle does not cost the
  // plain label its click.
  EXPECT_EQ(clicks, 2);
}

TEST(QFPlainLabelTest, ShowsMarkupAsText) {
  QFPlainLabel label(QStringLiteral("<b>bold</b>"));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST(QFPushButtonTest, CallbacksRunOnEveryClickAndStopWithTheirReceiver) {
  QFPushButton button;
  int clicks = 0;
  int receiver_clicks = 0;
  auto* receiver = new QObject();
  button.RegisterClickCallback([&] { ++clicks; });
  // Tied to the receiver's life: after the delete below, the second click reaches only the first
  // callback, which gives 2 against 1.
  button.RegisterClickCallback(receiver, [&] { ++receiver_clicks; });
  button.click();
  delete receiver;
  button.click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(receiver_clicks, 1);
  EXPECT_FALSE(button.autoDefault());
}

TEST(QFPushButtonTest, ButtonTypesPaintTheirLookInThemeColours) {
  struct Case {
    int type;
    bool enabled;
    const char* fill;  // at a spot without text
  };
  const Case cases[] = {
      {17, true, "ov_color_primary"},
      {17, false, "ov_color_primary_disabled"},
      {26, true, "ov_color_background_primary"},
  };
  for (const Case& c : cases) {
    QFPushButton button(c.type);
    button.setText(QStringLiteral("Go"));
    button.resize(120, 40);
    button.setEnabled(c.enabled);
    const QImage image = button.grab().toImage();
    // The spot is 10 pixels from the left at half the height, away from the corners and the
    // centred text. Comparing names leaves out alpha, as QColor::name() gives only red, green and
    // blue.
    EXPECT_EQ(image.pixelColor(10, 20).name(), ThemeColor(QString::fromLatin1(c.fill)).name())
        << c.type << " enabled=" << c.enabled;
    EXPECT_EQ(button.font().pixelSize(), 14);
  }
  QFPushButton button(17);
  button.SetButtonType(5);
  EXPECT_EQ(button.GetButtonType(), 17) << "an unknown type keeps the look";
  // Unlike 5, type 0 is accepted and replaces 17.
  button.SetButtonType(0);
  EXPECT_EQ(button.GetButtonType(), 0);
}

TEST(QFLoadingPushButtonTest, LoadingKeepsTheButtonUsable) {
  QFLoadingPushButton button;
  button.setText(QStringLiteral("Join"));
  button.show();
  QSignalSpy clicks(&button, &QPushButton::clicked);
  EXPECT_EQ(button.GetLoadingState(), 1);
  // State 2 is loading and 1 is not loading; another number, such as the 7 below, leaves the state
  // as it was.
  button.SetLoadingState(2);
  EXPECT_TRUE(button.IsLoading());
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(button.text(), QStringLiteral("Join"));
  // Loading does not block clicks, so a caller who wants a single action must guard against the
  // second click itself.
  button.click();
  EXPECT_EQ(clicks.count(), 1);
  button.SetLoadingState(7);
  EXPECT_EQ(button.GetLoadingState(), 2) << "unknown states are ignored";
  button.SetLoadingState(1);
  EXPECT_FALSE(button.IsLoading());
}

TEST(QFNicknameValidatorTest, LengthCountsCodePointsAndLineBreaksAreRefused) {
  struct Case {
    int max;
    QString input;
    QValidator::State state;
  };
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one code point, two units
  // Three emoji are six UTF-16 units but three code points, so they fit a limit of 3, and a fourth
  // is refused. A limit of 0 means none: 200 characters pass. Empty input is acceptable as well.
  const Case cases[] = {
      {3, QStringLiteral("abc"), QValidator::Acceptable},
      {3, QStringLiteral("abcd"), QValidator::Invalid},
      {3, emoji + emoji + emoji, QValidator::Acceptable},
      {3, emoji + emoji + emoji + emoji, QValidator::Invalid},
      {3, QStringLiteral("a\nb"), QValidator::Invalid},
      {0, QString(200, QLatin1Char('x')), QValidator::Acceptable},
      {3, QString(), QValidator::Acceptable},
  };
  for (const Case& c : cases) {
    QFNicknameValidator validator(c.max);
    // validate takes its text by non-const reference, so it gets a copy of the constant case.
    QString input = c.input;
    int pos = 0;
    EXPECT_EQ(validator.validate(input, pos), c.state) << c.input.toStdString();
  }
  QFNicknameValidator validator(2);
  QString text = emoji + QStringLiteral("b\tc");
  validator.fixup(text);
  // The limit of 2 keeps the emoji and the "b". Those are three UTF-16 units, so a cut by units
  // would have lost the "b".
  EXPECT_EQ(text, emoji + QStringLiteral("b"));
}

TEST(QFNicknameValidatorTest, TypingStopsAtTheLimit) {
  QLineEdit edit;
  // setValidator does not take ownership; the edit deletes the validator because it is its QObject
  // parent.
  edit.setValidator(new QFNicknameValidator(4, &edit));
  edit.show();
  // QLineEdit drops a key whose result is Invalid, so "e" and "f" never appear. An Intermediate
  // answer would let them in.
  QTest::keyClicks(&edit, "abcdef");
  EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
}

TEST(StringTranslatorTest, UntranslatedTextsComeBackAsTheyAre) {
  EXPECT_EQ(StringTranslator::TranslateString("clear nickname"), QStringLiteral("clear nickname"));
  // A null pointer is allowed and gives an empty string.
  EXPECT_EQ(StringTranslator::TranslateString(nullptr), QString());
}

TEST(QFWidgetTest, PaintsItsStyleSheetBackground) {
  QFWidget widget;
  // A QWidget subclass does not paint the background of its style sheet by itself; this attribute
  // makes Qt do so.
  EXPECT_TRUE(widget.testAttribute(Qt::WA_StyledBackground));
}

}  // namespace
