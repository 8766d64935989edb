/*
 * Checks the promotion banner between the real module and the sample host: a query to the module's
 * model returns at once, and the banner comes later as an event. The fixture starts the host,
 * creates the module runtime, takes the model from its provider and stores the ready events. One
 * test enters the waiting room first and expects a banner with its icons on disk; the other stays
 * outside and expects silence.
 */
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/module_runtime.h"
#include "framework/module/module_service.h"
#include "host/host_app.h"

namespace orvane_host {
namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr int kWaitMs = 8000;
// The module's own promotion-banner model, its query and its ready event.
constexpr int32_t kJoinMeetingModelId = 0x1F4C1C20;
constexpr int32_t kInvokeCallQueryPromotionConfig = 746697700;
constexpr int32_t kEventPromotionConfigReady = 853748341;

class PromotionBannerEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(DefaultModulePath())) GTEST_SKIP() << "module not built";
    HostOptions options;
    options.module_path = DefaultModulePath();
    options.scenario_path = DefaultScenarioPath();
    app_ = std::make_unique<HostApp>(options);
    ASSERT_TRUE(app_->Start());
    fm::IModuleRuntime* runtime = fm::ModuleHost::Instance().CreateRuntime("join_meeting");
    ASSERT_NE(runtime, nullptr);
    ASSERT_NE(runtime->GetModelProvider(), nullptr);
    model_ = runtime->GetModelProvider()->ModelOf(kJoinMeetingModelId);
    ASSERT_NE(model_, nullptr);
    // The payload is copied, because the tests read it after the callback has returned; a null
    // payload is stored as a null Variant, so the event still counts.
    model_->Subscribe(kEventPromotionConfigReady, this,
                      [this](Variant* payload) { ready_.push_back(payload ? *payload : Variant()); });
  }
  // SetUp may have stopped before model_ was set, hence the check. The subscription and the shared
  // reference go before the host, so the test does not keep the model alive past it.
  void TearDown() override {
    if (model_) model_->Unsubscribe(this);
    model_.reset();
    app_.reset();
  }
  // Joins the scenario's waiting-room meeting, whose creator application has a banner.
  void EnterWaitingRoom() {
    auto session = fm::GetAppModuleModel(fm::meeting_session::kModelId);
    Variant join{{"meeting_code", "400400400"}};
    ASSERT_TRUE(session->SyncCall(fm::meeting_session::Cmd::kJoinMeeting, &join, nullptr));
    // A true answer to the join command does not yet mean being in the meeting, so the session is
    // polled until it can answer for a current one.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return session->SyncCall(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo, nullptr, nullptr);
    }, kWaitMs));
  }

  std::unique_ptr<HostApp> app_;
  std::shared_ptr<framework::Model> model_;
  std::vector<Variant> ready_;
};

TEST_F(PromotionBannerEndToEndTest, TheBannerArrivesWithItsIconsInTheCache) {
  EnterWaitingRoom();
  EXPECT_TRUE(model_->SyncCall(kInvokeCallQueryPromotionConfig, nullptr, nullptr));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ready_.empty(); }, kWaitMs));
  const Variant& data = ready_[0]["data"];
  EXPECT_EQ(data.GetString("jump_url"), "https://orvane.example/promo/pro-trial");
  EXPECT_TRUE(data.GetBool("is_system_browser"));
  for (const char* key : {"icon_image_local_path", "icon_image_local_path_hover",
                          "icon_image_local_path_click"}) {
    const std::string path = data.GetString(key);
    // A path that is set but has no file behind it would pass the first check, so the file is
    // looked up too.
    EXPECT_FALSE(path.empty()) << key;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path))) << key << " " << path;
  }
}

TEST_F(PromotionBannerEndToEndTest, OutsideAMeetingNothingIsAsked) {
  // The call succeeds outside a meeting as well; that nothing was asked shows in the event that
  // stays away.
  EXPECT_TRUE(model_->SyncCall(kInvokeCallQueryPromotionConfig, nullptr, nullptr));
  // There is no condition to wait for, so a fixed time passes. qWait keeps the event loop running,
  // and a late event would still be delivered.
  QTest::qWait(300);
  EXPECT_TRUE(ready_.empty());
}

}  // namespace
}  // namespace orvane_host
