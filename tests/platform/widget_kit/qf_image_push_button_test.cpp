/*
 * Walks a QFImagePushButton through its normal, hovered and pressed states and reads one pixel of
 * its current pixmap to learn which image it shows. WriteImage fills a temporary directory with
 * one-colour PNGs, so a state is told by its colour alone. The second test leaves the hover and
 * pressed images unusable, expects the normal one in their place and checks that the button still
 * clicks.
 */
#include "widget_kit/qf_image_push_button.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a one-colour image and answers its path.
QString WriteImage(const QTemporaryDir& dir, const char* name, QColor color) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(color);
  // PNG is lossless, so the colour read back by Shown equals the one filled in.
  const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
  EXPECT_TRUE(image.save(path));
  return path;
}

QRgb Shown(const QFImagePushButton& button) {
  return button.CurrentPixmap().toImage().pixel(0, 0);
}

TEST(QFImagePushButtonTest, ShowsTheImageOfItsState) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFImagePushButton button;
  button.resize(16, 16);
  button.SetImages(WriteImage(dir, "normal", Qt::red), WriteImage(dir, "hover", Qt::green),
                   WriteImage(dir, "pressed", Qt::blue));
  button.show();
  EXPECT_EQ(Shown(button), QColor(Qt::red).rgb());

  // The event is sent by hand, so the result does not hang on where the real pointer is.
  QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
  QCoreApplication::sendEvent(&button, &enter);
  EXPECT_TRUE(button.IsHovered());
  EXPECT_EQ(Shown(button), QColor(Qt::green).rgb());

  // The button is still hovered here, so blue also proves that pressed wins over hover.
  button.setDown(true);
  EXPECT_EQ(Shown(button), QColor(Qt::blue).rgb());
  button.setDown(false);

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &leave);
  EXPECT_FALSE(button.IsHovered());
  EXPECT_EQ(Shown(button), QColor(Qt::red).rgb());
}

TEST(QFImagePushButtonTest, MissingStatesFallBackToTheNormalImage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFImagePushButton button;
  // Two kinds of absence: the hover path is empty, the pressed path names a file that was never
  // written.
  button.SetImages(WriteImage(dir, "normal", Qt::red), QString(), dir.filePath("missing.png"));
  button.setDown(true);
  EXPECT_EQ(Shown(button), QColor(Qt::red).rgb());

  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  button.setDown(false);
  button.resize(16, 16);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
