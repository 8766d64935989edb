/*
 * Supplies the shared fixture, record builders and recorders for the warm-up media view tests.
 * SetUp binds a scripted view model to a view that opens its accessors, builds it and shows it.
 * Tests then publish properties through the model and read the effects from the widgets, the
 * recorded web engine, the injected clicks and the actions that come back. The engine exists only
 * after the view enters player mode, so tests have to publish player media before they use it.
 */
#pragma once

#include "ui/desktop/view/warmup_media_qt_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWindowStateChangeEvent>

#include <memory>
#include <string>
#include <vector>

#include "support/ui_flush.h"
#include "base/json/json.h"
#include "base/variant/variant.h"
#include "framework/controller.h"
#include "framework/view_model.h"
#include "support/recording_web_engine.h"
#include "support/scripted_host.h"
#include "support/scripted_view_model.h"
#include "ui/desktop/view/web_warmup_media_view.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace warmup_view_test {

using base::variant::Variant;
using testing_support::ScriptedViewModel;
using join_meeting::WarmupMediaQTView;
using test_support::RecordingWebEngine;
namespace ids = join_meeting::warmup_page;

// The key under which the view looks up the join page's controller. A test registers its recorder
// under the same string.
inline constexpr char kJoinPageUri[] = "orvane://page/premeeting/join";
inline constexpr char kPlugin[] = "WarmupMediaPlugin";

// Sets the pairs one by one, so a key given twice ends with its last value.
inline Variant Map(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant map = Variant::MakeMap();
  for (const auto& [key, value] : items) map.Set(key, value);
  return map;
}

// A complete record. Tests vary the title and the theme because those two are the texts checked
// for overflow.
inline Variant UiData(const std::string& title = "Warm-up", const std::string& theme = "Product launch") {
  return Map({{ids::kUiNavHeaderTitle, "Webinar"},
              {ids::kUiWarmupTitle, title},
              {ids::kUiMeetingThemeTitle, "Subject"},
              {ids::kUiMeetingTheme, theme},
              {ids::kUiMeetingCodeTitle, "Code"},
              {ids::kUiMeetingCode, "300 300 300"},
              {ids::kUiMeetingTimeTitle, "Start"},
              {ids::kUiMeetingTime, "Dec 29 14:00"},
              {ids::kUiLeaveTitle, "Leave"},
              {ids::kUiInviteBtnText, "Invite"}});
}

// Type 0 selects the picture, while the tests use 1 and 2 for the player. An empty image address
// makes the view fall back to its built-in picture.
inline Variant MediaInfo(int32_t type, const std::string& image = "") {
  return Map({{ids::kMediaMaterialType, type}, {ids::kMediaImageUrl, image}});
}

inline Variant Playlist() {
  Variant item = Map(
      {{"video", "https://media.orvane.example/a.mp4"}, {"audio", ""}, {"image", ""}, {"type", 0}});
  Variant list = Variant::MakeArray();
  list.Append(item);
  return list;
}

// The using-declarations stand in a public section, so tests can call these accessors even where
// the base class keeps them protected.
class TestableView : public WarmupMediaQTView {
 public:
  using WarmupMediaQTView::code_label;
  using WarmupMediaQTView::code_title_label;
  using WarmupMediaQTView::copy_btn;
  using WarmupMediaQTView::dialog;
  using WarmupMediaQTView::full_screen_btn;
  using WarmupMediaQTView::full_screen_shot_pending;
  using WarmupMediaQTView::image_label;
  using WarmupMediaQTView::invite_btn;
  using WarmupMediaQTView::is_entering_full_screen;
  using WarmupMediaQTView::is_full_screen;
  using WarmupMediaQTView::leave_btn;
  using WarmupMediaQTView::media_widget;
  using WarmupMediaQTView::theme_label;
  using WarmupMediaQTView::theme_title_label;
  using WarmupMediaQTView::time_label;
  using WarmupMediaQTView::time_title_label;
  using WarmupMediaQTView::title_label;
  using WarmupMediaQTView::web_media_view;
};

struct CloseRecorder : framework::Controller {
  void Call(const std::string& method, std::unique_ptr<Variant>) override {
    calls.push_back(method);
  }
  std::vector<std::string> calls;
};

class WarmupViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests run SetUp again inside a loop. Forgetting the earlier engines makes Engine() null
    // until the new view creates its own player.
    engines_.made.clear();
    view_ = std::make_shared<TestableView>();
    view_->BindViewModel(vm_);
    view_->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    view_->Show();
    ASSERT_NE(view_->dialog(), nullptr);
  }
  void TearDown() override {
    // Disposing here is harmless for a view that a test has already disposed.
    if (view_) view_->Dispose();
    view_.reset();
    testing_support::FlushUi();
  }
  void Publish(int32_t id, const Variant& value) { vm_->SetPropValue(id, value); }
  RecordingWebEngine* Engine() const { return engines_.last(); }
  // The JSON of the messages the page got, in order.
  std::vector<std::string> Sent() const {
    // Each entry is the code, a space and the JSON, such as "444 false". With three-digit codes
    // the JSON therefore starts at index 4.
    std::vector<std::string> sent;
    if (!Engine()) return sent;
    for (const auto& message : Engine()->messages) {
      sent.push_back(std::to_string(message.code) + " " + message.json);
    }
    return sent;
  }
  // Waits out the 150 ms full-screen shot.
  void WaitForShot() {
    // Waits at most about 100 * 10 ms, one second, and returns without a failure if the shot is
    // still pending. Callers check the full-screen state themselves.
    for (int i = 0; i < 100 && view_->full_screen_shot_pending(); ++i) QTest::qWait(10);
  }
  void ExpectInDialog(QWidget* widget) {
    // Leaves this helper alone when it fails; the calling test goes on.
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isWindow());
    EXPECT_EQ(widget->parentWidget(), view_->dialog());
    EXPECT_EQ(widget->pos(), QPoint(40, 179));
    EXPECT_EQ(widget->size(), QSize(500, 282));
    EXPECT_FALSE(widget->isHidden());
  }

  // Both recorders are declared before the view, so they outlive it and are still there while it
  // is torn down.
  test_support::RecordingWebEngineScope engines_;
  test_support::RecordingClickInjector clicks_;
  // SetUp binds whatever model is held here and does not renew it. A test that needs fresh
  // counters replaces it between TearDown and SetUp.
  std::shared_ptr<ScriptedViewModel> vm_ = std::make_shared<ScriptedViewModel>();
  std::shared_ptr<TestableView> view_;
};

}  // namespace warmup_view_test
