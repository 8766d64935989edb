/*
 * Drives the account selection page through a tree of nodes, with no real window in the fixture
 * tests. A test writes an identity record into the scripted view model's properties, and then
 * reads kinds, tags, texts and attributes from the nodes that result. The tree is built once per
 * root, so a later property write updates the nodes in place, while calling SetUp again starts
 * from a new root and model. Clicks travel the other way and end up as recorded actions. The
 * closing test instead opens the page by its URI through the scripted host and follows a click up
 * to the navigator push.
 */
#include "ui/declarative/select_account_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "framework/module/navigator.h"
#include "module/join_meeting/join_meeting_test_util.h"
#include "runtime/zy_join_meeting_module_runtime.h"
#include "support/scripted_host.h"
#include "viewmodel/select_account_join_view_model_ids.h"
#include "zyui/ext/zy_host_window.h"

namespace {

namespace fm = framework::module;
namespace page = join_meeting::select_account_page;
using base::variant::Variant;
using zyui::Node;

// Stands in for the page's view model: properties set by the test, actions recorded.
class ScriptedViewModel : public framework::StatefulViewModel {
 public:
  // A click without a parameter is stored with an empty Variant, so the entries of |actions| can
  // be read without a null check.
  void HandleAction(int32_t action, const Variant* param) override {
    actions.push_back({action, param ? *param : Variant()});
  }
  std::vector<std::pair<int32_t, Variant>> actions;
};

// Wraps the records in a map under "corp_detail", the field that Build() binds the list to; a bare
// array would not be found there.
Variant List(std::vector<Variant> items) {
  Variant array = Variant::MakeArray();
  for (auto& item : items) array.Append(std::move(item));
  return Variant{{"corp_detail", array}};
}

class SelectAccountPageTest : public ::testing::Test {
 protected:
  // Tests also call this in mid-body to drop the old tree and model. Replacing |root_| first
  // destroys the old nodes while |vm_| still holds the old model. Node pointers taken before the
  // call dangle afterwards.
  void SetUp() override {
    auto* resources = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance();
    resources->CreateResources();
    root_ = std::make_unique<Node>("Root");
    root_->set_resources(resources);
    vm_ = std::make_shared<ScriptedViewModel>();
    // While loading is true the page has no list, so the row tests need it false before they
    // build.
    vm_->SetPropValue(page::kPropIsLoading, false);
  }

  void Build() {
    root_->Build([this] {
      // The row builder below takes |vm| by value because it outlives this lambda: rows are built
      // again when the list returns after loading.
      zyui::ZYViewModel vm(vm_);
      join_meeting::ZYLoginAccountUIParams params{0u, 0u, 8.0, 58.0, 8.0, 8.0, true};
      join_meeting::ZYSwitchAccountWithParam(
          vm, vm.PropField<Variant>(page::kPropIdentityList, "corp_detail"),
          [vm] { join_meeting::SelectJoinArrowSwitchAccountRowView(vm); }, params,
          vm.Prop<bool>(page::kPropIsLoading));
    });
  }
  // The page with one row of |item|.
  Node* Row(const Variant& item) {
    // The record is published before the first build, so that build already sees it. Later calls
    // in the same test skip Build() and exercise the update of existing nodes. Any number of rows
    // other than one gives null, which is why callers assert the result before using it.
    vm_->SetPropValue(page::kPropIdentityList, List({item}));
    if (root_->children().empty()) Build();
    auto rows = root_->FindAllByKind("LazyRow");
    return rows.size() == 1 ? rows[0] : nullptr;
  }
  // Compares whole strings, so a node whose text merely contains |text| does not count.
  static bool HasText(Node* node, const std::string& text) {
    for (const auto& t : node->Texts()) {
      if (t == text) return true;
    }
    return false;
  }
  // Looks at the descendants of |node| by resource id; which image comes first does not matter.
  static bool HasImage(Node* node, uint32_t id) {
    for (Node* image : node->FindAllByKind("Image")) {
      if (image->Get("resource_id").ToUint32() == id) return true;
    }
    return false;
  }
  // An id the runtime has no string for gives an empty text instead of a null dereference.
  std::string Res(uint32_t id) {
    const std::string* text = join_meeting::ZYJoinMeetingZYModuleRuntime::GetInstance()->FindString(id);
    return text ? *text : "";
  }

