/*
 * Covers the meeting code field of the join page: the history list with its button, the code
 * length limit and the clipboard. Most tests script the host's history, attach the view and send
 * page actions, then compare the published properties with the host calls and analytics. Attaching
 * reads the history once, and the history button reads it again at each press. The page treats an
 * empty history, a failed read and a clear differently, so the order in which answers are scripted
 * matters here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/join_meeting/viewmodel/join_view_model_fixture.h"

namespace join_view_model_test {
namespace {

class JoinViewModelHistoryTest : public JoinViewModelTest {
 protected:
  auto& History() { return Host(fm::kMeetingCodeHistoryModelId); }
  // Dereferences the property, so it may be called only once the page has published it, as Attach
  // does.
  bool ListHidden() { return Prop(page::kPropHistoryListHidden)->ToBool(); }
};

TEST_F(JoinViewModelHistoryTest, HistoryItemsArePublishedWithTheirIndex) {
  SetHistory({"100100100", "200200200", "300300300"});
  Attach();
  auto queries = History().CallsOf(CodeHistoryCmd::kQueryHistory);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0].input, Map({{"type", "meeting_code"}}));
  const Variant* items = Prop(page::kPropHistoryItems);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->Size(), 3u);
  const std::string codes[] = {"100100100", "200200200", "300300300"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(codes[i]);
    const Variant& item = items->At(i);
    EXPECT_EQ(item.Get("index").kind(), Variant::Kind::kInt32);
    // The fallback -1 is no valid index, so a missing index fails even for the first item, where a
    // fallback of 0 would pass.
    EXPECT_EQ(item.GetInt32("index", -1), static_cast<int32_t>(i));
    EXPECT_EQ(item.GetString("meeting_code"), codes[i]);
    EXPECT_EQ(item.GetString("meeting_code_by_mask"), "masked " + codes[i]);
    EXPECT_EQ(item.GetString("subject"), "subject " + codes[i]);
  }
  EXPECT_EQ(*Prop(page::kPropHistoryButtonHidden), Variant(false));
  EXPECT_EQ(*Prop(page::kPropHistoryLabelText), Variant(Asset(0xAD69688F)));
}

// An empty answer hides the button but leaves the published items alone. A failed read leaves both
// as they were and logs the failure.
TEST_F(JoinViewModelHistoryTest, AnEmptyOrUnreadableHistoryKeepsTheEarlierList) {
  SetHistory({"100100100"});
  Attach();
  Variant earlier = *Prop(page::kPropHistoryItems);

  SetHistory({});
  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  EXPECT_EQ(*Prop(page::kPropHistoryButtonHidden), Variant(true));
  EXPECT_EQ(*Prop(page::kPropHistoryItems), earlier);

  // A failed read touches nothing but the label.
  SetHistory({"100100100"});
  // Brings the button back first. Otherwise it would still be hidden from the empty answer, and
  // the check after the failed read could not show that the flag was left alone.
  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  History().SetAnswerValue(CodeHistoryCmd::kQueryHistory, Variant(), false);
  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  EXPECT_EQ(*Prop(page::kPropHistoryButtonHidden), Variant(false));
  EXPECT_EQ(*Prop(page::kPropHistoryItems), earlier);
  EXPECT_TRUE(host_.log().Contains(3, "query meeting code history failed"));
}

TEST_F(JoinViewModelHistoryTest, TheHistoryButtonOpensAndClosesTheList) {
  SetHistory({"100100100"});
  Attach();
  EXPECT_TRUE(ListHidden());
  host_.analytics().Clear();
  // Counted after the attach, which reads the history too. Opening and closing each add one read,
  // hence reads + 2 below.
  size_t reads = History().CallCount(CodeHistoryCmd::kQueryHistory);

  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  EXPECT_FALSE(ListHidden());
  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  EXPECT_TRUE(ListHidden());
  EXPECT_EQ(host_.analytics().Names(),
            (std::vector<std::string>{"history_meeting_show_list", "history_meeting_hidden_list"}));
  EXPECT_EQ(History().CallCount(CodeHistoryCmd::kQueryHistory), reads + 2);
}

TEST_F(JoinViewModelHistoryTest, PickingAnEntryClosesTheListAndFillsTheCode) {
  SetHistory({"100100100", "200200200"});
  Attach();
  Handle(page::kActionShowHistoryRecordMeeting, Variant());
  host_.analytics().Clear();

  Handle(
      page::kActionSelectHistoryMeetingCode,
      Map({{"index", 1}, {"meeting_code", "200200200"}, {"meeting_code_by_mask", "200 200 200"}}));
  EXPECT_TRUE(ListHidden());
  // The mask is "200 200 200" from the action and not "masked 200200200" from the scripted
  // history, so the field is filled from the action's parameter. The index goes into the report
  // but not into the field.
  EXPECT_EQ(*Prop(page::kPropMeetingCodeField),
            Map({{"meeting_code", "200200200"}, {"meeting_code_by_mask", "200 200 200"}}));
  ASSERT_EQ(host_.analytics().events().size(), 1u);
  const auto& report = host_.analytics().events()[0];
  EXPECT_EQ(report.name, "history_meeting_select_meeting_code");
  EXPECT_EQ(report.properties.at("meeting_code"), "200200200");
  EXPECT_EQ(report.properties.at("index"), "1");

  // Without an entry nothing happens.
  vm_->Handle(page::kActionSelectHistoryMeetingCode, nullptr);
  EXPECT_TRUE(ListHidden());
  EXPECT_EQ(host_.analytics().events().size(), 1u);
}

// No history is scripted, and the click still opens and closes the list. Both clicks are reported.
TEST_F(JoinViewModelHistoryTest, AClickBesideTheEntriesTogglesTheList) {
  Attach();
  vm_->Handle(page::kActionHistoryEmptyAreaClick, nullptr);
  EXPECT_FALSE(ListHidden());
  vm_->Handle(page::kActionHistoryEmptyAreaClick, nullptr);
  EXPECT_TRUE(ListHidden());
  EXPECT_EQ(host_.analytics().Count("history_meeting_empty_area_click"), 2u);
}

TEST_F(JoinViewModelHistoryTest, ClearingHidesTheListAndTheButtonEvenWhenTheHostFails) {
  for (bool host_clears : {true, false}) {
    SCOPED_TRACE(host_clears);
    // Runs the fixture's own cycle to give each pass a new view model. The host lives on through
    // it, which is why its recorded calls are cleared by hand before the exact count below.
    JoinViewModelTest::TearDown();
    JoinViewModelTest::SetUp();
    History().ClearCalls();
    History().SetAnswerValue(CodeHistoryCmd::kClearHistory, Variant(), host_clears);
    SetHistory({"100100100"});
    Attach();
    Handle(page::kActionShowHistoryRecordMeeting, Variant());
    ASSERT_FALSE(ListHidden());

    vm_->Handle(page::kActionClearHistoryRecordMeeting, nullptr);
    EXPECT_TRUE(ListHidden());
    EXPECT_EQ(*Prop(page::kPropHistoryButtonHidden), Variant(true));
    // A clear publishes an empty array, unlike an empty read, which keeps the earlier items.
    EXPECT_EQ(*Prop(page::kPropHistoryItems), Variant::MakeArray());
    auto clears = History().CallsOf(CodeHistoryCmd::kClearHistory);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].input, Map({{"type", "meeting_code"}}));
    // Analytics are not cleared between the passes, so the second pass also sees the first one's
    // report and an exact count would fail.
    EXPECT_GE(host_.analytics().Count("history_meeting_clear_records"), 1u);
  }
}

// The first attach looks up the code found in the history. After the clear and a new attach the
// count must stay at 1, which shows that the page kept no copy of the old code to look up.
TEST_F(JoinViewModelHistoryTest, AClearedCodeIsNotLookedUpAtTheNextAttach) {
  SetHistory({"100100100"});
  Attach();
  ASSERT_EQ(Host(fm::kPreMeetingModelId).CallCount(PreMeetingCmd::kQueryBriefMeetingItemByCode),
            1u);
  vm_->Handle(page::kActionClearHistoryRecordMeeting, nullptr);
  SetHistory({});  // the host's history is empty from now on
  vm_->DetachView();
  Attach();
  EXPECT_EQ(Host(fm::kPreMeetingModelId).CallCount(PreMeetingCmd::kQueryBriefMeetingItemByCode),
            1u);
  EXPECT_TRUE(states_.Last()->data.GetBool("history_meeting_button_hidden"));
}

TEST_F(JoinViewModelHistoryTest, ClearingTheCodeEmptiesTheField) {
  vm_->Handle(page::kActionClearCurrentMeetingCode, nullptr);
  EXPECT_EQ(*Prop(page::kPropMeetingCodeField),
            Map({{"meeting_code", ""}, {"meeting_code_by_mask", ""}}));
  EXPECT_EQ(host_.analytics().Count("history_meeting_clear_current_meeting_code"), 1u);
}

// Values below nine, a missing key and a payload that is no map are published as 12: 8 and -3
// become 12, while 9 and 20 stay. The bare number 15 also becomes 12, since it is not read without
// its key.
TEST_F(JoinViewModelHistoryTest, TheCodeLengthMaximumIsCorrectedBelowNine) {
  struct Case {
    const char* name;
    Variant payload;
    int32_t published;
  };
  const Case cases[] = {
      {"8", Map({{"meeting_code_length_max", 8}}), 12},
      {"9", Map({{"meeting_code_length_max", 9}}), 9},
      {"20", Map({{"meeting_code_length_max", int64_t{20}}}), 20},
      {"negative", Map({{"meeting_code_length_max", -3}}), 12},
      {"missing", Map({{"other", 1}}), 12},
      {"not a map", Variant(15), 12},
  };
  Attach();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.log().Clear();
    Variant delivered =
        Host(fm::kApplicationModelId)
            .Fire(ApplicationEvent::kApplicationMeetingCodeLengthChanged, c.payload);
    const Variant* length = Prop(page::kPropMeetingCodeLengthMax);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->GetInt32("meeting_code_length_max"), c.published);
    // The correction is logged exactly when 12 is published. A valid 12 in the table would break
    // this check, as nothing would be corrected.
    EXPECT_EQ(host_.log().Contains(1, "may be storage corruption, try to fix it"),
              c.published == 12);
    // The correction stays the page's own; other subscribers get the host's payload.
    EXPECT_EQ(delivered, c.payload);
  }
  // Reads the property left by the last case; the key "other" from the case before it was not
  // taken over.
  EXPECT_EQ(Prop(page::kPropMeetingCodeLengthMax)->GetInt32("other", -1), -1);
}

TEST_F(JoinViewModelHistoryTest, ClipboardTextGoesToTheHostForConversion) {
  Variant converted = Map({{"meeting_code", "100100100"}});
  auto& pre_meeting = Host(fm::kPreMeetingModelId);
  pre_meeting.SetAnswerValue(PreMeetingCmd::kHandleClipboardContent, converted, true);
  Handle(page::kActionClipBoardContent, Variant("join 100-100-100"));
  auto calls = pre_meeting.CallsOf(PreMeetingCmd::kHandleClipboardContent);
  ASSERT_EQ(calls.size(), 1u);
  // The text goes to the host unchanged and as an ordinary call, not a P2P one.
  EXPECT_FALSE(calls[0].p2p);
  EXPECT_EQ(calls[0].input, Variant("join 100-100-100"));
  EXPECT_EQ(*Prop(page::kPropClipboardAnswer), converted);
  EXPECT_EQ(host_.analytics().Count("e#join_meeting#copy_meetingcode#click"), 1u);

  // A refused conversion publishes nothing new.
  pre_meeting.SetAnswerValue(PreMeetingCmd::kHandleClipboardContent,
                             Map({{"meeting_code", "other"}}), false);
  // The scripted refusal still carries a payload, so the page has to go by the call's success flag
  // to keep the earlier answer.
  Handle(page::kActionClipBoardContent, Variant("nothing here"));
  EXPECT_EQ(*Prop(page::kPropClipboardAnswer), converted);
}

// The number 100100100 would make a plausible code, yet the page accepts nothing but text. A
// refusal ends before the host call and the click report, and the answer property is never
// published.
TEST_F(JoinViewModelHistoryTest, ClipboardContentThatIsNoTextIsRefused) {
  struct Case {
    const char* name;
    Variant param;  // null: no parameter
  };
  const Case cases[] = {
      {"number", Variant(100100100)},
      {"map", Map({{"text", "100100100"}})},
      {"none", Variant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.log().Clear();
    // Calls the view model directly because the fixture's Handle cannot pass a null pointer.
    vm_->Handle(page::kActionClipBoardContent, c.param.IsNull() ? nullptr : &c.param);
    EXPECT_TRUE(host_.log().Contains(1, "params is error."));
  }
  EXPECT_EQ(Host(fm::kPreMeetingModelId).CallCount(PreMeetingCmd::kHandleClipboardContent), 0u);
  EXPECT_EQ(host_.analytics().Count("e#join_meeting#copy_meetingcode#click"), 0u);
  EXPECT_EQ(Prop(page::kPropClipboardAnswer), nullptr);
}

}  // namespace
}  // namespace join_view_model_test
