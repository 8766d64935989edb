/*
 * Exercises the alert, toast, text and loading calls of UIViewModel against a presenter that
 * records what it is told. The fixture installs the fake as the global presenter before each of
 * its tests and puts the previous one back afterwards, so what the view model and its builder send
 * out ends up in the fake's vectors. Answers travel the other way: framework::AnswerAlert takes an
 * alert id, and the interactive function given to the builder receives the id, the button code and
 * optional data. The last test makes similar calls with a null presenter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/presenter.h"
#include "framework/view_model.h"

namespace {

using base::variant::Variant;
using framework::AlertOptions;
using framework::TextKind;
using framework::UIViewModel;

// Records every presenter call; texts name their table and id.
class FakePresenter : public framework::IPresenter {
 public:
  // The options are copied, so a test can still read them after the temporary builder that
  // supplied them is gone.
  void ShowAlert(int64_t alert_id, const AlertOptions& options) override {
    shown.push_back({alert_id, options});
  }
  void UpdateAlert(int64_t alert_id, const Variant& ui) override {
    updates.push_back({alert_id, ui});
  }
  void CloseAlert(int64_t alert_id) override { closed.push_back(alert_id); }
  // The id is the number of toasts so far plus 100, so the first toast gets 101, which cannot be
  // mistaken for an index or for the 0 that ShowToast returns when there is no presenter.
  int64_t ShowToast(const framework::ToastOptions& options) override {
    toasts.push_back(options);
    return static_cast<int64_t>(toasts.size()) + 100;
  }
  void CloseToast(int64_t toast_id) override { closed_toasts.push_back(toast_id); }
  // A null pointer is recorded as a default Variant, so the call still leaves an entry.
  void DisposeLoading(const Variant* params) override {
    loading_disposals.push_back(params ? *params : Variant());
  }
  std::string GetText(TextKind kind, uint32_t id) override {
    return KindName(kind) + ":" + std::to_string(id);
  }
  // Only the arguments of the latest call are kept. The prefix tells a formatted text from a plain
  // one: kAsset with id 9 gives "fmt-asset:9", where GetText alone gives "asset:9".
  std::string FormatText(TextKind kind, uint32_t id,
                         const std::map<std::string, std::string>& args) override {
    format_args = args;
    return "fmt-" + GetText(kind, id);
  }

  static std::string KindName(TextKind kind) {
    switch (kind) {
      case TextKind::kLocalized: return "loc";
      case TextKind::kAsset: return "asset";
      case TextKind::kLibrary: return "lib";
    }
    // Reached only for a value outside the three enumerators above; without it the function could
    // run off its end.
    return "?";
  }

  struct Shown {
    int64_t id;
    AlertOptions options;
  };
  std::vector<Shown> shown;
  std::vector<std::pair<int64_t, Variant>> updates;
  std::vector<int64_t> closed;
  std::vector<framework::ToastOptions> toasts;
  std::vector<int64_t> closed_toasts;
  std::vector<Variant> loading_disposals;
  std::map<std::string, std::string> format_args;
};

// Holds one view model, the fake presenter and a log of answers. GoogleTest builds a new fixture
// object for each test, so nothing recorded carries over.
class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = framework::GetPresenter();
    framework::SetPresenter(&presenter_);
  }
  // The order matters: the alerts are disposed while the fake is still installed, so their close
  // calls reach it and not the presenter that was there before.
  void TearDown() override {
    vm_->DisposeAlertAll();
    framework::SetPresenter(previous_);
  }

  struct Answer {
    int64_t id;
    int32_t code;
    // Empty when the answer came without data, which keeps that case apart from data that is
    // itself a null Variant.
    std::optional<Variant> data;
  };
  // The returned function captures the fixture by pointer, so it must not run after the test has
  // ended. It copies the data because it is handed only a pointer.
  framework::AlertInteractiveFunc RecordAnswers() {
    return [this](int64_t id, int32_t code, const Variant* data) {
      answers_.push_back({id, code, data ? std::optional<Variant>(*data) : std::nullopt});
    };
  }

  FakePresenter presenter_;
  framework::IPresenter* previous_ = nullptr;
  std::shared_ptr<UIViewModel> vm_ = std::make_shared<UIViewModel>();
  std::vector<Answer> answers_;
};

TEST_F(AlertTest, CreateReservesAnIdWithoutShowing) {
  UIViewModel::AlertBuilder builder(vm_.get());
  int64_t id = builder.SetTitle("t").Create();
  EXPECT_GT(id, 0);
  EXPECT_EQ(builder.Create(), id) << "a builder creates once";
  EXPECT_TRUE(presenter_.shown.empty());
  int64_t other = UIViewModel::AlertBuilder(vm_.get()).Create();
  EXPECT_GT(other, 0);
  EXPECT_NE(other, id);
}

TEST_F(AlertTest, ShowHandsTheSpecToThePresenter) {
  // The texts all differ, and so do type and alignment, so two fields swapped on the way to the
  // presenter would fail the test. Auto dismiss is set to false because a builder starts with it
  // on, as AutoDismissClosesBeforeTheFunctionRuns relies on.
  int64_t id = UIViewModel::AlertBuilder(vm_.get())
                   .SetTitle("Title")
                   .SetContent("Body")
                   .SetPositiveText("OK")
                   .SetNegativeText("Cancel")
                   .SetNeutralText("Later")
                   .SetType(3)
                   .SetAlignment(1)
                   .SetAutoDismiss(false)
                   .SetTopMost(true)
                   .SetFrozenMode(true)
                   .Show();
  EXPECT_GT(id, 0);
  // An ASSERT, because indexing an empty vector on the next line would be undefined behaviour.
  ASSERT_EQ(presenter_.shown.size(), 1u);
  const auto& shown = presenter_.shown[0];
  EXPECT_EQ(shown.id, id);
  EXPECT_EQ(shown.options.title, "Title");
  EXPECT_EQ(shown.options.content, "Body");
  EXPECT_EQ(shown.options.positive_text, "OK");
  EXPECT_EQ(shown.options.negative_text, "Cancel");
  EXPECT_EQ(shown.options.neutral_text, "Later");
  EXPECT_EQ(shown.options.type, 3);
  EXPECT_EQ(shown.options.alignment, 1);
  EXPECT_FALSE(shown.options.auto_dismiss);
  EXPECT_TRUE(shown.options.top_most);
  EXPECT_TRUE(shown.options.frozen_mode);
}

TEST_F(AlertTest, CreatedAlertIsShownLaterOnce) {
  UIViewModel::AlertBuilder builder(vm_.get());
  int64_t id = builder.SetContent("c").Create();
  vm_->ShowAlert(id);
  vm_->ShowAlert(id);
  // Show on a builder that has already created its alert returns the same id. Together with the
  // two ShowAlert calls that makes three requests, of which one reaches the presenter.
  EXPECT_EQ(builder.Show(), id);
  ASSERT_EQ(presenter_.shown.size(), 1u);
  EXPECT_EQ(presenter_.shown[0].id, id);
  EXPECT_EQ(presenter_.shown[0].options.content, "c");
}

struct AnswerCase {
  // Becomes part of the test name, so it must be unique in the table and hold only letters, digits
  // and underscores.
  const char* label;
  bool auto_dismiss;
  bool with_func;
};

class AlertAnswerTest : public AlertTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AlertAnswerTest, AnswerRunsTheFunctionAndClosesWhenAutoDismissing) {
  const AnswerCase& c = GetParam();
  UIViewModel::AlertBuilder builder(vm_.get());
  builder.SetAutoDismiss(c.auto_dismiss);
  if (c.with_func) builder.SetInteractiveFunc(RecordAnswers());
  int64_t id = builder.Show();

  Variant data{{"checked", true}};
  // Both answers go to the same id. With auto dismiss the first one removes the alert, which gives
  // one close and at most one recorded answer; without it both reach the function and nothing is
  // closed. Only the first passes data, so data carried over into the second would show.
  framework::AnswerAlert(id, framework::kAlertButtonPositive, &data);
  framework::AnswerAlert(id, framework::kAlertButtonNegative);

  std::vector<int64_t> expected_closed;
  size_t expected_answers = 0;
  if (c.auto_dismiss) {
    expected_closed = {id};  // the second answer is to an unknown alert
    expected_answers = c.with_func ? 1 : 0;
  } else {
    expected_answers = c.with_func ? 2 : 0;
  }
  EXPECT_EQ(presenter_.closed, expected_closed);
  ASSERT_EQ(answers_.size(), expected_answers);
  if (expected_answers > 0) {
    EXPECT_EQ(answers_[0].id, id);
    EXPECT_EQ(answers_[0].code, framework::kAlertButtonPositive);
    ASSERT_TRUE(answers_[0].data);
    EXPECT_TRUE(answers_[0].data->GetBool("checked"));
  }
  if (expected_answers > 1) {
    EXPECT_EQ(answers_[1].code, framework::kAlertButtonNegative);
    EXPECT_FALSE(answers_[1].data);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertAnswerTest,
                         ::testing::Values(AnswerCase{"AutoDismiss", true, true},
                                           AnswerCase{"StaysOpen", false, true},
                                           AnswerCase{"AutoDismissWithoutFunction", true, false},
                                           AnswerCase{"StaysOpenWithoutFunction", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AlertTest, AutoDismissClosesBeforeTheFunctionRuns) {
  bool closed_when_called = false;
  int64_t id = UIViewModel::AlertBuilder(vm_.get())
                   .SetInteractiveFunc([&](int64_t alert_id, int32_t, const Variant*) {
                     // Looks at the fake's list from inside the function. If the close came after
                     // the function, the list would still be empty here and the flag would stay
                     // false.
                     closed_when_called = presenter_.closed == std::vector<int64_t>{alert_id};
                   })
                   .Show();
  framework::AnswerAlert(id, framework::kAlertButtonNeutral);
  EXPECT_TRUE(closed_when_called);
}

TEST_F(AlertTest, UnknownAlertAnswerIsIgnored) {
  // Created ids are above zero, so 0 cannot name an alert; the largest int64_t stands for an id
  // that was not handed out.
  framework::AnswerAlert(0, framework::kAlertButtonPositive);
  framework::AnswerAlert(std::numeric_limits<int64_t>::max(), framework::kAlertButtonPositive);
  EXPECT_TRUE(presenter_.closed.empty());
}

TEST_F(AlertTest, DisposeAlertAllClosesOnlyThisViewModelsAlerts) {
  auto other_vm = std::make_shared<UIViewModel>();
  int64_t mine_shown = UIViewModel::AlertBuilder(vm_.get()).Show();
  int64_t mine_created = UIViewModel::AlertBuilder(vm_.get()).Create();
  int64_t theirs = UIViewModel::AlertBuilder(other_vm.get()).SetInteractiveFunc(RecordAnswers()).Show();

  vm_->DisposeAlertAll();
  // A never shown alert has nothing to close.
  EXPECT_EQ(presenter_.closed, (std::vector<int64_t>{mine_shown}));
  // Two alerts were shown so far, mine_shown and theirs. Showing the disposed id must leave the
  // count at 2.
  vm_->ShowAlert(mine_created);
  EXPECT_EQ(presenter_.shown.size(), 2u) << "a disposed alert can no longer be shown";

  // An answer that still reaches the function proves that the other view model's alert survived
  // the disposal.
  framework::AnswerAlert(theirs, framework::kAlertButtonPositive);
  EXPECT_EQ(answers_.size(), 1u);
  // TearDown disposes the alerts of vm_ only, so the second view model cleans up here, while the
  // fake is still installed.
  other_vm->DisposeAlertAll();
}

TEST_F(AlertTest, DisposeAndUpdateOneAlert) {
  int64_t first = UIViewModel::AlertBuilder(vm_.get()).SetInteractiveFunc(RecordAnswers()).Show();
  int64_t second = UIViewModel::AlertBuilder(vm_.get()).Show();
  Variant ui{{"content", "updated"}};
  // Aimed at the alert that stays open. The later update of the disposed one must not arrive, so a
  // single record with the id of second tells the two apart.
  vm_->UpdateAlertUI(second, ui);
  vm_->DisposeAlert(first);
  vm_->UpdateAlertUI(first, ui);  // gone: no update
  framework::AnswerAlert(first, framework::kAlertButtonPositive);

  // The answer to the disposed alert adds no second close, and its function is not run.
  EXPECT_EQ(presenter_.closed, (std::vector<int64_t>{first}));
  ASSERT_EQ(presenter_.updates.size(), 1u);
  EXPECT_EQ(presenter_.updates[0].first, second);
  EXPECT_EQ(presenter_.updates[0].second, ui);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AlertTest, AnswerAfterTheViewModelIsGoneRunsTheFunctionSafely) {
  auto owner = std::make_shared<UIViewModel>();
  std::weak_ptr<UIViewModel> weak_owner = owner;
  bool owner_alive = true;
  // The function holds only a weak pointer, by value. A captured shared pointer would keep the
  // view model alive and defeat the test. Because owner_alive starts out true, a function that
  // never runs fails the test too.
  int64_t id = UIViewModel::AlertBuilder(owner.get())
                   .SetInteractiveFunc([&, weak_owner](int64_t, int32_t, const Variant*) {
                     owner_alive = !weak_owner.expired();
                   })
                   .Show();
  owner.reset();
  framework::AnswerAlert(id, framework::kAlertButtonPositive);
  EXPECT_FALSE(owner_alive);
  EXPECT_EQ(presenter_.closed, (std::vector<int64_t>{id}));
}

TEST_F(AlertTest, FunctionMayDestroyItsViewModelAndDisposeAlerts) {
  auto owner = std::make_shared<UIViewModel>();
  int64_t sibling = UIViewModel::AlertBuilder(owner.get()).Show();
  int64_t id = UIViewModel::AlertBuilder(owner.get())
                   .SetAutoDismiss(false)
                   .SetInteractiveFunc([&](int64_t, int32_t, const Variant*) {
                     // Removes the alert and then drops the test's reference to the view model
                     // while the answer is still on the call stack, so AnswerAlert must need
                     // neither of them once the function has started.
                     owner->DisposeAlertAll();
                     owner.reset();
                   })
                   .Show();
  framework::AnswerAlert(id, framework::kAlertButtonPositive);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(presenter_.closed.size(), 2u);
  // A search rather than a comparison of lists, so the test does not depend on the order in which
  // the alerts are closed.
  EXPECT_NE(std::find(presenter_.closed.begin(), presenter_.closed.end(), sibling),
            presenter_.closed.end());
  framework::AnswerAlert(id, framework::kAlertButtonPositive);  // disposed: ignored
}

TEST_F(AlertTest, TextsToastsAndLoadingGoThroughThePresenter) {
  EXPECT_EQ(vm_->GetLocalizedString(7), "loc:7");
  EXPECT_EQ(vm_->GetAssetLocalizedString(8), "asset:8");
  // Even without arguments Str goes through FormatText, hence the "fmt-" prefix.
  EXPECT_EQ(vm_->FormatAssetString(9).Str(), "fmt-asset:9");

  int64_t toast = vm_->ShowToast(2, "saved", 1500, 4, "icon.png", "x");
  ASSERT_EQ(presenter_.toasts.size(), 1u);
  // The fake's id for its first toast, 1 + 100, comes back unchanged.
  EXPECT_EQ(toast, 101);
  const auto& options = presenter_.toasts[0];
  EXPECT_EQ(options.type, 2);
  EXPECT_EQ(options.text, "saved");
  EXPECT_EQ(options.duration_ms, 1500);
  EXPECT_EQ(options.flag, 4);
  EXPECT_EQ(options.icon, "icon.png");
  EXPECT_EQ(options.extra, "x");
  vm_->DisposeToast(toast);
  EXPECT_EQ(presenter_.closed_toasts, (std::vector<int64_t>{toast}));

  Variant params{{"id", 3}};
  vm_->DisposeLoading(&params);
  EXPECT_EQ(presenter_.loading_disposals, (std::vector<Variant>{params}));
}

struct FormatArgCase {
  const char* label;
  Variant value;
  std::string text;
};

class FormatArgTest : public AlertTest, public ::testing::WithParamInterface<FormatArgCase> {};

TEST_P(FormatArgTest, ArgumentsReachThePresenterAsText) {
  const FormatArgCase& c = GetParam();
  // The result shows only the kind and id, since the fake does not insert arguments; the map
  // compared below is what checks the conversion. The second argument shows that chained calls add
  // to the same map.
  std::string result = vm_->FormatString(42).Arg("value", c.value).Arg("fixed", "f").Str();
  EXPECT_EQ(result, "fmt-loc:42");
  EXPECT_EQ(presenter_.format_args,
            (std::map<std::string, std::string>{{"value", c.text}, {"fixed", "f"}}));
}

// The text depends on the kind of the value: a bool becomes 1 or 0, a whole double loses its
// fraction (2.0 gives "2"), and a map becomes compact JSON. The largest uint64_t would read as -1
// if it passed through a signed 64-bit integer, and -9000000000 does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatArgTest,
    ::testing::Values(
        FormatArgCase{"String", Variant("Room 1"), "Room 1"},
        FormatArgCase{"NegativeInt", Variant(-5), "-5"},
        FormatArgCase{"LargeUnsigned", Variant(std::numeric_limits<uint64_t>::max()),
                      "18446744073709551615"},
        FormatArgCase{"Int64", Variant(int64_t{-9000000000}), "-9000000000"},
        FormatArgCase{"True", Variant(true), "1"},
        FormatArgCase{"False", Variant(false), "0"},
        FormatArgCase{"Double", Variant(0.1), "0.1"},
        FormatArgCase{"WholeDouble", Variant(2.0), "2"},
        FormatArgCase{"Map", Variant{{"a", 1}}, "{\"a\":1}"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NoPresenterTest, EverythingIsQuietWithoutAPresenter) {
  framework::IPresenter* previous = framework::GetPresenter();
  // This is a plain TEST because the fixture would install the fake; the previous presenter is
  // therefore saved and restored by hand.
  framework::SetPresenter(nullptr);
  auto vm = std::make_shared<UIViewModel>();
  EXPECT_EQ(vm->GetLocalizedString(1), "");
  EXPECT_EQ(vm->FormatString(1).Arg("a", 1).Str(), "");
  EXPECT_EQ(vm->ShowToast(0, "t"), 0);
  vm->DisposeToast(1);
  vm->DisposeLoading(nullptr);
  bool answered = false;
  int64_t id = UIViewModel::AlertBuilder(vm.get())
                   .SetInteractiveFunc([&](int64_t, int32_t, const Variant*) { answered = true; })
                   .Show();
  // Ids and answers do not depend on the presenter: the alert gets a valid id, and its function
  // runs although nothing could be displayed.
  EXPECT_GT(id, 0);
  vm->UpdateAlertUI(id, Variant());
  framework::AnswerAlert(id, framework::kAlertButtonPositive);
  EXPECT_TRUE(answered);
  // The checks above are EXPECTs, which carry on after a failure, so a failed check does not skip
  // this restore.
  framework::SetPresenter(previous);
}

}  // namespace
