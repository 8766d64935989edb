/*
 * Follows a promotion banner through JoinMeetingModel: a query names the meeting's creator, the
 * answer becomes a banner record, its icons are downloaded, and one ready event fires when the
 * last distinct address has finished. The remaining tests disturb that path with bad reports, a
 * second answer, malformed bodies, a replaced download model and a model torn down midway. All of
 * them use the fixture's Query and Finish steps, and time moves forward only when events are
 * processed.
 */
#include "module/join_meeting/model/join_meeting_model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace join_meeting_model_test {
namespace {

TEST_F(JoinMeetingModelTest, QueryAsksForTheCreatorsBannerAndOtherCommandsAnswerFalse) {
  // The neighbouring command number must be refused without reaching the service.
  EXPECT_FALSE(model_->SyncCall(JoinMeetingModel::kInvokeCallQueryPromotionConfig + 1, nullptr, nullptr));
  EXPECT_TRUE(service_->requests().empty());
  Query(Body(Banner({})));
  ASSERT_EQ(service_->requests().size(), 1u);
  EXPECT_EQ(service_->requests()[0].scene, 35);
  EXPECT_EQ(service_->requests()[0].creator_app_id, "app-9");
}

TEST_F(JoinMeetingModelTest, WithoutMeetingItemOrServiceNothingIsAsked) {
  // An empty map answers the session query but holds no meeting_item. Query still expects the
  // command itself to return true, so a missing creator is not reported as a failed call.
  Session().SetAnswerValue(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo, Variant::MakeMap());
  Query(Body(Banner({})));
  EXPECT_TRUE(service_->requests().empty());
  // Now the meeting item is back and the service is what's missing. The fixture's own service_
  // pointer keeps the object alive, so its request list can still be read.
  orvane::PersonalizedConfigService::SetSharedInstance(nullptr);
  Session().SetAnswerValue(fm::meeting_session::Cmd::kQueryCurrentMeetingInfo,
                           Variant{{"meeting_item", Variant{{"creator_appid", "app-9"}}}});
  EXPECT_TRUE(model_->SyncCall(JoinMeetingModel::kInvokeCallQueryPromotionConfig, nullptr, nullptr));
  EXPECT_TRUE(service_->requests().empty());
  EXPECT_TRUE(fired_.empty());
}

TEST_F(JoinMeetingModelTest, BannerRecordAndTheSystemBrowserFlag) {
  struct Case {
    std::optional<std::string> is_default_browser;
    bool expected;
  };
  // Only the exact text "1" turns the flag on; "true" reads as false, and so does an absent field.
  const Case cases[] = {{"1", true}, {"0", false}, {"true", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.is_default_browser.value_or("(absent)"));
    // One model serves all the cases, so events from the previous round have to be dropped before
    // counting.
    fired_.clear();
    auto fields = Banner({});
    if (c.is_default_browser) {
      fields["is_default_browser"] = *c.is_default_browser;
    } else {
      fields.erase("is_default_browser");
    }
    Query(Body(fields));
    ASSERT_EQ(fired_.size(), 1u);  // no icons: ready at once
    const Variant& data = fired_[0]["data"];
    EXPECT_TRUE(fired_[0].GetBool("success"));
    EXPECT_EQ(data.GetBool("is_system_browser"), c.expected);
    EXPECT_EQ(data.GetString("task_name"), "Spring");
    EXPECT_EQ(data.GetString("text"), "Try it");
    EXPECT_EQ(data.GetString("jump_url"), "https://promo.example/a");
    // Presence alone is checked, leaving open the type in which the id is stored.
    EXPECT_TRUE(data.HasKey("task_id"));
  }
}

// Downloads are counted per address but keys per icon. When normal and hover are both n.png,
// finishing n.png and c.png, two downloads, must still yield three path keys. An icon missing from
// the answer gets no key at all.
TEST_F(JoinMeetingModelTest, IconsAreDownloadedOnceEachAndEveryKeyIsWritten) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> icons;
    std::vector<std::string> downloads;  // sorted
    std::vector<std::string> keys;       // sorted, once all finished
  };
  const Case cases[] = {
      {"three different",
       {{"activity_icon_normal", "n.png"}, {"activity_icon_hover", "h.png"}, {"activity_icon_click", "c.png"}},
       {"c.png", "h.png", "n.png"},
       {"icon_image_local_path", "icon_image_local_path_click", "icon_image_local_path_hover"}},
      {"normal equals hover",
       {{"activity_icon_normal", "n.png"}, {"activity_icon_hover", "n.png"}, {"activity_icon_click", "c.png"}},
       {"c.png", "n.png"},
       {"icon_image_local_path", "icon_image_local_path_click", "icon_image_local_path_hover"}},
      {"all equal",
       {{"activity_icon_normal", "a.png"}, {"activity_icon_hover", "a.png"}, {"activity_icon_click", "a.png"}},
       {"a.png"},
       {"icon_image_local_path", "icon_image_local_path_click", "icon_image_local_path_hover"}},
      {"hover missing",
       {{"activity_icon_normal", "n.png"}, {"activity_icon_click", "c.png"}},
       {"c.png", "n.png"},
       {"icon_image_local_path", "icon_image_local_path_click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_.clear();
    // DownloadedUrls reads the calls recorded so far, so the previous case's downloads would
    // otherwise be counted again.
    Download().ClearCalls();
    Query(Body(Banner(c.icons)));
    EXPECT_EQ(DownloadedUrls(), c.downloads);
    for (const auto& call : Download().CallsOf(fm::download::Cmd::kDownloadFile)) {
      const std::string path = call.input.GetString("path");
      EXPECT_EQ(path.rfind("/tmp/orvane_test_cache/images/", 0), 0u) << path;
    }
    // Completes the downloads one at a time and checks before each that nothing has fired. With
    // three addresses the event must stay away while three, two and one are outstanding, and come
    // with the last.
    for (size_t i = 0; i < c.downloads.size(); ++i) {
      EXPECT_TRUE(fired_.empty()) << "fired before " << c.downloads[i];
      Finish(c.downloads[i]);
    }
    ASSERT_EQ(fired_.size(), 1u);
    auto keys = IconKeys(fired_[0]["data"]);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, c.keys);
    // Each case includes a click icon, which keeps the at() lookup from throwing.
    EXPECT_EQ(fired_[0]["data"].GetString("icon_image_local_path_click"),
              "/cache/" + c.icons.at("activity_icon_click"));
  }
}

