/*
 * Shared fixture and helpers for the waiting-room view tests. A scripted view model publishes the
 * records a test sets and keeps the actions the view sends back, while contributed items are
 * registered by id and reach the view through the model's data source. A test calls Build itself,
 * so it can register items or replace the view model first.
 */
#pragma once

#include "ui/desktop/view/in_waiting_room_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/extension/extension_contributes.h"
#include "orvane/view_model_bases.h"
#include "runtime/join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "ui/desktop/view/waiting_room_chat_bullet_view.h"
#include "viewmodel/waiting_room_view_model_ids.h"
#include "widget_kit/popup_menu_button.h"
#include "widget_kit/qf_image_push_button.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_popup_tips.h"
#include "widget_kit/qf_tool_button.h"
#include "widget_kit/text_red_dot_widget.h"

namespace in_waiting_room_view_test {

namespace wr = join_meeting::waiting_room;
using base::variant::Variant;
using join_meeting::InWaitingRoomView;

// The view model and the registrations must use the same id, or the items would not be found.
inline constexpr char kContributes[] = "contributes:waiting_room.container";

// A scripted waiting-room view model: records the actions, publishes what the test sets.
class ScriptedWaitingRoom
    : public orvane::ContributesViewModelT<framework::StatefulViewModel, 0> {
 public:
  ScriptedWaitingRoom() { set_contributes_id(kContributes); }
  void HandleAction(int32_t action, const Variant*) override { actions.push_back(action); }
  std::vector<int32_t> actions;
};

// A contributed item's view: a plain widget, or a native view without one.
class ItemView : public AppQTView {
 public:
  explicit ItemView(bool native) : native_(native) {}
  // An item the window never placed keeps a window of its own until then.
  ~ItemView() override { Dispose(); }
  bool IsNativeView() const override { return native_; }

 protected:
  // The object name is how the tests find a placed item inside the host window.
  QWidget* BuildFrame(QWidget* parent, Variant*) override {
    auto* w = new QWidget(parent);
    w->setObjectName("item_frame");
    w->setFixedSize(120, 80);
    return w;
  }

 private:
  bool native_;
};

// A text that |font| draws at least |pixels| wide.
inline QString TextOfWidth(const QFont& font, int pixels) {
  // Overshoots by less than one letter, and gives an empty text for zero or negative widths.
  QString text;
  const QFontMetrics metrics(font);
  while (metrics.horizontalAdvance(text) < pixels) text += QLatin1Char('m');
  return text;
}

class InWaitingRoomViewTest : public ::testing::Test {
 protected:
  // With immediate animations a test can check visibility right after a call instead of waiting
  // for a transition.
  void SetUp() override {
    join_meeting::CreateJoinMeetingModuleRuntime();
    AppBaseQTView::SetAnimationsImmediate(true);
    host_window_ = std::make_unique<QWidget>();
    host_window_->resize(1000, 640);
    vm_ = std::make_shared<ScriptedWaitingRoom>();
  }
  // The view goes first, while its view model and parent window still exist. Contributions and the
  // animation flag are global, so they are put back for the next test.
  void TearDown() override {
    if (view_) view_->Dispose();
    view_.reset();
    vm_.reset();
    host_window_.reset();
    framework::extension::ClearContributions();
    AppBaseQTView::SetAnimationsImmediate(false);
  }

  // Binds whatever vm_ holds at the time, so a replacement must be set before the call.
  void Build() {
    view_ = std::make_shared<InWaitingRoomView>();
    view_->BindViewModel(vm_);
    view_->Build(std::weak_ptr<AppBaseView>(), host_window_.get(), Variant(), true);
  }
  void Set(int32_t prop, Variant value) { vm_->SetPropValue(prop, std::move(value)); }
  // Only the chat bullet and the start time vary; the other parts stay visible and enabled.
  void Visibility(bool chat_bullet, bool start_time = true) {
    Set(wr::kPropVisibility, Variant{{wr::kKeyVisibleOfTheme, true},
                                     {wr::kKeyVisibleOfCheckboxOpenCamera, true},
                                     {wr::kKeyVisibleOfCheckboxConnectAudio, true},
                                     {wr::kKeyVisibleOfButtonTest, true},
                                     {wr::kKeyVisibleOfButtonLeave, true},
                                     {wr::kKeyVisibleOfButtonChat, true},
                                     {wr::kKeyEnabledOfChat, true},
                                     {wr::kKeyVisibleOfStartTime, start_time},
                                     {wr::kKeyVisibleOfChatBullet, chat_bullet},
                                     {wr::kKeyIsZhCn, true}});
  }
  // Registers the items of the data source, then publishes it.
  void Contribute(const std::vector<std::pair<std::string, bool>>& items) {
    for (const auto& [id, native] : items) {
      // The factory runs after the loop has moved on, so it keeps its own copy of the flag.
      framework::extension::RegisterContribution(kContributes, id, [native = native](const Variant*) {
        auto view = std::make_shared<ItemView>(native);
        view->Build(std::weak_ptr<AppBaseView>(), nullptr, Variant(), false);
        return view;
      });
    }
    // Tests still call UpdateContributesDataSource once the view is bound to have the items
    // placed.
    vm_->ActivateExtensions(nullptr);
  }

  // Declared first, so it outlives the window, the view model and the view.
  testing_support::ScriptedHost host_;
  std::unique_ptr<QWidget> host_window_;
  std::shared_ptr<ScriptedWaitingRoom> vm_;
  std::shared_ptr<InWaitingRoomView> view_;
};

}  // namespace in_waiting_room_view_test