  // Declared first, so the host exists before the tree and the model and is destroyed after them.
  // A repeated SetUp() leaves it in place.
  testing_support::ScriptedHost host_;
  std::unique_ptr<Node> root_;
  std::shared_ptr<ScriptedViewModel> vm_;
};

// Goes from loading to loaded and back on one tree. The "If" node must stay the same object
// throughout, which shows that its content is swapped and the page around it is not rebuilt.
TEST_F(SelectAccountPageTest, LoadingSwapsThePanelContentOnly) {
  vm_->SetPropValue(page::kPropIsLoading, true);
  vm_->SetPropValue(page::kPropIdentityList, List({Variant{{"corp_id", "c"}}}));
  Build();
  Node* if_node = root_->FindAllByKind("If").front();
  EXPECT_TRUE(HasText(root_.get(), Res(page::kStringLoading)));
  EXPECT_TRUE(HasImage(root_.get(), page::kImageLoadingIndicator));
  EXPECT_EQ(root_->FindAllByKind("Image").front()->Get("transition").ToString(),
            page::kTransitionLoadingIndicator);
  EXPECT_TRUE(root_->FindAllByKind("LazyColumn").empty());

  vm_->SetPropValue(page::kPropIsLoading, false);
  EXPECT_EQ(root_->FindAllByKind("If").front(), if_node);
  EXPECT_FALSE(HasText(root_.get(), Res(page::kStringLoading)));
  EXPECT_TRUE(HasText(root_.get(), Res(page::kStringHeader)));
  ASSERT_EQ(root_->FindAllByKind("LazyColumn").size(), 1u);
  EXPECT_EQ(root_->FindAllByKind("LazyRow").size(), 1u);
  Node* panel = root_->FindAllByKind("Column").front();
  EXPECT_EQ(panel->Get("width").ToDouble(), 375);
  EXPECT_EQ(panel->Get("height").ToDouble(), 504);
  // Guards the index used below.
  ASSERT_GE(panel->children().size(), 3u);
  EXPECT_EQ(panel->children()[1]->kind(), "Spacer");
  EXPECT_EQ(panel->children()[1]->Get("height").ToDouble(), 8);

  vm_->SetPropValue(page::kPropIsLoading, true);
  EXPECT_EQ(root_->FindAllByKind("If").front(), if_node);
  EXPECT_TRUE(root_->FindAllByKind("LazyColumn").empty());
}

// Status type 0 marks the identity in use and gives the current-account button and label; type 1
// gives the other button and no label. The second record goes into the tree built for the first.
TEST_F(SelectAccountPageTest, SignedInAndOtherIdentities) {
  Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"account_status_type", 0}});
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->FindByTag(page::kTagCurrentJoinAccount), nullptr);
  EXPECT_EQ(row->FindByTag(page::kTagOtherJoinAccount), nullptr);
  EXPECT_TRUE(HasText(row, Res(page::kStringCurrentAccountLabel)));
  EXPECT_EQ(row->FindByTag(page::kTagCurrentJoinAccount)->Text(), Res(page::kStringCurrentAccountButton));

  // The same identity, now another one: the kept row follows its record.
  row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"account_status_type", 1}});
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->FindByTag(page::kTagCurrentJoinAccount), nullptr);
  EXPECT_NE(row->FindByTag(page::kTagOtherJoinAccount), nullptr);
  EXPECT_FALSE(HasText(row, Res(page::kStringCurrentAccountLabel)));
  // Each row takes 66: 58 of content, 8 below.
  Node* column = row->children().front().get();
  EXPECT_EQ(column->Get("height").ToDouble(), 66);
}

// The description is shown for status types 1, 2 and 3 when it is not empty. Type 4 with "Expired"
// and type 0 with "Y" stay hidden despite having a text, and type 2 with an empty text has nothing
// to show.
TEST_F(SelectAccountPageTest, StatusTextRule) {
  struct Case {
    int32_t status_type;
    const char* desc;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{2, "Expired", true}, {1, "Off", true}, {3, "X", true},
                                         {4, "Expired", false}, {2, "", false}, {0, "Y", false}}) {
    // A fresh tree per case keeps a label from an earlier case out of this result.
    SetUp();
    Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"},
                            {"account_status_type", c.status_type}, {"account_status_desc", c.desc}});
    ASSERT_NE(row, nullptr);
    Node* label = row->FindByTag(page::kTagExpiredIdentityLabel);
    EXPECT_EQ(label != nullptr, c.shown) << c.status_type << " " << c.desc;
    if (label) {
      EXPECT_EQ(label->Text(), c.desc);
    }
  }
}

