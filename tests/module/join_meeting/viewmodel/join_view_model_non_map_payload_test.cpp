// Host events whose handlers read keys: a payload that is not a map (or none at all) is
// refused with a level-1 log line and nothing else happens.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_road_fixture.h"

namespace join_view_model_test {
namespace {

namespace account = orvane_common::utils::account;

// The payload kinds a host might send instead of a map; "none" is no payload at all.
struct PayloadKind {
  const char* name;
  std::optional<Variant> payload;
};

const PayloadKind kPayloadKinds[] = {
    {"none", std::nullopt},          {"null", Variant()},
    {"bool", Variant(true)},         {"int", Variant(7)},
    {"string", Variant("1001")},     {"array", Variant::MakeArray()},
};

class JoinNonMapPayloadTest : public JoinRoadTest {
 protected:
  void TearDown() override {
    account::ClearAccountPageRecords();
    JoinRoadTest::TearDown();
  }
  void Deliver(int32_t model_id, int32_t event, const std::optional<Variant>& payload) {
    if (payload) {
      Host(model_id).Fire(event, *payload);
    } else {
      Host(model_id).FireWithoutPayload(event);
    }
  }
  // What a handler acting on a malformed payload would leave behind.
  void ExpectNothingDone() {
    EXPECT_TRUE(states_.Numbers().empty());
    EXPECT_TRUE(host_.presenter().alerts().empty());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(host_.presenter().dispose_loading_count(), 0u);
    EXPECT_TRUE(host_.navigator().calls().empty());
    EXPECT_TRUE(account::OpenedRiskVerifications().empty());
    for (int32_t id : {fm::kPreMeetingModelId, fm::kMeetingSessionModelId,
                       fm::kSecurityVerifyModelId, fm::kLawfulAgreementModelId,
                       fm::kLocalSettingModelId, fm::kWebinarWarmupModelId}) {
      EXPECT_TRUE(Host(id).calls().empty()) << "model " << id;
    }
  }
};

// Mend: each of these acted on the defaults a non-map payload reads as (a guest join sent
// with the malformed value as its input, the warm-up page or the choice page for meeting 0,
// the risk page, alerts, a wrong-code toast).
TEST_F(JoinNonMapPayloadTest, APayloadThatIsNotAMapIsRefused) {
  struct Row {
    const char* name;
    int32_t model_id;
    int32_t event;
    const char* log;
    // What puts the page where the handler would act; none when it always acts.
    std::function<void()> setup;
  };
  const Variant item = MeetingItem("100100100", 1001);
  const auto joining = [this, item] {
    Find(item);
    JoinWithPassword(ViewJoin(item));
  };
  const Row rows[] = {
      {"JoinComplete", fm::kMeetingSessionModelId, SessionEvent::kJoinMeetingComplete,
       "join complete payload is not a map", joining},
      {"WarmupMove", fm::kMeetingSessionModelId, SessionEvent::kSelfMoveToWarmupMedia,
       "[webinar warmup] payload is not a map", joining},
      {"SelectJoinMode", fm::kMeetingSessionModelId, SessionEvent::kShowSelectJoinMode,
       "params is illegal", nullptr},
      {"SecondaryVerify", fm::kMeetingSessionModelId, SessionEvent::kJoinMeetingSecondaryVerify,
       "secondary verify payload is not a map", nullptr},
      {"Lookup", fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
       "query meeting complete payload is not a map",
       [this] { Press("100100100"); }},
      {"GuestIdentity", fm::kIdentityModelId, IdentityEvent::kCheckGuestIdentityResult,
       "guest identity payload is not a map", nullptr},
      {"EnterpriseOnly", fm::kIdentityModelId, IdentityEvent::kCheckMeetingEnterpriseOnly,
       "enterprise only payload is not a map", nullptr},
      {"InvitedMemberOnly", fm::kIdentityModelId, IdentityEvent::kCheckMeetingInvitedMemberOnly,
       "invited member only payload is not a map", nullptr},
      {"SecurityVerifyAnswer", fm::kSecurityVerifyModelId,
       SecurityEvent::kQuerySecurityVerifyAlertResComplete, "security verify answer is not a map",
       nullptr},
  };
  for (const Row& row : rows) {
    for (const PayloadKind& kind : kPayloadKinds) {
      SCOPED_TRACE(std::string(row.name) + " with " + kind.name);
      if (row.setup) row.setup();
      const bool was_joining = vm_->is_join_request();
      ClearRecords();
      Host(fm::kLawfulAgreementModelId).ClearCalls();
      Host(fm::kWebinarWarmupModelId).ClearCalls();
      Deliver(row.model_id, row.event, kind.payload);
      ExpectNothingDone();
      EXPECT_EQ(vm_->is_join_request(), was_joining);
      EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, row.log));
      // The next row starts with no join of this page under way.
      if (vm_->is_join_request()) JoinComplete(13444);
      vm_->BackToIdle();
      ClearRecords();
    }
  }
}

// Mend: a choice request without its meeting is refused instead of opening the choice page
// for meeting 0; with its meeting the page opens.
TEST_F(JoinNonMapPayloadTest, AChoiceRequestWithoutItsMeetingIsRefused) {
  for (const Variant& payload :
       {Map({}), Map({{"enable_select_multi", true}}), Map({{"meeting_id", "42"}}),
        Map({{"meeting_id", int64_t{-1}}}), Map({{"meeting_id", uint64_t{0}}})}) {
    SCOPED_TRACE(payload.ToLogString());
    Host(fm::kMeetingSessionModelId).Fire(SessionEvent::kShowSelectJoinMode, payload);
    EXPECT_TRUE(host_.navigator().calls().empty());
    EXPECT_TRUE(host_.log().Contains(base::log::kLevelError, "select join mode without a meeting"));
    host_.log().Clear();
  }
  Host(fm::kMeetingSessionModelId)
      .Fire(SessionEvent::kShowSelectJoinMode, Map({{"meeting_id", uint64_t{42}}}));
  EXPECT_EQ(host_.navigator().CallsOf("Push").size(), 1u);
}

}  // namespace
}  // namespace join_view_model_test
