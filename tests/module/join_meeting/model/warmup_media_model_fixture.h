/*
 * Fixture that puts a scripted meeting service and configuration service in place, lets each test
 * create the WarmupMediaModel when it is ready, and records the subscribed events with their
 * payload and thread. Tests act through Call and SetDelegate or through the scripted services,
 * then run ProcessEvents to let posted work reach deliveries_.
 */
#pragma once

#include "model/warmup_media_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "orvanesdk/configure_service.h"
#include "orvanesdk/meeting_service.h"
#include "runtime/warmup_media_url_store.h"
#include "support/scripted_host.h"

namespace warmup_media_model_test {

namespace fm = framework::module;
using base::variant::Variant;
using join_meeting::WarmupMediaModel;
using join_meeting::WarmupMediaUrlStore;
using join_meeting::warmup_media_model::Event;
using join_meeting::warmup_media_model::Invoke;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

// The thread is kept so a test can prove where a subscriber ran, not just that it did.
struct Delivery {
  int32_t event = 0;
  Variant payload;
  std::thread::id thread;
};

// A model with the scripted platform services installed, and every event it fires recorded.
class WarmupMediaModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address store is a shared instance that outlives a test, so it is reset before and after
    // each one.
    WarmupMediaUrlStore::Instance().ResetForTesting();
    orvanesdk::utils::service::SetMeetingService(&meeting_service_);
    orvanesdk::SetConfigureService(&configure_service_);
  }
  void TearDown() override {
    // The model goes first, then the posted work is drained, and only then are the services
    // unhooked; they are members here and are destroyed with the fixture.
    if (model_) model_->UnInit();
    model_.reset();
    ScriptedHost::ProcessEvents();
    orvanesdk::utils::service::SetMeetingService(nullptr);
    orvanesdk::SetConfigureService(nullptr);
    WarmupMediaUrlStore::Instance().ResetForTesting();
  }

  // Separate from SetUp because Init reads the configuration: values and services must be arranged
  // before this call to have an effect on it.
  void MakeModel() {
    model_ = std::make_shared<WarmupMediaModel>();
    model_->Init();
    for (int32_t event : {Event::kEventFullShowStateUpdate, Event::kEventWarmupMediaTimeout,
                          Event::kEventWarmupBoolActionRelayed, Event::kEventWarmupNoticeRelayed,
                          Event::kEventWarmupPlaylistRelayed}) {
      model_->Subscribe(event, this, [this, event](Variant* payload) {
        // An event without a payload is recorded as a null Variant.
        deliveries_.push_back({event, payload ? *payload : Variant(), std::this_thread::get_id()});
      });
    }
  }
  bool Call(int32_t cmd, const Variant* in, Variant* out = nullptr) {
    return model_->SyncCall(cmd, in, out);
  }
  void SetDelegate(uint64_t meeting_id) {
    Variant input{{"meeting_id", meeting_id}};
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(Call(Invoke::kInvokeSetWarmupMediaDelegate, &input));
  }

  ScriptedHost host_;
  orvanesdk::ScriptedMeetingService meeting_service_;
  orvanesdk::ScriptedConfigureService configure_service_;
  std::shared_ptr<WarmupMediaModel> model_;
  std::vector<Delivery> deliveries_;
};

}  // namespace warmup_media_model_test