// A pay tag of 18 suppresses the line whatever the name and description hold. With 3, either text
// is enough for the line, and the dot appears only together with a description.
TEST_F(SelectAccountPageTest, TagLine) {
  struct Case {
    int32_t pay_tag;
    const char* name;
    const char* desc;
    bool line;
    bool dot;
  };
  for (const Case& c : std::vector<Case>{{18, "Paid", "", false, false},
                                         {18, "Paid", "Desc", false, false},
                                         {3, "Paid", "", true, false},
                                         {3, "", "Desc", true, true},
                                         {3, "", "", false, false}}) {
    SetUp();
    Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"pay_tag", c.pay_tag},
                            {"pay_tag_name", c.name}, {"account_type_tag_desc", c.desc}});
    ASSERT_NE(row, nullptr);
    // The name line is one text; the tag line adds one or two.
    size_t texts = row->FindAllByKind("Text").size();
    // For {3, "Paid", ""} this is 1 + 1 + 0 = 2 texts; for {3, "", "Desc"} it is 1 + 1 + 1 = 3,
    // the empty name notwithstanding.
    size_t expected = 1 + (c.line ? 1 : 0) + (c.dot ? 1 : 0);
    EXPECT_EQ(texts, expected) << c.pay_tag << " " << c.name << " " << c.desc;
    EXPECT_EQ(HasImage(row, page::kImageTagDot), c.dot);
    if (c.dot) {
      EXPECT_TRUE(HasText(row, c.desc));
    }
  }
}

// The row takes its opacity from "account_status_alpha", and a record without that key is fully
// opaque.
TEST_F(SelectAccountPageTest, RowOpacity) {
  Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"account_status_alpha", 0.5}});
  ASSERT_NE(row, nullptr);
  Node* box = row->FindAllByKind("Box").front();
  EXPECT_EQ(box->Get("width").ToDouble(), 328);
  EXPECT_DOUBLE_EQ(box->Get("opacity").ToDouble(), 0.5);
  SetUp();
  // The pointer must be fetched again, since SetUp() destroyed the tree the old row belonged to.
  row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}});
  EXPECT_DOUBLE_EQ(row->FindAllByKind("Box").front()->Get("opacity").ToDouble(), 1.0);
}

// User type "1" shows the person's avatar if registered and a fixed image if not; type "2" shows
// the company icon from its URL. All three records carry "corp_icon", so its presence alone does
// not decide the picture.
TEST_F(SelectAccountPageTest, Avatars) {
  Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"user_type", "1"},
                          {"is_register", true}, {"user_info", Variant{{"avatar", "me.png"}}},
                          {"corp_icon", "corp.png"}});
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->FindAllByKind("Avatar").size(), 1u);
  Node* avatar = row->FindAllByKind("Avatar").front();
  EXPECT_EQ(avatar->Get("source_kind").ToInt32(), 4);
  // The avatar node receives a record as its source, not a plain path, so the file name is read
  // from inside it.
  EXPECT_EQ(avatar->Get("source").GetString("avatar"), "me.png");
  EXPECT_EQ(avatar->Get("border_width").ToDouble(), 1);
  EXPECT_FALSE(HasImage(row, page::kImageUnregisteredAvatar));
  EXPECT_TRUE(HasImage(row, page::kImageAvatarFrame));

  SetUp();
  row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"user_type", "1"},
                    {"is_register", false}, {"corp_icon", "corp.png"}});
  EXPECT_TRUE(row->FindAllByKind("Avatar").empty());
  EXPECT_TRUE(HasImage(row, page::kImageUnregisteredAvatar));

  SetUp();
  row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"user_type", "2"},
                    {"corp_icon", "corp.png"}});
  EXPECT_TRUE(row->FindAllByKind("Avatar").empty());
  ASSERT_EQ(row->FindAllByKind("NetworkImage").size(), 1u);
  EXPECT_EQ(row->FindAllByKind("NetworkImage").front()->Get("url").ToString(), "corp.png");
}

// Either of two causes shows the base image: an effect key in the record, or a report from the
// icon node itself.
TEST_F(SelectAccountPageTest, TagIconBaseShowsForAnEffectKeyOrAReport) {
  Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"corp_icon_effect_key", "k"}});
  EXPECT_TRUE(HasImage(row, page::kImageCorpTagBase));
  SetUp();
  row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}, {"pay_tag_resource_id", "r"}});
  // Without an effect key the base stays hidden until the icon has reported.
  EXPECT_FALSE(HasImage(row, page::kImageCorpTagBase));
  Node* icon = row->FindAllByKind("CustomTagIcon").front();
  EXPECT_EQ(icon->Get("resource_id").ToString(), "r");
  // The report changes the row without a new record, and a later false takes the base away again.
  icon->Report(true);
  EXPECT_TRUE(HasImage(row, page::kImageCorpTagBase));
  icon->Report(false);
  EXPECT_FALSE(HasImage(row, page::kImageCorpTagBase));
}

