/*
 * Runs SelectJoinModeViewModel against a scripted host and checks what leaves it: the published UI
 * data, the popped results, the analytics events, the log lines and the commands sent to host
 * models. A test scripts the host's answers first, then attaches the view, because the texts and
 * the configuration are asked for while attaching. After that it sends actions through Handle or
 * fires meeting session events, and reads back what the host recorded. Time comes from a replaced
 * clock that the fixture controls, so elapsed times in reports are exact.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/multi_join_config_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "support/scripted_host.h"
#include "util/time.h"
#include "viewmodel/select_join_mode_view_model.h"
#include "viewmodel/select_join_mode_view_model_ids.h"

namespace {

namespace fm = framework::module;
namespace mode = join_meeting::select_join_mode;
using base::variant::Variant;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

// These ids are turned into text by the same AssetText function on the expected side of each
// check, so the tests pin which asset is used and not its wording.
constexpr uint32_t kAssetTitle = 0xD8CA898F;
constexpr uint32_t kAssetCancel = 0x4209AEC6;
constexpr uint32_t kAssetEnabledTitle = 0x1E80C789;
constexpr uint32_t kAssetOptionDesc = 0x79F8247C;
constexpr uint32_t kAssetDisabledTitle = 0x6411047C;
constexpr uint32_t kAssetMoveTitle = 0x34FC6842;
constexpr uint32_t kAssetMoveDesc = 0xA7C8256D;
constexpr uint32_t kAssetFreeTrialTag = 0x5B3FB18D;

// Events are looked up by exact name, so each constant has to match the reported string in full,
// including the last part that tells an exposure from a click.
constexpr const char kExposure[] = "e#multiclient_join_choose_page#all#exposure";
constexpr const char kBesideClick[] = "e#multiclient_join_choose_page#multiclient_join#click";
constexpr const char kMoveClick[] = "e#multiclient_join_choose_page#change_client_join#click";
constexpr const char kCloseClick[] = "e#multiclient_join_choose_page#close#click";

std::string Asset(uint32_t id) { return RecordingPresenter::AssetText(id); }

Variant Map(std::initializer_list<std::pair<const std::string, Variant>> items) {
  Variant map = Variant::MakeMap();
  for (const auto& [key, value] : items) map.Set(key, value);
  return map;
}

// Leaves join_meeting_type out of the map when no type is given, instead of storing a null.
// Result(true, false) therefore has two keys, while Result(false, true, 1) has three.
Variant Result(bool pop_inmeeting, bool continue_join, std::optional<int32_t> type = {}) {
  Variant result = Map({{"pop_inmeeting", pop_inmeeting}, {"continue_join", continue_join}});
  if (type) result.Set("join_meeting_type", *type);
  return result;
}

class SelectJoinModeViewModelTest : public ::testing::Test {
 protected:
  // A fresh host per run, so that rows of a table start from nothing recorded.
  void SetUp() override {
    // The host has to exist before the view model is built and must outlive it, which is why
    // TearDown resets vm_ first and host_ last.
    host_ = std::make_unique<ScriptedHost>();
    // The lambda reads now_ms_ at every call, so a test moves time just by assigning the field. It
    // captures this, so the earlier clock has to be put back before the fixture goes away.
    previous_clock_ = util::time::SetClockForTesting([this] { return now_ms_; });
    vm_ = std::make_shared<join_meeting::SelectJoinModeViewModel>();
  }
  // Tests with several runs also call this by hand. SetUp has to follow each such call, because
  // googletest runs TearDown once more at the end and vm_ is dereferenced here without a null
  // check.
  void TearDown() override {
    if (vm_->IsViewAttached()) vm_->DetachView();
    vm_.reset();
    util::time::SetClockForTesting(std::move(previous_clock_));
    host_.reset();
  }

  fm::HostModelScript& Config() { return host_->model(fm::multi_join_config::kModelId); }
  fm::HostModelScript& PreMeeting() { return host_->model(fm::pre_meeting::kModelId); }
  fm::HostModelScript& Session() { return host_->model(fm::meeting_session::kModelId); }

  void Open(const Variant& params) { vm_->AttachView(&params); }
  // Falls back to the null variant while the property has no value, so a page that published
  // nothing shows up as failed comparisons and not as a null dereference.
  const Variant& Ui() const {
    const Variant* ui = vm_->GetPropValue(mode::kPropUiData);
    return ui ? *ui : Variant::Null();
  }
  // Entry 0 is joining beside the other device and entry 1 is moving the meeting over. The
  // position is also the number a selection sends back.
  const Variant& Item(size_t index) const { return Ui().Get(mode::kUiActions).At(index); }
  // Checks the context and stack of every recorded pop while collecting the values, so callers
  // compare results alone. The checks are EXPECT and not ASSERT because googletest's fatal
  // assertions need a function that returns void.
  std::vector<Variant> Pops() {
    std::vector<Variant> results;
    for (const auto& pop : host_->navigator().CallsOf("Pop")) {
      EXPECT_EQ(pop.context, vm_->context());
      EXPECT_EQ(pop.stack, 1);
      results.push_back(pop.value);
    }
    return results;
  }
  // Gives the first event of that name, or null when there is none. The pointer leads into the
  // host's own record, so use it before that record is cleared or the host is replaced.
  const base::analytics::AnalyticsEvent* Report(const std::string& name) {
    for (const auto& event : host_->analytics().events()) {
      if (event.name == name) return &event;
    }
    return nullptr;
  }

  std::unique_ptr<ScriptedHost> host_;
  // SetUp does not reset this value, so a test that checks elapsed time sets it before opening the
  // page.
  uint64_t now_ms_ = 1000;
  util::time::Clock previous_clock_;
  std::shared_ptr<join_meeting::SelectJoinModeViewModel> vm_;
};

// One row of the configuration table: the inputs come first, followed by what the first list entry
// and the exposure report must show.
struct ConfigCase {
  const char* name;
  // A null variant stands for attaching with a null pointer, which differs from attaching with an
  // empty map.
  Variant params;
  std::optional<Variant> answer;  // none: the configuration call fails
  bool queried;
  bool disabled;
  std::string title;
  std::string desc;
  std::string tag;
  // The report carries the flag as text, so the expected value is "0" or "1" and not a bool.
  const char* is_freetrial;
};

// The host's answer outranks the attach parameters. With enable_select_multi false and an answer
// of enable_multi_join true, the option ends up enabled; free_trial_enable alone enables it too
// and adds the tag. The parameters decide when the meeting id is 0, since nothing is asked then,
// or when the query fails. A disable_reason is shown when the parameters themselves disabled the
// option; if they enabled it and the answer disabled it, the standard description appears.
TEST_F(SelectJoinModeViewModelTest, TheMeetingsConfigurationDecidesWhetherJoiningBesideIsOffered) {
  const ConfigCase cases[] = {
      {"ConfigEnablesWhatTheParamsDisabled",
       Map({{"meeting_id", uint64_t{42}}, {"enable_select_multi", false},
            {"disable_reason", "presenting elsewhere"}}),
       Map({{"enable_multi_join", true}}), true, false, Asset(kAssetEnabledTitle),
       Asset(kAssetOptionDesc), "", "0"},
      {"ConfigDisablesWhatTheParamsEnabled",
       Map({{"meeting_id", uint64_t{42}}, {"enable_select_multi", true},
            {"disable_reason", "not read while enabled"}}),
       Map({{"enable_multi_join", false}, {"free_trial_enable", false}}), true, true,
       Asset(kAssetDisabledTitle), Asset(kAssetOptionDesc), "", "0"},
      {"FreeTrialEnablesWithItsTag", Map({{"meeting_id", uint64_t{42}}}),
       Map({{"free_trial_enable", true}}), true, false, Asset(kAssetEnabledTitle),
       Asset(kAssetOptionDesc), Asset(kAssetFreeTrialTag), "1"},
      {"NoMeetingIdNoQuery",
       Map({{"meeting_id", uint64_t{0}}, {"enable_select_multi", false},
            {"disable_reason", "presenting elsewhere"}}),
       Map({{"enable_multi_join", true}}), false, true, Asset(kAssetDisabledTitle),
       "presenting elsewhere", "", "0"},
      {"FailedQueryKeepsTheParams",
       Map({{"meeting_id", uint64_t{42}}, {"enable_select_multi", true}}), std::nullopt, true, false,
       Asset(kAssetEnabledTitle), Asset(kAssetOptionDesc), "", "0"},
      {"NoParams", Variant(), Map({{"enable_multi_join", true}}), false, true,
       Asset(kAssetDisabledTitle), Asset(kAssetOptionDesc), "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // googletest has already run SetUp once for this test, so each row first takes that fixture
    // down and then builds its own.
    TearDown();
    SetUp();
    // Counting starts after construction and before attaching, so the query and the exposure
    // checked below both come from the attach.
    host_->analytics().Clear();
    Config().ClearCalls();
    if (c.answer) {
      Config().SetAnswerValue(fm::multi_join_config::Cmd::kQueryMultiJoinConfig, *c.answer);
    } else {
      // The final false makes the command itself fail, which is a different case from a successful
      // call that returns a null value.
      Config().SetAnswerValue(fm::multi_join_config::Cmd::kQueryMultiJoinConfig, Variant(), false);
    }
    // Open passes the address of its argument, so it cannot express missing parameters; the null
    // pointer has to be handed over directly.
    if (c.params.IsNull()) {
      vm_->AttachView(nullptr);
    } else {
      Open(c.params);
    }

    auto queries = Config().CallsOf(fm::multi_join_config::Cmd::kQueryMultiJoinConfig);
    // This has to be an ASSERT: with an empty list, reading queries[0] below would go out of
    // bounds.
    ASSERT_EQ(queries.size(), c.queried ? 1u : 0u);
    if (c.queried) {
      EXPECT_EQ(queries[0].input, Map({{"meeting_id", uint64_t{42}}}));
    }
    const Variant& beside = Item(0);
    // The default of -1 matters because 0 is a real type; a missing key would otherwise pass as
    // the first option.
    EXPECT_EQ(beside.GetInt32(mode::kItemType, -1), 0);
    EXPECT_EQ(beside.GetBool(mode::kItemDisable), c.disabled);
    EXPECT_EQ(beside.GetString(mode::kItemTitle), c.title);
    EXPECT_EQ(beside.GetString(mode::kItemDesc), c.desc);
    EXPECT_EQ(beside.GetString(mode::kItemTitleTag), c.tag);
    EXPECT_EQ(beside.GetString(mode::kItemTagIconScenePath), "");
    const Variant& move = Item(1);
    EXPECT_EQ(move.GetInt32(mode::kItemType, -1), 1);
    // The move option has no disabled state, so the key must be absent and not merely false.
    EXPECT_FALSE(move.HasKey(mode::kItemDisable));
    EXPECT_EQ(move.GetString(mode::kItemTitle), Asset(kAssetMoveTitle));
    EXPECT_EQ(move.GetString(mode::kItemDesc), Asset(kAssetMoveDesc));
    EXPECT_EQ(move.GetString(mode::kItemTitleTag), "");
    EXPECT_EQ(Ui().GetString(mode::kUiTitle), Asset(kAssetTitle));
    EXPECT_EQ(Ui().GetString(mode::kUiCancelTitle), Asset(kAssetCancel));
    EXPECT_EQ(Ui().Get(mode::kUiActions).Size(), 2u);

    ASSERT_EQ(host_->analytics().Count(kExposure), 1u);
    const auto* exposure = Report(kExposure);
    EXPECT_EQ(exposure->properties.at("is_freetrial"), c.is_freetrial);
    // Elapsed time is carried by the click reports. On the exposure the property must be missing,
    // not zero.
    EXPECT_EQ(exposure->properties.count("ex_time"), 0u);
  }
}

// Every text falls back on its own. Here the cancel title is missing, one item is not a map, one
// title is a number and one item has a description but no title; each gap gets its standard asset
// text while "Pick one" and "Leave the phone" are still used. As the option is disabled, its texts
// are taken from disable_multi_item.
TEST_F(SelectJoinModeViewModelTest, APartialTextsAnswerReplacesOnlyItsOwnTexts) {
  PreMeeting().SetAnswerValue(
      fm::pre_meeting::Cmd::kQuerySelectJoinModeTexts,
      Map({{"title", "Pick one"},
           {"enable_multi_item", "not a map"},
           {"disable_multi_item", Map({{"title", 7}})},
           {"switch_item", Map({{"desc", "Leave the phone"}})}}));
  Open(Map({{"enable_select_multi", false}}));
  EXPECT_EQ(Ui().GetString(mode::kUiTitle), "Pick one");
  EXPECT_EQ(Ui().GetString(mode::kUiCancelTitle), Asset(kAssetCancel));
  EXPECT_EQ(Item(0).GetString(mode::kItemTitle), Asset(kAssetDisabledTitle));
  EXPECT_EQ(Item(0).GetString(mode::kItemDesc), Asset(kAssetOptionDesc));
  EXPECT_EQ(Item(1).GetString(mode::kItemTitle), Asset(kAssetMoveTitle));
  EXPECT_EQ(Item(1).GetString(mode::kItemDesc), "Leave the phone");

  // A full answer for the enabled option, and no texts at all in a non-map answer.
  TearDown();
  SetUp();
  PreMeeting().SetAnswerValue(
      fm::pre_meeting::Cmd::kQuerySelectJoinModeTexts,
      Map({{"enable_multi_item", Map({{"title", "Both"}, {"desc", "Keep both"}})}}));
  Open(Map({{"enable_select_multi", true}}));
  EXPECT_EQ(Ui().GetString(mode::kUiTitle), Asset(kAssetTitle));
  EXPECT_EQ(Item(0).GetString(mode::kItemTitle), "Both");
  EXPECT_EQ(Item(0).GetString(mode::kItemDesc), "Keep both");

  TearDown();
  SetUp();
  // A string in place of the map counts as no texts at all, and the page still opens with its
  // standard title.
  PreMeeting().SetAnswerValue(fm::pre_meeting::Cmd::kQuerySelectJoinModeTexts, Variant("texts"));
  Open(Map({{"enable_select_multi", true}}));
  EXPECT_EQ(Ui().GetString(mode::kUiTitle), Asset(kAssetTitle));
}

// One row of the selection table. The payload is what the view sends as the chosen index, and a
// null variant is passed on as a null pointer.
struct SelectCase {
  const char* name;
  Variant payload;
  bool enabled;
  std::optional<Variant> pop;  // none: the page stays
  const char* report;          // null: no click report
  const char* log;             // a line that explains a refusal, or null
  int log_level;
};

// The index sent and the type popped are different numbers: index 0 pops join_meeting_type 2 and
// index 1 pops type 1. A disabled option leaves the page open. An unusable payload pops the same
// value as a close, but without a click report and without the page-left command.
TEST_F(SelectJoinModeViewModelTest, ASelectionPopsItsChoiceOrEndsThePageLikeAClose) {
  // HugeUnsigned is 4294967296, whose low 32 bits are all zero. Narrowed to 32 bits before the
  // range check it would become 0 and select the first option, so the row demands a refusal; its
  // expected log text stops before the number.
  const SelectCase cases[] = {
      {"Move", Variant(int32_t{1}), false, Result(false, true, 1), kMoveClick, nullptr, 0},
      {"BesideEnabled", Variant(int32_t{0}), true, Result(false, true, 2), kBesideClick, nullptr,
       0},
      {"BesideDisabled", Variant(int32_t{0}), false, std::nullopt, nullptr,
       "cannot select multi join because enable_select_multi_ is false", 1},
      {"PastTheList", Variant(int32_t{2}), true, Result(true, false), nullptr,
       "select index invalid: 2", 3},
      {"Negative", Variant(int32_t{-1}), true, Result(true, false), nullptr,
       "select index invalid: -1", 3},
      {"HugeUnsigned", Variant(uint64_t{1} << 32), true, Result(true, false), nullptr,
       "select index invalid: ", 3},
      {"AString", Variant("1"), true, Result(true, false), nullptr, "params invalid !", 1},
      {"NoPayload", Variant(), true, Result(true, false), nullptr, "params invalid !", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    now_ms_ = 5000;
    Open(Map({{"enable_select_multi", c.enabled}}));
    // Drops the exposure recorded by the attach, so that whatever is left was caused by the
    // selection.
    host_->analytics().Clear();
    now_ms_ = 5450;
    vm_->Handle(mode::kActionSelect, c.payload.IsNull() ? nullptr : &c.payload);

    std::vector<Variant> pops = Pops();
    if (c.pop) {
      ASSERT_EQ(pops.size(), 1u);
      EXPECT_EQ(pops[0], *c.pop);
    } else {
      EXPECT_TRUE(pops.empty());
    }
    if (c.report) {
      ASSERT_EQ(host_->analytics().events().size(), 1u);
      const auto& event = host_->analytics().events()[0];
      EXPECT_EQ(event.name, c.report);
      EXPECT_EQ(event.properties.at("is_freetrial"), "0");
      // The page opened at 5000 and the choice came at 5450, which gives 450 milliseconds.
      EXPECT_EQ(event.properties.at("ex_time"), "450");
    } else {
      EXPECT_TRUE(host_->analytics().events().empty());
    }
    if (c.log) {
      EXPECT_TRUE(host_->log().Contains(c.log_level, c.log));
    }
    // Only a close tells the host that the page went away unanswered.
    EXPECT_EQ(PreMeeting().CallCount(fm::pre_meeting::Cmd::kPreMeetingPageLeft), 0u);
  }
}

// Final totals cannot show the order of the steps, so the scripted answer samples the pop and
// report counts at the moment the host is told. Both must already be 1 by then.
TEST_F(SelectJoinModeViewModelTest, CloseReportsThenPopsThenTellsTheHost) {
  now_ms_ = 2000;
  Open(Map({{"enable_select_multi", true}}));
  host_->analytics().Clear();
  // 99 is a count this test cannot reach, so a callback that did not run is told apart from one
  // that ran too early and saw 0.
  size_t pops_when_told = 99;
  size_t reports_when_told = 99;
  PreMeeting().SetAnswer(fm::pre_meeting::Cmd::kPreMeetingPageLeft,
                         [&](const Variant&, Variant*) {
                           pops_when_told = host_->navigator().CallsOf("Pop").size();
                           reports_when_told = host_->analytics().Count(kCloseClick);
                           return true;
                         });
  now_ms_ = 2300;
  // A report id the view adds goes first.
  Variant with_report = Map({{"statistics_report_id", "e#from_the_view"}});
  vm_->Handle(mode::kActionClose, &with_report);

  EXPECT_EQ(Pops(), std::vector<Variant>{Result(true, false)});
  EXPECT_EQ(PreMeeting().CallCount(fm::pre_meeting::Cmd::kPreMeetingPageLeft), 1u);
  EXPECT_EQ(pops_when_told, 1u);
  EXPECT_EQ(reports_when_told, 1u);
  EXPECT_EQ(host_->analytics().Names(), (std::vector<std::string>{"e#from_the_view", kCloseClick}));
  const auto* close = Report(kCloseClick);
  // Opened at 2000 and closed at 2300, hence 300. Unlike the selection reports, this one carries
  // no is_freetrial.
  EXPECT_EQ(close->properties.at("ex_time"), "300");
  EXPECT_EQ(close->properties.count("is_freetrial"), 0u);
}

TEST_F(SelectJoinModeViewModelTest, HostEventsEndAnOpenPageButNeverPopTwice) {
  // Before any choice, either event ends the page without going on.
  for (int32_t event : {fm::meeting_session::Event::kPreJoinMeeting,
                        fm::meeting_session::Event::kJoinMeetingComplete}) {
    SCOPED_TRACE(event);
    TearDown();
    SetUp();
    Open(Map({{"enable_select_multi", true}}));
    Session().Fire(event);
    // The second firing meets a page that has already popped, and the single result below shows
    // that it is ignored.
    Session().Fire(event);
    // Both flags are false here, whereas a close by the user pops with pop_inmeeting true.
    EXPECT_EQ(Pops(), std::vector<Variant>{Result(false, false)});
  }

  // After a choice the join road sends the join while this page is still being torn
  // down: neither the pre-join nor the join-complete event may pop the page below.
  TearDown();
  SetUp();
  Open(Map({{"enable_select_multi", true}}));
  Variant move(int32_t{1});
  vm_->Handle(mode::kActionSelect, &move);
  Session().Fire(fm::meeting_session::Event::kPreJoinMeeting);
  Session().Fire(fm::meeting_session::Event::kJoinMeetingComplete, Map({{"result", 0}}));
  // A close that arrives after the choice is swallowed in the same way as the host events, so the
  // choice remains the one result.
  vm_->Handle(mode::kActionClose, nullptr);
  EXPECT_EQ(Pops(), std::vector<Variant>{Result(false, true, 1)});
  EXPECT_TRUE(host_->log().Contains(6, "already popped"));
}

TEST_F(SelectJoinModeViewModelTest, ADetachedPageHearsNoMoreHostEvents) {
  Open(Map({{"enable_select_multi", true}}));
  // The count is not per event kind: it is 1 although the page reacts to both the pre-join and the
  // join-complete event.
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 1u);
  vm_->DetachView();
  EXPECT_EQ(vm_->RecordedSubscriptionCount(), 0u);
  Session().Fire(fm::meeting_session::Event::kJoinMeetingComplete);
  Session().Fire(fm::meeting_session::Event::kPreJoinMeeting);
  EXPECT_TRUE(Pops().empty());
  EXPECT_TRUE(host_->log().Contains(6, "select join mode: view detached"));

  // Attached again, it hears them once, not twice.
  Open(Map({{"enable_select_multi", true}}));
  // Runs the attach hook again with no detach in between, the case in which a subscription could
  // be made twice.
  vm_->OnViewAttached(nullptr);
  Session().Fire(fm::meeting_session::Event::kJoinMeetingComplete);
  EXPECT_EQ(Pops().size(), 1u);
}

}  // namespace
