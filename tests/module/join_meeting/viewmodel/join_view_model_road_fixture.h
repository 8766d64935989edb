/*
 * Drives the join page's view model against a scripted host, so that a test can play the user and
 * the host in turn and then read what was recorded. A test presses Join, answers the lookup and
 * sends the join with its password, and the readers at the end return commands, dialog state and
 * toasts. SetUp scripts the host before attaching the view and clears the records last, so a test
 * starts counting from zero. TearDown puts back settings that live outside the fixture object.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_fixture.h"
#include "orvane_common/utils/inmeeting.h"
#include "orvane_common/utils/join.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/pip.h"
#include "orvane_common/utils/preview.h"

namespace join_view_model_test {

// A meeting item as the lookup finds it.
inline Variant MeetingItem(
    const std::string& code, uint64_t meeting_id,
    std::initializer_list<std::pair<const std::string, Variant>> extra = {}) {
  Variant item = Map({{"meeting_code", code},
                      {"meeting_id", meeting_id},
                      {"subject", "subject " + code},
                      {"state", 2}});
  // Extra fields go in after the defaults, so an entry for a key such as "state" replaces the 2
  // set above.
  for (const auto& [key, value] : extra) item.Set(key, value);
  return item;
}

// The join view model on the road: a host that answers lookups, the join command and the
// account, with the view attached and nothing recorded yet.
class JoinRoadTest : public JoinViewModelTest {
 protected:
  void SetUp() override {
    JoinViewModelTest::SetUp();
    auto& pre_meeting = Host(fm::kPreMeetingModelId);
    pre_meeting.SetAnswerValue(PreMeetingCmd::kIsQueryingMeetingItem, Map({{"result", false}}));
    // A function instead of a fixed value, because successive lookups need different call ids: the
    // first gets 1, the second 2. The id advances just when the caller passes an output.
    pre_meeting.SetAnswer(PreMeetingCmd::kQueryMeetingItemByCode,
                          [this](const Variant&, Variant* out) {
                            if (out) *out = Map({{"call_id", next_call_id_++}, {"result", 0}});
                            return true;
                          });
    SetSignedIn(true);
    Host(fm::kMeetingSessionModelId).SetAnswerValue(SessionCmd::kJoinMeeting, Map({}));
    Host(fm::kMeetingSessionModelId)
        .SetAnswerValue(SessionCmd::kCancelJoinMeeting, Map({{"result", 0}, {"error_msg", ""}}));
    Attach();
    // Drops the calls made while attaching. The answers scripted above have to survive this, since
    // the tests rely on them afterwards.
    ClearRecords();
  }

  // These settings are reached through free functions and outlive the fixture, so a value changed
  // by one test would otherwise carry over into the next.
  void TearDown() override {
    orvane_common::utils::pip::SetAllowSwitchAllMeeting(true);
    orvane_common::utils::SetMeetingPreviewEnabled(false);
    orvane_common::utils::join::SetPrivacyAnswerSyncDone(true);
    orvane_common::utils::join::SetPrivacyPolicyUrl("https://orvane.example/privacy/data-oversea");
    orvane_common::utils::inmeeting::ClearDefaultVirtualBkgMeetings();
    orvane_common::utils::login::ClearRightlyActionReports();
    JoinViewModelTest::TearDown();
  }

  // Covers the six models listed here. A test that counts calls on another one, such as the warmup
  // or lawful agreement model, has to clear that model itself.
  void ClearRecords() {
    for (int32_t id : {fm::kPreMeetingModelId, fm::kMeetingSessionModelId, fm::kAuthModelId,
                       fm::kNicknameHistoryModelId, fm::kSecurityVerifyModelId,
                       fm::kLocalSettingModelId}) {
      Host(id).ClearCalls();
    }
    states_.states.clear();
    host_.presenter().Clear();
    host_.navigator().Clear();
    host_.log().Clear();
    host_.analytics().Clear();
  }

  // A signed-in user ("auth_type" 1) or a visitor ("auth_type" 2).
  void SetSignedIn(bool signed_in) {
    Host(fm::kAuthModelId)
        .SetAnswerValue(AuthCmd::kQueryAuthData,
                        Map({{"auth_state", 2}, {"auth_type", signed_in ? 1 : 2}}));
  }

  // The Join press as the view sends it; answers the payload as the page left it.
  Variant Press(const std::string& code, const std::string& nickname = "Alex",
                std::initializer_list<std::pair<const std::string, Variant>> extra = {}) {
    Variant payload = Map({{"meeting_code", code},
                           {"nickname", nickname},
                           {"camera_on", false},
                           {"mic_on", true},
                           {"not_connect_local_audio_device", false},
                           {"custom_nickname_switch", false}});
    // Applied last, so a test can override a default such as "mic_on" as well as add a field.
    for (const auto& [key, value] : extra) payload.Set(key, value);
    Handle(page::kActionJoinMeeting, payload);
    return payload;
  }
  // The lookup's answer for the page.
  void AnswerLookup(const Variant& item) {
    // The event carries no call id, so the answer is not tied to a particular lookup.
    FireToPage(fm::kPreMeetingModelId, PreMeetingEvent::kQueryMeetingItemByCodeComplete,
               Map({{"result", 0}, {"meeting_item", item}}));
  }
  // Press and lookup: the page then holds the meeting in state 1 (or a detour).
  void Find(const Variant& item) {
    // The press passes just the code; the meeting id and the other fields reach the page with the
    // lookup's answer.
    Press(item.GetString("meeting_code"));
    AnswerLookup(item);
  }

  // The view's join-with-password payload for |item|: its stored item with its fields.
  static Variant ViewJoin(const Variant& item, const std::string& password = "",
                          const std::string& nickname = "Alex") {
    // Works on a copy, so the caller's item stays as the lookup returned it and can be used for a
    // further join.
    Variant join = item;
    join.Set("nickname", nickname);
    join.Set("camera_on", false);
    join.Set("mic_on", true);
    join.Set("custom_nickname_switch", false);
    join.Set("not_connect_local_audio_device", false);
    join.Set("parent_widget", uint64_t{0x1234});
    join.Set("password", password);
    return join;
  }
  // Sent after the action threshold has passed.
  void JoinWithPassword(const Variant& payload) {
    // The clock moves before the action is sent, so two joins in a row are 1000 apart; calling
    // Handle directly would leave the clock where it was.
    now_ms_ += 1000;
    Handle(page::kActionJoinWithPassword, payload);
  }

  // A snapshot of the joins sent since the last clearing. Call it again after a further event,
  // since the earlier list does not grow.
  std::vector<Variant> JoinCommands() {
    std::vector<Variant> inputs;
    for (const auto& call : Host(fm::kMeetingSessionModelId).CallsOf(SessionCmd::kJoinMeeting)) {
      inputs.push_back(call.input);
    }
    return inputs;
  }
  size_t LookupCount() {
    return Host(fm::kPreMeetingModelId).CallCount(PreMeetingCmd::kQueryMeetingItemByCode);
  }
  // Gives a null variant while the page has no dialog property, so field reads then fall back to
  // their defaults.
  const Variant& Dialog() {
    const Variant* dialog = Prop(page::kPropPasswordDialog);
    return dialog ? *dialog : Variant::Null();
  }
  Variant JoinComplete(int32_t result) {
    return Host(fm::kMeetingSessionModelId)
        .Fire(SessionEvent::kJoinMeetingComplete, Map({{"result", result}}));
  }
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    for (const auto& toast : Toasts()) texts.push_back(toast.text);
    return texts;
  }

  // Restarting the fixture within one test does not reset this, so the ids keep rising.
  uint64_t next_call_id_ = 1;
};

}  // namespace join_view_model_test