// The record holds both "bind_phone_type" and "pay_tag", so the one missing from the sent map was
// left out because of the identity type: type 1 sends the former, type 2 the latter.
TEST_F(SelectAccountPageTest, ClickMapFollowsTheIdentityType) {
  // Only four of these eleven keys are in the record below; the other seven must be sent even
  // though the record lacks them.
  const std::vector<std::string> common = {"identity_type", "account_status_type", "account_status",
                                           "nature_need_verify", "corp_id", "app_uid",
                                           "account_corp_id", "invite_code", "inviter_name",
                                           "corp_name", "user_type"};
  struct Case {
    uint64_t identity_type;
    int32_t status_type;
    const char* tag;
    const char* only;
    const char* never;
  };
  for (const Case& c : std::vector<Case>{{1, 0, page::kTagCurrentJoinAccount, "bind_phone_type", "pay_tag"},
                                         {2, 1, page::kTagOtherJoinAccount, "pay_tag", "bind_phone_type"}}) {
    SetUp();
    Node* row = Row(Variant{{"corp_id", "c"}, {"account_corp_id", "a"},
                            {"identity_type", c.identity_type}, {"account_status_type", c.status_type},
                            {"bind_phone_type", "mobile"}, {"pay_tag", 5}, {"corp_title", "T"}});
    ASSERT_NE(row, nullptr);
    // Beside the buttons a click sends nothing.
    row->FindByTag(page::kTagIdentityClickAction)->Click();
    EXPECT_TRUE(vm_->actions.empty());
    ASSERT_TRUE(row->FindByTag(c.tag)->Click());
    ASSERT_EQ(vm_->actions.size(), 1u);
    EXPECT_EQ(vm_->actions[0].first, page::kActionClickItem);
    const Variant& sent = vm_->actions[0].second;
    // Eleven common keys and the one chosen by the type make 12, so any further key would fail
    // here.
    EXPECT_EQ(sent.Size(), 12u);
    for (const auto& key : common) EXPECT_TRUE(sent.HasKey(key)) << key;
    EXPECT_TRUE(sent.HasKey(c.only));
    EXPECT_FALSE(sent.HasKey(c.never));
    EXPECT_EQ(sent.Get("identity_type"), Variant(static_cast<int32_t>(c.identity_type)));
    EXPECT_EQ(sent.GetString("account_corp_id"), "a");
    // A record key outside the agreed set is not passed on.
    EXPECT_FALSE(sent.HasKey("corp_title"));
  }
}

// The module's page as the host opens it: pushed with parameters, clicked in its tree.
TEST(SelectAccountPageEndToEndTest, PushedCodeReachesTheInMeetingPush) {
  testing_support::ScriptedHost host;
  join_meeting_test::InstallManifest();
  Activate();
  join_meeting_test::Runtime()->Activate();
  // Status type 0 gives the row the current-account button that is clicked below.
  Variant signed_in{{"corp_id", "personal"}, {"account_corp_id", "acc"}, {"account_status_type", 0},
                    {"identity_type", 1}};
  // The answer is scripted before the page opens, because nothing later in the test supplies the
  // list.
  host.model(fm::identity::kModelId)
      .SetAnswerValue(fm::identity::Cmd::kQueryIdentityList, List({signed_in}));

  const std::string uri = join_meeting::kSelectJoinAccountPageUri;
  ASSERT_TRUE(zyui::ext::OpenEntryPage(
      uri, Variant{{"meeting_code", "987654321"}, {"meeting_id", "m-9"}, {"pstn_join_type", 1}}));
  auto* opened = zyui::ext::FindEntryPage(uri);
  ASSERT_NE(opened, nullptr);
  // Opening the page requests the identities by itself, and does so once.
  EXPECT_EQ(host.model(fm::identity::kModelId).CallCount(fm::identity::Cmd::kRequestIdentityList), 1u);
  auto windows = opened->root()->FindAllByKind("Window");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->Get("flags").ToInt32(), 257);

  Node* button = opened->root()->FindByTag(page::kTagCurrentJoinAccount);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->Click());
  auto pushes = host.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].uri, "orvane://page/inmeeting");
  EXPECT_EQ(pushes[0].value.GetString("meeting_code"), "987654321");
  // The opening parameters have no "join_from", so this value is added between the click and the
  // push, whereas the meeting code is carried through.
  EXPECT_EQ(pushes[0].value.GetInt32("join_from"), 1023);

  // The count before closing is the baseline, so reports made earlier do not affect the check.
  size_t close_reports = host.analytics().Count(page::kReportClose);
  zyui::ext::CloseEntryPage(uri);
  EXPECT_EQ(zyui::ext::FindEntryPage(uri), nullptr);
  EXPECT_EQ(host.analytics().Count(page::kReportClose), close_reports + 1);
}

}  // namespace
