/*
 * Tests derived values and the node tree that is built from them, without opening a window.
 * Mutable observables act as the sources: setting one pushes the change through mapped and zipped
 * values into the nodes bound to them. The tree tests build content under a Page root, change a
 * source and then compare node pointers, texts and build counts to see what was rebuilt and what
 * survived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/observable.h"
#include "zyui/zy_view.h"

namespace {

using base::variant::Variant;
using zyui::Modifier;
using zyui::Node;
using zyui::ZYValue;

// Counts the runs of each function to prove that one change to a source costs one run per value
// that depends on it, even through the chain source, doubled, both.
TEST(ZYValueTest, MapAndZipRecomputeOncePerChange) {
  auto source = std::make_shared<framework::MutableObservable>(Variant(1));
  auto other = std::make_shared<framework::MutableObservable>(Variant("a"));
  ZYValue<int32_t> number(source);
  ZYValue<std::string> text(other);
  int maps = 0, zips = 0;
  ZYValue<int32_t> doubled = number.Map([&maps](const int32_t& v) {
    ++maps;
    return v * 2;
  });
  ZYValue<std::string> both = zyui::ZYOperators::Zip(
      doubled, text, [&zips](const int32_t& n, const std::string& t) {
        ++zips;
        return t + std::to_string(n);
      });
  EXPECT_EQ(both.Value(), "a2");
  // Setting up the chain and the first read may already have run both functions, so counting
  // starts afresh here.
  maps = zips = 0;

  // 5 is doubled to 10 and joined to "a", which gives "a10" after one run of each function.
  source->Set(5);
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(zips, 1);
  EXPECT_EQ(both.Value(), "a10");
  // The new text touches the zip alone; the doubled 10 is reused, so maps stays at 1 while zips
  // rises to 2.
  other->Set("b");
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(zips, 2);
  EXPECT_EQ(both.Value(), "b10");
  source->Set(5);  // no change, nothing recomputed
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(zips, 2);
}

TEST(ZYValueTest, DerivedValuesGoAwayWithTheirLastHolder) {
  auto source = std::make_shared<framework::MutableObservable>(Variant(1));
  {
    ZYValue<int32_t> mapped = ZYValue<int32_t>(source).Map([](const int32_t& v) { return v; });
    auto zipped = zyui::ZYOperators::Zip(mapped, ZYValue<int32_t>(source),
                                         [](const int32_t& a, const int32_t& b) { return a + b; });
    // The source has two listeners, one through the map and one through the second input of the
    // zip. Both must be gone after the scope, or a dropped value would go on being computed.
    EXPECT_EQ(source->ListenerCount(), 2u);
  }
  EXPECT_EQ(source->ListenerCount(), 0u);
}

// A page root as the host window makes it.
struct Page {
  // The change callback keeps a pointer to this Page, so the object must stay where it was
  // constructed and must not be moved.
  Page() : root(std::make_unique<Node>("Root")) {
    root->set_on_changed([this] { ++changes; });
  }
  void Build(const std::function<void()>& content) { root->Build(content); }
  std::unique_ptr<Node> root;
  int changes = 0;
};

// Settings keep the order of the modifier calls, width before padding. The tag is no setting,
// which is why three calls leave two entries.
TEST(ZYTreeTest, NodesKeepKindSettingsInOrderTagsAndChildren) {
  Page page;
  page.Build([] {
    zyui::ZYColumn(Modifier().Width(10).Padding(1, 2, 3, 4).Tag("panel"), [] {
      zyui::ZYText(std::string("hello"), Modifier().FontSize(12));
      zyui::ZYImage(7);
    });
  });
  Node* panel = page.root->FindByTag("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->kind(), "Column");
  ASSERT_EQ(panel->settings().size(), 2u);
  EXPECT_EQ(panel->settings()[0].name, "width");
  EXPECT_EQ(panel->settings()[1].name, "padding");
  ASSERT_EQ(panel->children().size(), 2u);
  EXPECT_EQ(panel->children()[0]->Text(), "hello");
  // The number handed to ZYImage is stored on the node as "resource_id" and can be read back by
  // that name.
  EXPECT_EQ(panel->children()[1]->Get("resource_id").ToUint32(), 7u);
}

TEST(ZYTreeTest, IfRebuildsOnlyItsSubtree) {
  Page page;
  auto flag = std::make_shared<framework::MutableObservable>(Variant(true));
  int then_builds = 0, else_builds = 0;
  page.Build([&] {
    zyui::ZYWindow(zyui::WindowModifier(), [&] {
      zyui::ZYText(std::string("fixed"));
      zyui::ZYIf(
          ZYValue<bool>(flag),
          [&] {
            ++then_builds;
            zyui::ZYText(std::string("loading"));
          },
          [&] {
            ++else_builds;
            zyui::ZYText(std::string("list"));
          });
    });
  });
  Node* window = page.root->FindAllByKind("Window").front();
  // The raw pointers are taken before the change and compared after it: equal addresses show that
  // the window and the fixed text were not recreated when the branch switched.
  Node* fixed = window->children()[0].get();
  EXPECT_EQ(window->Texts(), (std::vector<std::string>{"fixed", "loading"}));

  flag->Set(false);
  EXPECT_EQ(page.root->FindAllByKind("Window").front(), window);
  EXPECT_EQ(window->children()[0].get(), fixed);
  EXPECT_EQ(window->Texts(), (std::vector<std::string>{"fixed", "list"}));
  flag->Set(true);
  // Setting true twice switches the branch once. The then branch has been built two times in all,
  // at the start and on the return, and the else branch once.
  flag->Set(true);
  EXPECT_EQ(window->Texts(), (std::vector<std::string>{"fixed", "loading"}));
  EXPECT_EQ(then_builds, 2);
  EXPECT_EQ(else_builds, 1);
}

// While the value is false the content does not exist in the tree at all, so a lookup by tag gives
// null; it is built when the value turns true.
TEST(ZYTreeTest, VisibilityHoldsItsContentOnlyWhileTrue) {
  Page page;
  auto shown = std::make_shared<framework::MutableObservable>(Variant(false));
  page.Build([&] {
    zyui::ZYVisibility(ZYValue<bool>(shown), Modifier(),
                       [] { zyui::ZYText(std::string("x"), Modifier().Tag("inner")); });
  });
  EXPECT_EQ(page.root->FindByTag("inner"), nullptr);
  shown->Set(true);
  EXPECT_NE(page.root->FindByTag("inner"), nullptr);
}

// Items {"id", "v", "label"}: "v" alone decides whether a kept item changed.
class ByIdBuilder : public zyui::LazyItemBuilder, public zyui::Algorithms::ZYDiffCallback {
 public:
  // The builder is its own diff callback: ItemId matches items between the old and the new list,
  // and IsSameContent decides whether a matched item needs a refresh.
  ByIdBuilder() { SetDiffCallback(this); }
  std::string ItemId(const Variant& item) override { return item.GetString("id"); }
  // A label that changes while "v" stays equal is ignored, and the row goes on showing the old
  // text.
  bool IsSameContent(const Variant& a, const Variant& b) override {
    return a.GetInt32("v") == b.GetInt32("v");
  }
};

Variant Items(std::initializer_list<Variant> items) {
  Variant array = Variant::MakeArray();
  for (const auto& item : items) array.Append(item);
  return array;
}

Variant It(const char* id, int v, const char* label) {
  return Variant{{"id", id}, {"v", v}, {"label", label}};
}

TEST(ZYTreeTest, LazyColumnKeepsRefreshesInsertsAndRemovesByTheDiff) {
  Page page;
  auto list = std::make_shared<framework::MutableObservable>(
      Items({It("a", 1, "A"), It("b", 1, "B"), It("c", 1, "C")}));
  int builds = 0;
  page.Build([&] {
    zyui::ZYLazyColumn(
        ZYValue<Variant>(list), Modifier(),
        [&builds](int32_t, const zyui::LazyItem& item) {
          ++builds;
          // The row binds to the item's value and does not copy the label, so a refresh can change
          // the text without running the row builder again.
          auto record = item.ItemValue<Variant>();
          zyui::ZYText(record.Map([](const Variant& v) { return v.GetString("label"); }));
        },
        std::make_unique<ByIdBuilder>());
  });
  Node* column = page.root->FindAllByKind("LazyColumn").front();
  ASSERT_EQ(column->children().size(), 3u);
  Node* row_a = column->children()[0].get();
  Node* row_c = column->children()[2].get();
  EXPECT_EQ(builds, 3);

  // a: label alone changed (kept as it was); c: content changed (refreshed); b gone; d new.
  list->Set(Items({It("c", 2, "C2"), It("a", 1, "A2"), It("d", 1, "D")}));
  // Matching goes by id and not by position: c moves from index 2 to 0 and a from 0 to 1, and both
  // keep their nodes.
  ASSERT_EQ(column->children().size(), 3u);
  EXPECT_EQ(column->children()[0].get(), row_c);
  EXPECT_EQ(column->children()[1].get(), row_a);
  EXPECT_EQ(column->Texts(), (std::vector<std::string>{"C2", "A", "D"}));
  // The three first rows plus d make 4 builds. The row c got "C2" through its bound value.
  EXPECT_EQ(builds, 4);
  // Kept counts a and c, so a refreshed item is counted under kept as well as under refreshed.
  EXPECT_EQ(column->Get("kept").ToInt32(), 2);
  EXPECT_EQ(column->Get("refreshed").ToInt32(), 1);
  EXPECT_EQ(column->Get("inserted").ToInt32(), 1);
  EXPECT_EQ(column->Get("removed").ToInt32(), 1);

  list->Set(Variant());  // not an array: an empty list
  EXPECT_TRUE(column->children().empty());
}

TEST(ZYTreeTest, ButtonsAndComponentsCallBack) {
  Page page;
  int clicks = 0;
  bool reported = false;
  page.Build([&] {
    zyui::ZYButton(
        Modifier().Tag("button"), [](const zyui::ButtonState&) { zyui::ZYSpacer(1, 1); },
        [&clicks](zyui::View) { ++clicks; }, nullptr);
    // The handler receives the view that was clicked and adds 10 if its text is "ok". Together
    // with 1 from the plain button this gives 11, so a missed or doubled callback would show in
    // the sum.
    zyui::OVTextButton(std::string("ok"), zyui::uikit::OVButtonModifier().Tag("text_button"),
                       [&clicks](zyui::View view) { clicks += view.node()->Text() == "ok" ? 10 : 0; });
    zyui::component::ZYCustomTagIconView(
        {std::string("key"), "", std::string("res"), "", "", [&reported](bool v) { reported = v; },
         [] { return Modifier().Size(12, 12); }});
  });
  EXPECT_TRUE(page.root->FindByTag("button")->Click());
  EXPECT_TRUE(page.root->FindByTag("text_button")->Click());
  EXPECT_EQ(clicks, 11);
  Node* icon = page.root->FindAllByKind("CustomTagIcon").front();
  EXPECT_EQ(icon->Get("effect_key").ToString(), "key");
  EXPECT_EQ(icon->Get("width").ToDouble(), 12);
  // Report stands in for the native icon's answer and hands its bool to the callback given in the
  // icon's parameters.
  icon->Report(true);
  EXPECT_TRUE(reported);
  // Click returns whether something handled it; the root has no click handler, so it says false.
  EXPECT_FALSE(page.root->Click());
}

TEST(ZYTreeTest, TransitionsRunWhileTheirViewLives) {
  Page page;
  std::shared_ptr<framework::Observable> angle_source;
  page.Build([&] {
    auto transition = zyui::InfiniteTransition::Create("spin");
    auto angle = transition->AnimateDoubleAsObservable(0, 360, 1000, 0,
                                                       zyui::AnimationCurves::Linear, 0);
    angle_source = angle.source();
    // The raw pointer is taken before ownership moves to the image. The object itself stays in
    // place, so the pointer can still be used for running and Seek.
    auto* raw = transition.get();
    zyui::ZYImage(1, Modifier().Rotation(angle)).AnimateWith(std::move(transition));
    EXPECT_TRUE(raw->running());
    // Position 250 in a run of 1000 is a quarter of the way; on a linear curve from 0 to 360 that
    // is a rotation of 90.
    raw->Seek(250);
  });
  Node* image = page.root->FindAllByKind("Image").front();
  EXPECT_EQ(image->Get("transition").ToString(), "spin");
  EXPECT_DOUBLE_EQ(image->Get("rotation").ToDouble(), 90);
  int changes = page.changes;
  // The test gives up its own hold on the angle first, so that clearing the tree is not kept from
  // releasing it. Removing the nodes must also be reported as a change to the root.
  angle_source.reset();
  page.root->ClearChildren();
  EXPECT_GT(page.changes, changes);
}

}  // namespace
