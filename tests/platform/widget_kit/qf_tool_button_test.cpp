/*
 * Checks which image and text a QFToolButton shows and that clicks on its parts reach it, then how
 * OVQtUiUtil picks an image by screen density. StateImages writes the image files to a temporary
 * directory, and the button is given only their common base path. Synthetic hover events and
 * simulated mouse buttons then move it through its states, while ShownStateRes tells which path is
 * in use.
 */
#include "widget_kit/qf_tool_button.h"

#include <gtest/gtest.h>

#include <QHoverEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "widget_kit/qf_label.h"
#include "widget_kit/qt_ui_util.h"

namespace {

// Images "<dir>/camera.png" and, when asked, its hover and pressed variants.
class StateImages {
 public:
  explicit StateImages(bool variants) {
    Write("camera", Qt::white);
    if (variants) {
      Write("camera_hover", Qt::gray);
      Write("camera_pressed", Qt::black);
    }
  }
  // The path has no ".png": the names of the states are formed by adding "_hover" or "_pressed" to
  // it.
  QString Base() const { return dir_.filePath(QStringLiteral("camera")); }

 private:
  void Write(const char* name, Qt::GlobalColor color) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    image.save(dir_.filePath(QString::fromLatin1(name) + ".png"));
  }
  // The directory is deleted with this object, so it has to live as long as the button may load
  // from it.
  QTemporaryDir dir_;
};

TEST(QFToolButtonTest, TheImageFollowsHoverAndPressWhereVariantsExist) {
  for (bool variants : {true, false}) {
    SCOPED_TRACE(variants ? "with variants" : "base image only");
    StateImages images(variants);
    QFToolButton button;
    button.setFixedSize(64, 71);
    button.SetIconSize(QSize(48, 48));
    button.SetButtonStateRes(images.Base());
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // Wherever the pointer starts, it leaves first.
    QHoverEvent away(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &away);
    EXPECT_EQ(button.ShownStateRes(), images.Base());

    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(&button, &enter);
    // With variants the path ends in "_hover"; with the base image only, it stays the base path
    // and does not name a missing file.
    EXPECT_EQ(button.ShownStateRes(), images.Base() + (variants ? "_hover" : ""));
    // The hover has not ended, so this also shows that the pressed image goes before the hover
    // image.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.ShownStateRes(), images.Base() + (variants ? "_pressed" : ""));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.ShownStateRes(), images.Base());
  }
}

TEST(QFToolButtonTest, ClicksReportAndTheTextElidesOnlyWhenAsked) {
  QFToolButton button;
  button.setFixedSize(64, 71);
  QSignalSpy clicked(&button, &QAbstractButton::clicked);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  // The image and the text pass clicks on to the button.
  QTest::mouseClick(button.GetTextLable(), Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);

  const QString wide = QStringLiteral("A text far wider than the button");
  button.SetButtonText(wide);
  EXPECT_EQ(button.ButtonText(), wide);
  // Without an elide mode the text is kept whole, even where it is wider than the button.
  EXPECT_EQ(button.ShownText(), wide);
  // Changing the mode cuts the present text at once; it need not be set again.
  button.SetButtonTextElideMode(Qt::ElideRight);
  EXPECT_NE(button.ShownText(), wide);
  EXPECT_TRUE(button.ShownText().endsWith(QChar(0x2026)));
  // Measured in the font of the inner label, which draws the text; 64 is the fixed width of the
  // button.
  EXPECT_LE(QFontMetrics(button.GetTextLable()->font()).horizontalAdvance(button.ShownText()), 64);
  // The elide mode is still on, but a text that fits is shown without an ellipsis.
  button.SetButtonText(QStringLiteral("Video"));
  EXPECT_EQ(button.ShownText(), "Video");
}

TEST(OVQtUiUtilTest, GetHdpiImagePrefersTheDenseVariantOnDenseScreens) {
  const QString path = QStringLiteral(":/widget_kit/images/checkbox_checked");
  QPixmap normal = OVQtUiUtil::GetHdpiImage(nullptr, path);
  ASSERT_FALSE(normal.isNull());
  // The expected ratio follows the screen the test runs on: 2.0 where the application's ratio is
  // above 1.0, otherwise 1.0.
  EXPECT_EQ(normal.devicePixelRatio(), qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0);
  // A path without an image yields a null pixmap, which callers can test for.
  EXPECT_TRUE(OVQtUiUtil::GetHdpiImage(nullptr, QStringLiteral(":/nothing/here")).isNull());
}

}  // namespace
