/*
 * Checks which avatar addresses count as local images, what an avatar does with the tokens it is
 * given, and who deletes it. The factory builds a view that hands out a QtAvatarLabel, and later
 * updates go through the factory with the widget as their target. Ownership depends on the parent
 * passed to BuildAvatarView: with one, the avatar outlives its view, without one it goes with it.
 */
#include "widget_kit/qt_avatar_view_factory.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using base::variant::Variant;

TEST(QtAvatarViewFactoryTest, OnlyLocalAddressesAreImagePaths) {
  struct Case {
    const char* url;
    const char* path;  // empty: not a local image
  };
  const Case cases[] = {
      {":/images/a.png", ":/images/a.png"},
      {"qrc:/images/a.png", ":/images/a.png"},
      {"file:///tmp/a.png", "/tmp/a.png"},
      {"/tmp/a.png", "/tmp/a.png"},
      {"https://img.quor.example/a.png", ""},
      {"http://img.quor.example/a.png", ""},
      {"file://server/share/a.png", ""},
      {"//server/share/a.png", ""},
      {"a.png", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtAvatarLabel::LocalPathOf(QString::fromLatin1(c.url)).toStdString(), c.path)
        << c.url;
  }
}

TEST(QtAvatarViewFactoryTest, TheAvatarRecordsItsTokensAndShowsLocalImages) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const QString path = dir.filePath("avatar.png");
  ASSERT_TRUE(image.save(path));

  QWidget parent;
  auto view = QtAvatarViewFactory::Instance().BuildAvatarView(&parent, nullptr);
  auto* avatar = view->GetWidget();
  ASSERT_NE(avatar, nullptr);
  EXPECT_TRUE(avatar->frame_tokens().IsNull());

  const Variant remote{{"avatar", "https://img.quor.example/a.png"}};
  QtAvatarViewFactory::Instance().UpdateAvatarFrameToken(avatar, remote);
  EXPECT_EQ(avatar->frame_tokens(), remote);
  // The tokens of a remote address are recorded, but no image is loaded for it.
  EXPECT_FALSE(avatar->HasImage());

  QtAvatarViewFactory::Instance().UpdateAvatarFrameToken(
      avatar, Variant{{"avatar", path.toStdString()}});
  EXPECT_TRUE(avatar->HasImage());
  avatar->resize(24, 24);
  // Rendering the widget makes it paint once with the image in place.
  EXPECT_FALSE(avatar->grab().isNull());

  // Another widget is left alone.
  QWidget other;
  QtAvatarViewFactory::Instance().UpdateAvatarFrameToken(&other, remote);
  // Neither a foreign widget nor null may crash the update, so callers need not check the type
  // first.
  QtAvatarViewFactory::Instance().UpdateAvatarFrameToken(nullptr, remote);
}

TEST(QtAvatarViewFactoryTest, AnAvatarNobodyAdoptedGoesWithItsView) {
  auto view = QtAvatarViewFactory::Instance().BuildAvatarView(nullptr, nullptr);
  // A QPointer turns null when its object is deleted, so the test can ask about the avatar without
  // touching freed memory.
  QPointer<QtAvatarLabel> avatar = view->GetWidget();
  ASSERT_FALSE(avatar.isNull());
  view.reset();
  EXPECT_TRUE(avatar.isNull());

  QWidget parent;
  view = QtAvatarViewFactory::Instance().BuildAvatarView(&parent, nullptr);
  avatar = view->GetWidget();
  view.reset();
  EXPECT_FALSE(avatar.isNull());  // the parent owns it
}

}  // namespace
