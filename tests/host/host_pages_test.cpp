/*
 * Drives HostPages through the process-wide page navigator and checks that two records stay in
 * step: the navigator's open flag and the window that HostPages hands out. The fixture installs
 * its HostPages before a test and uninstalls it afterwards, because the navigator is a singleton
 * that the tests share. A push yields a future, which gets an error for an unknown URI and a value
 * once the page has ended. Window objects go through Qt's deferred deletion, so a test that wants
 * to see one destroyed has to pump the event queue first.
 */
#include "host/host_pages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "framework/module/navigator.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr const char* kInMeeting = "orvane://page/inmeeting";

// processEvents alone leaves DeferredDelete events waiting while no event loop runs, so they are
// sent explicitly. Without the second call, objects given to deleteLater would still exist on
// return.
void ProcessPostedTasks() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HostPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared navigator state is cleared before Install, so the pages start without anything an
    // earlier test left behind.
    fm::SetNavigatorBackend(nullptr);
    fm::PageNavigator::Instance().Reset();
    pages_.Install();
  }
  void TearDown() override {
    pages_.Uninstall();
    fm::PageNavigator::Instance().Reset();
    // Comes last, so that deletions posted during the teardown happen inside this test and not in
    // the middle of the next.
    ProcessPostedTasks();
  }

  fm::PageFuture Push(const std::string& uri, const Variant& params = Variant()) {
    return fm::Navigator::Of(fm::Navigator::application_context, 1).Push(uri, params);
  }

  HostPages pages_;
};

// Matches a substring in labels and plain-text edits at any depth, since findChildren is recursive
// by default. The window must not be null.
bool ShowsText(QWidget* window, const QString& part) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().contains(part)) return true;
  }
  for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>()) {
    if (text->toPlainText().contains(part)) return true;
  }
  return false;
}

TEST_F(HostPagesTest, OpensAPlaceholderShowingUriAndParams) {
  Variant params = Variant::MakeMap();
  params.Set("meeting_id", 1001);
  auto future = Push(kInMeeting, params);
  EXPECT_FALSE(future.HasError());
  EXPECT_TRUE(fm::PageNavigator::Instance().IsOpen(kInMeeting));

  QWidget* window = pages_.WindowFor(kInMeeting);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "inmeeting");
  EXPECT_TRUE(ShowsText(window, kInMeeting));
  // The quotes and the space after the colon are part of the match, so the printed form of the
  // params is pinned as well.
  EXPECT_TRUE(ShowsText(window, "\"meeting_id\": 1001"));
}

TEST_F(HostPagesTest, EveryKnownUriOpens) {
  for (const std::string& uri : HostPages::KnownUris()) {
    EXPECT_TRUE(pages_.Open(uri, 1, Variant())) << uri;
    ASSERT_NE(pages_.WindowFor(uri), nullptr) << uri;
    EXPECT_EQ(pages_.WindowFor(uri)->windowTitle().toStdString(), HostPages::PageNameOf(uri));
    pages_.Close(uri);
  }
  // A URI without the page segment yields its remaining word, and a nested page keeps its whole
  // path, not just the last segment.
  EXPECT_EQ(HostPages::PageNameOf("orvane://launch"), "launch");
  EXPECT_EQ(HostPages::PageNameOf("orvane://page/premeeting/invite"), "premeeting/invite");
}

TEST_F(HostPagesTest, RefusesUnknownUris) {
  // An unlisted page, a known page with one segment too many, the bare prefix and the empty
  // string: matching by prefix would let the second through.
  for (const char* uri :
       {"orvane://page/no_such_page", "orvane://page/inmeeting/extra", "orvane://page", ""}) {
    auto future = Push(uri);
    EXPECT_TRUE(future.HasError()) << uri;
    EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(uri)) << uri;
    EXPECT_EQ(pages_.WindowFor(uri), nullptr) << uri;
  }
}

TEST_F(HostPagesTest, ClosingTheWindowClosesThePage) {
  auto future = Push(kInMeeting);
  QWidget* window = pages_.WindowFor(kInMeeting);
  ASSERT_NE(window, nullptr);
  // No pumping is needed here: QWidget::close delivers the close event before it returns.
  window->close();
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(kInMeeting));
  EXPECT_EQ(pages_.WindowFor(kInMeeting), nullptr);
  EXPECT_TRUE(future.HasValue());  // the pusher hears the page went away
}

TEST_F(HostPagesTest, FinishingThePageClosesTheWindow) {
  auto future = Push(kInMeeting);
  // QPointer turns null when the widget is destroyed; a raw pointer would dangle and could not be
  // tested.
  QPointer<QWidget> window = pages_.WindowFor(kInMeeting);
  ASSERT_NE(window, nullptr);
  fm::Dispatcher::GetInstance()->Finish(kInMeeting);
  ProcessPostedTasks();
  EXPECT_EQ(pages_.WindowFor(kInMeeting), nullptr);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(future.HasValue());
}

TEST_F(HostPagesTest, ReopeningShowsTheNewParamsInTheSameWindow) {
  Push(kInMeeting);
  QWidget* first = pages_.WindowFor(kInMeeting);
  Variant params = Variant::MakeMap();
  params.Set("meeting_code", "300300300");
  Push(kInMeeting, params);
  EXPECT_EQ(pages_.WindowFor(kInMeeting), first);
  EXPECT_TRUE(ShowsText(first, "300300300"));
}

}  // namespace
}  // namespace orvane_host

namespace orvane_host {
namespace {

TEST_F(HostPagesTest, TheExternalBrowserIsNeverLaunchedItsAddressIsPrinted) {
  const Variant params{{"url", "https://account.quor.example/browser_jump?url=x"},
                       {"open_inside", false}};
  testing::internal::CaptureStdout();
  auto future = Push(HostPages::kWebViewUri, params);
  // The whole output is compared, so a second line printed by the push would fail too.
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(future.HasError());
  EXPECT_EQ(printed, "open: https://account.quor.example/browser_jump?url=x\n");
  EXPECT_EQ(pages_.WindowFor(HostPages::kWebViewUri), nullptr);
  ProcessPostedTasks();
  EXPECT_FALSE(fm::PageNavigator::Instance().IsOpen(HostPages::kWebViewUri));

  // Inside the client it is a page like the others.
  Push(HostPages::kWebViewUri, Variant{{"url", "https://x.example"}, {"open_inside", true}});
  EXPECT_NE(pages_.WindowFor(HostPages::kWebViewUri), nullptr);
}

}  // namespace
}  // namespace orvane_host