TEST_F(JoinMeetingModelTest, FailedUnknownAndPathlessReportsFireNothing) {
  Query(Body(Banner({{"activity_icon_normal", "n.png"}})));
  // The reports below each break one condition: a nonzero code, an address not asked for, an empty
  // path, no code field at all, and a payload that isn't a map. None may complete the banner or
  // use up the pending icon.
  Finish("n.png", 5);
  Finish("other.png");
  Finish("n.png", 0, std::string());
  Download().Fire(fm::download::Event::kDownloadFinish, Variant{{"url", "n.png"}, {"path", "/p"}});
  Download().Fire(fm::download::Event::kDownloadFinish, Variant("not a map"));
  EXPECT_TRUE(fired_.empty());
  // Looked up after all the reports, so it shows that a bad one was logged without saying which.
  EXPECT_TRUE(host_.log().Contains(3, "invalid download params "));
  // A later success for the same address still completes the banner.
  Finish("n.png");
  EXPECT_EQ(fired_.size(), 1u);
}

TEST_F(JoinMeetingModelTest, ASecondAnswerReplacesTheFirstsIcons) {
  Query(Body(Banner({{"activity_icon_normal", "old.png"}, {"activity_icon_hover", "shared.png"}})));
  // The second answer uses shared.png as its click icon, not as its hover icon.
  Query(Body(Banner({{"activity_icon_normal", "new.png"}, {"activity_icon_click", "shared.png"}})));
  // old.png belongs to the replaced answer, so its completion must neither fire nor be stored.
  Finish("old.png");
  EXPECT_TRUE(fired_.empty());
  // The same address was a hover icon in the first answer. Had that old role survived, the final
  // record would hold a hover path too; the key list below allows just normal and click.
  Finish("shared.png");
  Finish("new.png");
  ASSERT_EQ(fired_.size(), 1u);
  auto keys = IconKeys(fired_[0]["data"]);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"icon_image_local_path", "icon_image_local_path_click"}));
  EXPECT_EQ(fired_[0]["data"].GetString("icon_image_local_path"), "/cache/new.png");
}

TEST_F(JoinMeetingModelTest, EmptyOrMalformedBodiesChangeNothing) {
  Query(Body(Banner({{"activity_icon_normal", "n.png"}})));
  // An empty body, text that doesn't parse, and valid JSON that isn't an object. None of them may
  // discard the banner still waiting for n.png, which the later report completes with its original
  // name.
  Query("");
  Query("{not json");
  Query("[1, 2]");
  Finish("n.png");
  ASSERT_EQ(fired_.size(), 1u);
  EXPECT_EQ(fired_[0]["data"].GetString("task_name"), "Spring");
}

TEST_F(JoinMeetingModelTest, AfterUnInitReportsReachNothing) {
  Query(Body(Banner({{"activity_icon_normal", "n.png"}})));
  // The icon is still pending here, so the report that follows would complete the banner if the
  // model were still listening.
  model_->UnInit();
  Finish("n.png");
  EXPECT_TRUE(fired_.empty());
  EXPECT_EQ(Download().model_id(), fm::download::kModelId);
  // Released here so that TearDown finds no model and doesn't call UnInit a second time.
  model_.reset();
}

TEST_F(JoinMeetingModelTest, AQueryFollowsADownloadModelTheHostReplaced) {
  // The model was initialised in SetUp, so anything it had subscribed to then was on the download
  // model removed here. The event can arrive only if the query leaves it subscribed to the new
  // one.
  host_.RemoveModel(fm::download::kModelId);
  Download();  // a new one
  Query(Body(Banner({{"activity_icon_normal", "n.png"}})));
  Finish("n.png");
  EXPECT_EQ(fired_.size(), 1u);
}

TEST_F(JoinMeetingModelTest, AReplyAfterTheModelIsGoneDoesNothing) {
  replies_.push_back(ORVANE_CGI::Result{200, 0, Body(Banner({{"activity_icon_normal", "n.png"}}))});
  // Called directly instead of through Query, which would process events and deliver the reply
  // before the model could be destroyed.
  model_->SyncCall(JoinMeetingModel::kInvokeCallQueryPromotionConfig, nullptr, nullptr);
  model_->UnInit();
  model_.reset();
  ScriptedHost::ProcessEvents();
  EXPECT_EQ(Download().CallCount(fm::download::Cmd::kDownloadFile), 0u);
  EXPECT_TRUE(replies_.empty());  // the service answered; nobody listened
}

}  // namespace
}  // namespace join_meeting_model_test
