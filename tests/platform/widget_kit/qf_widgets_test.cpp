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
#include "widget_kit/string_translator.h"
#include "widget_kit/theme.h"

namespace {

TEST(QFLabelTest, ClickCallbacksRunOnAClickAndOnKeysWhileFocused) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QFLabel(QStringLiteral("link"));
  label->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(label);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int clicks = 0;
  label->RegisterClickCallback([&] { ++clicks; });

  QTest::mousePress(label, Qt::LeftButton);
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
  EXPECT_EQ(clicks, 4);
}

TEST(QFLabelTest, ACallbackMayDeleteItsLabel) {
  auto* label = new QFLabel(QStringLiteral("bye"));
  label->show();
  int later = 0;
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
  EXPECT_EQ(label.minimumSizeHint().width(), 0);
  label.resize(1000, 20);
  EXPECT_EQ(label.text(), QStringLiteral("a subject far longer than sixty pixels"));
  EXPECT_TRUE(label.toolTip().isEmpty());

  label.setText(QStringLiteral("plain"));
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
    EXPECT_EQ(image.pixelColor(10, 20).name(), ThemeColor(QString::fromLatin1(c.fill)).name())
        << c.type << " enabled=" << c.enabled;
    EXPECT_EQ(button.font().pixelSize(), 14);
  }
  QFPushButton button(17);
  button.SetButtonType(5);
  EXPECT_EQ(button.GetButtonType(), 17) << "an unknown type keeps the look";
  button.SetButtonType(0);
  EXPECT_EQ(button.GetButtonType(), 0);
}

TEST(QFLoadingPushButtonTest, LoadingKeepsTheButtonUsable) {
  QFLoadingPushButton button;
  button.setText(QStringLiteral("Join"));
  button.show();
  QSignalSpy clicks(&button, &QPushButton::clicked);
  EXPECT_EQ(button.GetLoadingState(), 1);
  button.SetLoadingState(2);
  EXPECT_TRUE(button.IsLoading());
  EXPECT_TRUE(button.isEnabled());
  EXPECT_EQ(button.text(), QStringLiteral("Join"));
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
    QString input = c.input;
    int pos = 0;
    EXPECT_EQ(validator.validate(input, pos), c.state) << c.input.toStdString();
  }
  QFNicknameValidator validator(2);
  QString text = emoji + QStringLiteral("b\tc");
  validator.fixup(text);
  EXPECT_EQ(text, emoji + QStringLiteral("b"));
}

TEST(QFNicknameValidatorTest, TypingStopsAtTheLimit) {
  QLineEdit edit;
  edit.setValidator(new QFNicknameValidator(4, &edit));
  edit.show();
  QTest::keyClicks(&edit, "abcdef");
  EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
}

TEST(StringTranslatorTest, UntranslatedTextsComeBackAsTheyAre) {
  EXPECT_EQ(StringTranslator::TranslateString("clear nickname"), QStringLiteral("clear nickname"));
  EXPECT_EQ(StringTranslator::TranslateString(nullptr), QString());
}

TEST(QFWidgetTest, PaintsItsStyleSheetBackground) {
  QFWidget widget;
  EXPECT_TRUE(widget.testAttribute(Qt::WA_StyledBackground));
}

}  // namespace
