/*
 * Tests the host's text lookup and its Qt presenter for alerts and toasts. The text tests call the
 * lookup and the formatter directly, then once more through HostPresenter. The alert tests take
 * the road of a module: the fixture registers its presenter globally, creates and shows an alert
 * through the framework, clicks the real buttons found by object name and reads the codes that the
 * interactive callback collected. The toast test runs an event loop of its own, since expiry
 * depends on a timer.
 */
#include "host/host_presenter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "host/host_texts.h"

namespace orvane_host {
namespace {

using framework::TextKind;

TEST(HostTextsTest, KnownIdsAnswerTheirTextInBothTables) {
  struct Case {
    uint32_t id;
    const char* text;
  };
  const Case cases[] = {
      {0x27D82D0E, "Copy"}, {0x3C3FC25F, "Cut"}, {0xFE4950FD, "Paste"}, {0xA34881DD, "Select All"}};
  for (const Case& c : cases) {
    EXPECT_EQ(HostTextFor(TextKind::kLibrary, c.id), c.text);
    EXPECT_EQ(HostTextFor(TextKind::kLocalized, c.id), c.text);
  }
}

TEST(HostTextsTest, UnknownIdsAnswerTheirHexNumber) {
  // An unknown id comes back as upper-case hex padded with zeros to eight digits, so 0x1 gives
  // 0x00000001.
  EXPECT_EQ(HostTextFor(TextKind::kLocalized, 0x7205D07B), "0x7205D07B");
  EXPECT_EQ(HostTextFor(TextKind::kLibrary, 0x1), "0x00000001");
  // The table is per kind: a library text is not an asset text.
  EXPECT_EQ(HostTextFor(TextKind::kAsset, 0x27D82D0E), "0x27D82D0E");
}

TEST(HostTextsTest, FormatReplacesNamedPlaceholders) {
  struct Case {
    const char* pattern;
    std::map<std::string, std::string> args;
    const char* expected;
  };
  // A name without an argument and a brace that is not closed stay as written. Replacement is a
  // single pass: with name = "{other}" and other = "y", the pattern "{name} -> {other}" gives
  // "{other} -> y", because the inserted text is not scanned again. A second pass would give "y ->
  // y".
  const Case cases[] = {
      {"Hello {name}!", {{"name", "Alex"}}, "Hello Alex!"},
      {"{a}{b}", {{"a", "1"}, {"b", "2"}}, "12"},
      {"{n} and {n}", {{"n", "x"}}, "x and x"},
      {"{missing} stays", {}, "{missing} stays"},
      {"open {name", {{"name", "x"}}, "open {name"},
      {"{name} -> {other}", {{"name", "{other}"}, {"other", "y"}}, "{other} -> y"},
      {"", {{"a", "b"}}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatHostText(c.pattern, c.args), c.expected) << c.pattern;
  }
}

TEST(HostTextsTest, PresenterAnswersFromTheTable) {
  HostPresenter presenter;
  EXPECT_EQ(presenter.GetText(TextKind::kLocalized, 0xFE4950FD), "Paste");
  // The id is unknown, so the pattern is its hex text; that holds no placeholder, and the argument
  // goes unused.
  EXPECT_EQ(presenter.FormatText(TextKind::kLocalized, 0x7205D07B, {{"name", "x"}}), "0x7205D07B");
}

class HostPresenterAlertTest : public ::testing::Test {
 protected:
  void SetUp() override { framework::SetPresenter(&presenter_); }
  // Unregisters the presenter, then runs the deferred deletions while presenter_ still exists, as
  // members are destroyed after TearDown.
  void TearDown() override {
    framework::SetPresenter(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Creates the alert and shows it, two separate steps in the framework, and returns the id by
  // which the tests find or dispose of it. No neutral text is set, which is what keeps that button
  // hidden. The callback captures the fixture, so an alert must not answer after the test has
  // ended.
  int64_t Show(bool auto_dismiss = true) {
    framework::AlertOptions options;
    options.title = "Leave meeting?";
    options.content = "The meeting goes on without you.";
    options.positive_text = "Leave";
    options.negative_text = "Stay";
    options.auto_dismiss = auto_dismiss;
    options.interactive = [this](int64_t, int32_t code, const base::variant::Variant*) {
      answers_.push_back(code);
    };
    int64_t id = framework::internal::CreateAlert(nullptr, options);
    EXPECT_TRUE(framework::internal::ShowCreatedAlert(id));
    return id;
  }

  // Null once the alert has no dialog, so a click through the result needs an alert that is still
  // open.
  QPushButton* Button(int64_t id, const char* name) {
    QDialog* dialog = presenter_.AlertDialog(id);
    return dialog ? dialog->findChild<QPushButton*>(name) : nullptr;
  }

  HostPresenter presenter_;
  std::vector<int32_t> answers_;
};

TEST_F(HostPresenterAlertTest, ShowsANonModalDialogWithTheGivenButtons) {
  int64_t id = Show();
  QDialog* dialog = presenter_.AlertDialog(id);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "The meeting goes on without you.");
  EXPECT_EQ(Button(id, "positive")->text(), "Leave");
  EXPECT_FALSE(Button(id, "positive")->isHidden());
  EXPECT_TRUE(Button(id, "neutral")->isHidden());  // no neutral text
  framework::internal::DisposeCreatedAlert(id);
}

TEST_F(HostPresenterAlertTest, ButtonsAnswerTheirCodesAndDismiss) {
  struct Case {
    const char* button;
    int32_t code;
  };
  const Case cases[] = {{"positive", framework::kAlertButtonPositive},
                        {"negative", framework::kAlertButtonNegative}};
  for (const Case& c : cases) {
    // Both rounds report into the same list, so it is emptied for each.
    answers_.clear();
    int64_t id = Show();
    ASSERT_NE(Button(id, c.button), nullptr) << c.button;
    Button(id, c.button)->click();
    // Comparing the whole list also catches a click that answers twice.
    EXPECT_EQ(answers_, std::vector<int32_t>{c.code}) << c.button;
    // Show leaves auto_dismiss on, so the dialog must be gone from the presenter right after the
    // click, before events are pumped.
    EXPECT_EQ(presenter_.AlertDialog(id), nullptr) << c.button;
  }
}

TEST_F(HostPresenterAlertTest, NeutralButtonAnswersOne) {
  // Built by hand because Show sets no neutral text.
  framework::AlertOptions options;
  options.neutral_text = "Later";
  options.interactive = [this](int64_t, int32_t code, const base::variant::Variant*) {
    answers_.push_back(code);
  };
  int64_t id = framework::internal::CreateAlert(nullptr, options);
  framework::internal::ShowCreatedAlert(id);
  ASSERT_NE(Button(id, "neutral"), nullptr);
  Button(id, "neutral")->click();
  EXPECT_EQ(answers_, std::vector<int32_t>{framework::kAlertButtonNeutral});
}

TEST_F(HostPresenterAlertTest, ClosingTheWindowAnswersNegativeOnce) {
  // auto_dismiss governs the buttons; closing the window removes the dialog even with the flag
  // off.
  int64_t id = Show(/*auto_dismiss=*/false);
  presenter_.AlertDialog(id)->close();
  EXPECT_EQ(answers_, std::vector<int32_t>{framework::kAlertButtonNegative});
  EXPECT_EQ(presenter_.AlertDialog(id), nullptr);
  framework::internal::DisposeCreatedAlert(id);
  // Disposing of an alert that has already answered must not add a second code.
  EXPECT_EQ(answers_.size(), 1u);
}

TEST_F(HostPresenterAlertTest, AButtonOfAnAlertThatStaysKeepsItOpen) {
  int64_t id = Show(/*auto_dismiss=*/false);
  Button(id, "positive")->click();
  EXPECT_EQ(answers_, std::vector<int32_t>{framework::kAlertButtonPositive});
  // The click has been reported, yet the dialog stays until the module disposes of the alert.
  ASSERT_NE(presenter_.AlertDialog(id), nullptr);
  EXPECT_TRUE(presenter_.AlertDialog(id)->isVisible());
  framework::internal::DisposeCreatedAlert(id);
  EXPECT_EQ(presenter_.AlertDialog(id), nullptr);
}

TEST_F(HostPresenterAlertTest, ClosedByTheModuleWithoutAnAnswer) {
  int64_t id = Show();
  // This is the module's way out, not the user's, so the callback must stay silent.
  framework::internal::DisposeCreatedAlert(id);
  EXPECT_EQ(presenter_.AlertDialog(id), nullptr);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(HostPresenterAlertTest, UpdateChangesTextsAndButtons) {
  int64_t id = Show();
  // A partial update: the neutral button began hidden for want of a text, and giving it one must
  // also bring it into view.
  presenter_.UpdateAlert(
      id, base::variant::Variant{{"content", "Ending in 5 s"}, {"neutral_text", "Snooze"}});
  QDialog* dialog = presenter_.AlertDialog(id);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "Ending in 5 s");
  EXPECT_EQ(Button(id, "neutral")->text(), "Snooze");
  EXPECT_FALSE(Button(id, "neutral")->isHidden());
  framework::internal::DisposeCreatedAlert(id);
}

TEST(HostPresenterToastTest, ShowsAndRemovesToasts) {
  HostPresenter presenter;
  framework::ToastOptions options;
  options.text = "Copied";
  // A minute is far longer than the checks take, so the toast can vanish here through CloseToast
  // but not by expiring.
  options.duration_ms = 60000;
  int64_t closed_by_call = presenter.ShowToast(options);
  ASSERT_NE(presenter.Toast(closed_by_call), nullptr);
  EXPECT_EQ(presenter.Toast(closed_by_call)->text(), "Copied");
  EXPECT_TRUE(presenter.Toast(closed_by_call)->isVisible());
  presenter.CloseToast(closed_by_call);
  EXPECT_EQ(presenter.Toast(closed_by_call), nullptr);

  options.duration_ms = 1;
  int64_t expiring = presenter.ShowToast(options);
  // The first toast is already closed, and its id must still not be handed out again.
  EXPECT_NE(expiring, closed_by_call);
  QEventLoop loop;
  QTimer poll;
  // Asks every 5 ms whether the toast is gone and leaves the loop then. The 2 s timer below ends
  // the loop in any case, so a toast that stays fails the check after it instead of blocking the
  // run.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!presenter.Toast(expiring)) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(presenter.Toast(expiring), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orvane_host
