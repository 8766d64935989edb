/*
 * Checks how live views are looked up by id, how a page's window is obtained from its controller,
 * and how a label gets its pixmap from a resource path. Views receive an id when built and lose it
 * when released; the registry holds them weakly, so a lookup never keeps one alive. The window
 * tests go through the process-wide controller container and unregister their page URI before and
 * after, so no registration leaks between tests.
 */
#include "widget_kit/live_view_registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "base/log/log.h"
#include "base/variant/variant.h"
#include "framework/controller.h"
#include "widget_kit/app_views.h"
#include "widget_kit/in_meeting_utils.h"
#include "widget_kit/label_pixmap.h"

namespace {

using base::variant::Variant;

constexpr char kPageUri[] = "kit-test://page_with_window";

class PlainWindowView : public AppQTWindowView {
 protected:
  QWidget* BuildFrame(QWidget*, Variant*) override { return new QWidget(); }
};

TEST(LiveViewRegistryTest, AnActivatedViewIsFoundByItsIdUntilItIsReleased) {
  auto view = std::make_shared<PlainWindowView>();
  auto view_model = std::make_shared<framework::StatefulViewModel>();
  view->BindViewModel(view_model);
  // Zero means no id: a view has it before Build(), and looking it up finds nothing.
  EXPECT_EQ(view->view_id(), 0u);
  view->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  const uint64_t id = view->view_id();
  ASSERT_NE(id, 0u);
  EXPECT_EQ(LiveViewRegistry::Find(id), view);
  // What the view model opens can name this view.
  EXPECT_EQ(view_model->context()->view_id(), id);
  // Registering a view again returns its existing id instead of handing out a second one.
  EXPECT_EQ(LiveViewRegistry::Register(view), id);

  auto other = std::make_shared<PlainWindowView>();
  other->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  EXPECT_NE(other->view_id(), id);

  const size_t before = LiveViewRegistry::size();
  view.reset();
  // Lets teardown work queued by the release run before the registry is inspected.
  testing_support::FlushUi();
  EXPECT_EQ(LiveViewRegistry::Find(id), nullptr);
  EXPECT_EQ(LiveViewRegistry::size(), before - 1);
  // The view model outlives its view here, so its context must stop naming the released one.
  EXPECT_EQ(view_model->context()->view_id(), 0u);
  EXPECT_EQ(LiveViewRegistry::Find(0), nullptr);
  EXPECT_EQ(LiveViewRegistry::Find(0xFFFFFFFFFFFFull), nullptr);
  EXPECT_EQ(LiveViewRegistry::Register(nullptr), 0u);

  // A view released without unregistering (its weak reference expired) is not found either.
  auto bare = std::make_shared<PlainWindowView>();
  // Registered but never built, so only the expired weak reference can tell that it is gone.
  const uint64_t bare_id = LiveViewRegistry::Register(bare);
  bare.reset();
  EXPECT_EQ(LiveViewRegistry::Find(bare_id), nullptr);
  other.reset();
  testing_support::FlushUi();
}

struct WindowController : framework::Controller {
  std::unique_ptr<Variant> CallWithResult(const std::string& method,
                                          std::unique_ptr<Variant>) override {
    // A null result stands for a page that has no window to offer.
    if (method != "get_qt_window" || !answer) return nullptr;
    // Returns a copy, so the stored answer can serve several calls.
    return std::make_unique<Variant>(*answer);
  }
  std::unique_ptr<Variant> answer;
};

TEST(InMeetingUtilsTest, TheWindowOfAPageComesFromItsController) {
  using Ioc = framework::IocContainer<framework::Controller>;
  Ioc::IocUnregister(kPageUri);
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, true), nullptr);

  auto controller = std::make_shared<WindowController>();
  ASSERT_TRUE(Ioc::RegisterCreator(kPageUri, [controller] { return controller; }));
  // Not made yet: no page of it is shown.
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, true), nullptr);
  // The creator runs on this request. The lookups before it must not create the controller
  // themselves; from here on one exists but has no answer yet.
  ASSERT_EQ(Ioc::IocGet(kPageUri, true), controller);
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, true), nullptr);

  QWidget window;
  auto* inner = new QWidget(&window);
  controller->answer = std::make_unique<Variant>(Variant::FromPointer(inner));
  // With false the controller's widget comes back as it is; with true it is resolved to the
  // top-level window containing it.
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, false), inner);
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, true), &window);
  // A value that is not a pointer must give null and not be taken for an address.
  controller->answer = std::make_unique<Variant>("not a pointer");
  EXPECT_EQ(InMeetingUtils::GetQtWindowByScheme(kPageUri, true), nullptr);
  Ioc::IocUnregister(kPageUri);
}

TEST(LabelPixmapTest, AResourcePathBecomesTheLabelsPixmap) {
  QLabel label;
  OVQtLabel::SetPixmapPath(&label, ":/widget_kit/images/checkbox_checked.png");
  EXPECT_FALSE(label.pixmap().isNull());
  // A path that cannot be loaded clears the previous pixmap instead of leaving it on the label.
  OVQtLabel::SetPixmapPath(&label, ":/widget_kit/images/no_such_image.png");
  EXPECT_TRUE(label.pixmap().isNull());
  // A null label is accepted, and the call simply has to return.
  OVQtLabel::SetPixmapPath(nullptr, ":/widget_kit/images/checkbox_checked.png");
}

}  // namespace
