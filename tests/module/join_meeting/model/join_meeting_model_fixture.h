/*
 * Drives a JoinMeetingModel from query to ready event without a network. Query queues a reply body
 * and invokes the model, the service callback pops that reply, and ProcessEvents delivers it. The
 * scripted download model records the icon downloads the model asks for, and Finish plays the
 * download's completion report back. Payloads of the ready event collect in fired_, which the
 * tests inspect.
 */
#pragma once

#include "model/join_meeting_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json.h"
#include "framework/module/app_model_ids.h"
#include "orvane/personalized_config_service.h"
#include "orvanesdk/storage_cache.h"
#include "support/scripted_host.h"

namespace join_meeting_model_test {

namespace fm = framework::module;
using base::variant::Variant;
using join_meeting::JoinMeetingModel;
using testing_support::ScriptedHost;

class JoinMeetingModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Download targets are expected under this directory, so it is set before the model exists;
    // TearDown puts an empty path back.
    orvanesdk::utils::storage::cache::SetImagesStoragePath("/tmp/orvane_test_cache/images");
    // The creator_appid given here is what the service request must carry, so a test can change or
    // drop the meeting item by scripting this answer again.
    Session().SetAnswerValue(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo,
                             Variant{{"meeting_item", Variant{{"creator_appid", "app-9"}}}});
    service_ = std::make_shared<orvane::PersonalizedConfigService>(
        [this](const orvanesdk::plugin::QueryPromotionConfigParams&) -> const ORVANE_CGI::Result* {
          // Replies are used first in, first out, one per request; a request with nothing queued
          // gets a null result.
          if (replies_.empty()) return nullptr;
          // The reply is copied into a member before the erase, since the returned pointer must
          // stay valid after the queue element is gone and the callback has returned.
          answered_ = replies_.front();
          replies_.erase(replies_.begin());
          return &answered_;
        });
    orvane::PersonalizedConfigService::SetSharedInstance(service_);
    model_ = std::make_shared<JoinMeetingModel>();
    model_->Init();
    model_->Subscribe(JoinMeetingModel::kEventPromotionConfigReady, this,
                      [this](Variant* payload) { fired_.push_back(*payload); });
  }
  void TearDown() override {
    // Tests that destroy the model themselves leave model_ null, hence the check.
    if (model_) model_->UnInit();
    orvane::PersonalizedConfigService::SetSharedInstance(nullptr);
    orvanesdk::utils::storage::cache::SetImagesStoragePath(std::string());
  }

  fm::HostModelScript& Session() { return host_.model(fm::meeting_session::kModelId); }
  fm::HostModelScript& Download() { return host_.model(fm::download::kModelId); }

  // Queries with |body| as the service's answer and delivers that answer.
  void Query(const std::string& body) {
    // If the model sends no request, this reply stays queued and would answer the next one.
    replies_.push_back(ORVANE_CGI::Result{200, 0, body});
    EXPECT_TRUE(model_->SyncCall(JoinMeetingModel::kInvokeCallQueryPromotionConfig, nullptr, nullptr));
    ScriptedHost::ProcessEvents();
  }
  std::vector<std::string> DownloadedUrls() {
    std::vector<std::string> urls;
    for (const auto& call : Download().CallsOf(fm::download::Cmd::kDownloadFile)) {
      urls.push_back(call.input.GetString("url"));
    }
    // Sorted so that expectations don't depend on the order in which icons are requested. Repeats
    // are kept, so an address downloaded twice shows up as a mismatch.
    std::sort(urls.begin(), urls.end());
    return urls;
  }
  // Without a path the report uses "/cache/" plus the address, so "n.png" arrives as
  // "/cache/n.png". Passing an empty string is different: it reports an empty path.
  void Finish(const std::string& url, int code = 0, std::optional<std::string> path = std::nullopt) {
    Download().Fire(fm::download::Event::kDownloadFinish,
                    Variant{{"code", code}, {"url", url}, {"path", path ? *path : "/cache/" + url}});
  }
  static std::string Body(const std::map<std::string, std::string>& fields) {
    Variant map = Variant::MakeMap();
    for (const auto& [key, value] : fields) map.Set(key, value);
    return base::json::VariantToJson(map);
  }
  static std::map<std::string, std::string> Banner(std::map<std::string, std::string> icons) {
    std::map<std::string, std::string> fields{{"banner_id", "17"},
                                              {"banner_name", "Spring"},
                                              {"activity_copywriting", "Try it"},
                                              {"activity_href", "https://promo.example/a"},
                                              {"is_default_browser", "1"}};
    // Insert keeps existing entries, so a key in icons that repeats one of the base fields is
    // ignored rather than overriding it.
    fields.insert(icons.begin(), icons.end());
    return fields;
  }
  std::vector<std::string> IconKeys(const Variant& data) const {
    std::vector<std::string> keys;
    for (const auto& key : data.Keys()) {
      // Searching backwards from position 0 is a prefix test; it accepts the bare key as well as
      // those with a suffix such as _hover or _click.
      if (key.rfind("icon_image_local_path", 0) == 0) keys.push_back(key);
    }
    return keys;
  }

  // Declared first and so destroyed last: the model and the service go away while the host still
  // exists.
  ScriptedHost host_;
  std::shared_ptr<orvane::PersonalizedConfigService> service_;
  std::vector<ORVANE_CGI::Result> replies_;
  // Backs the pointer handed to the service; the next request overwrites it.
  ORVANE_CGI::Result answered_;
  std::shared_ptr<JoinMeetingModel> model_;
  std::vector<Variant> fired_;
};

}  // namespace join_meeting_model_test
