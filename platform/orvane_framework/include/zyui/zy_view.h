#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/observable.h"
#include "zyui/zy_value.h"

namespace zyui {

class ResourcesProvider;

// 0xAARRGGBB.
using Color = uint32_t;

// Colour tokens of the application theme.
struct ThemeColors {
  Color background_senary = 0xFFFFFFFF;
  Color outline_tertiary = 0xFFE3E5EA;
  Color text_primary = 0xFF0F1115;
  Color text_secondary = 0xFF7A7F89;
  Color primary = 0xFF0A66F5;
  Color extra_outline_primary = 0x1F000000;
  Color GetBackgroundSenary() const { return background_senary; }
  Color GetOutlineTertiary() const { return outline_tertiary; }
  Color GetTextPrimary() const { return text_primary; }
  Color GetTextSecondary() const { return text_secondary; }
  Color GetPrimary() const { return primary; }
  Color GetExtraOutlinePrimary() const { return extra_outline_primary; }
};

// One setting of a modifier; |source|, when set, keeps |value| following an observable.
struct Setting {
  std::string name;
  base::variant::Variant value;
  std::shared_ptr<framework::Observable> source;
};

enum Arrangement : int32_t { kArrangeStart = 0, kArrangeCenter = 1, kArrangeEnd = 2 };
enum Alignment : int32_t {
  kAlignStart = 0,
  kAlignCenter = 1,
  kAlignEnd = 2,
  kAlignCenterStart = 3,
  kAlignBottomEnd = 4,
};

// The settings of one view, kept in the order they are applied.
class Modifier {
 public:
  Modifier& Set(std::string name, base::variant::Variant value);
  template <class T>
  Modifier& Bind(std::string name, const ZYValue<T>& value) {
    settings_.push_back({std::move(name), value.Raw(), value.source()});
    return *this;
  }
  // The semantic tag of the view (tests and accessibility find it by this name).
  Modifier& Tag(std::string name) { return Set("tag", std::move(name)); }

  Modifier& Width(double dp) { return Set("width", dp); }
  Modifier& Height(double dp) { return Set("height", dp); }
  Modifier& Size(double dp) { return Width(dp).Height(dp); }
  Modifier& Size(double width, double height) { return Width(width).Height(height); }
  Modifier& FillMaxWidth() { return Set("fill_width", true); }
  Modifier& FillMaxHeight() { return Set("fill_height", true); }
  Modifier& FillMaxSize() { return FillMaxWidth().FillMaxHeight(); }
  // Start, top, end, bottom.
  Modifier& Padding(double start, double top, double end, double bottom);
  Modifier& Padding(double horizontal, double vertical) {
    return Padding(horizontal, vertical, horizontal, vertical);
  }
  Modifier& Padding(double all) { return Padding(all, all, all, all); }
  Modifier& PaddingStart(double dp) { return Padding(dp, 0, 0, 0); }
  Modifier& PaddingTop(double dp) { return Padding(0, dp, 0, 0); }
  Modifier& PaddingEnd(double dp) { return Padding(0, 0, dp, 0); }
  Modifier& Background(Color color) { return Set("background", color); }
  // A rounded rectangle; 50 percent makes a circle.
  Modifier& ClipRoundRect(double corner_dp) { return Set("corner", corner_dp); }
  Modifier& ClipCircle() { return Set("circle", true); }
  Modifier& ClipToBounds(bool clip) { return Set("clip", clip); }
  Modifier& Border(Color color, double width_dp) {
    return Set("border_color", color).Set("border_width", width_dp);
  }
  Modifier& Opacity(const ZYValue<double>& opacity, bool layered) {
    return Bind("opacity", opacity).Set("opacity_layered", layered);
  }
  Modifier& Weight(double weight) { return Set("weight", weight); }
  Modifier& MeasurePriority(int32_t priority) { return Set("measure_priority", priority); }
  Modifier& Align(Alignment alignment) { return Set("align", static_cast<int32_t>(alignment)); }
  Modifier& ContentAlign(Alignment alignment) {
    return Set("content_align", static_cast<int32_t>(alignment));
  }
  Modifier& Arrange(Arrangement arrangement, double spacing) {
    return Set("arrangement", static_cast<int32_t>(arrangement)).Set("spacing", spacing);
  }
  Modifier& ContentScale(int32_t scale) { return Set("content_scale", scale); }
  Modifier& AntiAlias(bool on) { return Set("anti_alias", on); }
  // Turned by an animation; views redraw without a rebuild.
  Modifier& Rotation(const ZYValue<double>& degrees) { return Bind("rotation", degrees); }

  // Text.
  Modifier& FontSize(double size) { return Set("font_size", size); }
  Modifier& FontWeight(int32_t weight) { return Set("font_weight", weight); }
  Modifier& TextColor(Color color) { return Set("color", color); }
  Modifier& LineHeight(double height) { return Set("line_height", height); }
  Modifier& MaxLines(int32_t lines) { return Set("max_lines", lines); }
  Modifier& Overflow(int32_t mode) { return Set("overflow", mode); }
  Modifier& TextAlign(int32_t alignment) { return Set("text_align", alignment); }
  Modifier& LineBreak(int32_t word_break, int32_t strategy, int32_t strictness);

  const std::vector<Setting>& settings() const { return settings_; }

 private:
  std::vector<Setting> settings_;
};

// One view of the retained tree: what it is, its settings in the order applied, its tag
// and its children. Observable settings follow their values; a change tells the tree.
class Node {
 public:
  explicit Node(std::string kind) : kind_(std::move(kind)) {}
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& kind() const { return kind_; }
  const std::string& tag() const { return tag_; }
  const std::vector<Setting>& settings() const { return settings_; }
  // The value of the last setting of |name|, or null.
  const base::variant::Variant& Get(const std::string& name) const;
  bool Has(const std::string& name) const;
  std::string Text() const { return Get("text").ToString(); }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // The first node at or below this one with |tag| or of |kind|, depth first; or null.
  Node* FindByTag(const std::string& tag);
  std::vector<Node*> FindAllByTag(const std::string& tag);
  std::vector<Node*> FindAllByKind(const std::string& kind);
  // Every text shown at or below this node, in tree order.
  std::vector<std::string> Texts();

  // Buttons: runs the click callback; false when this node takes no clicks.
  bool Click();
  void set_click(std::function<void(Node&)> click) { click_ = std::move(click); }

  // Building.
  Node* AddChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> TakeChild(Node* child);
  void ClearChildren();
  void ApplyModifier(const Modifier& modifier);
  void SetValue(const std::string& name, base::variant::Variant value);
  template <class T>
  void BindValue(const std::string& name, const ZYValue<T>& value) {
    Modifier m;
    m.Bind(name, value);
    ApplyModifier(m);
  }
  void Keep(framework::ObserverHandle handle) { handles_.push_back(std::move(handle)); }
  void Own(std::shared_ptr<void> object) { owned_.push_back(std::move(object)); }
  // Runs |content| with this node as the current parent.
  void Build(const std::function<void()>& content);

  // Environment, looked up from this node towards the root.
  void set_theme(std::shared_ptr<ThemeColors> theme) { theme_ = std::move(theme); }
  void set_resources(ResourcesProvider* resources) { resources_ = resources; }
  void set_env_object(const std::string& key, std::shared_ptr<void> object);
  const ThemeColors* FindTheme() const;
  ResourcesProvider* FindResources() const;
  std::shared_ptr<void> FindEnvObject(const std::string& key) const;

  // The tree tells this (on the root) after any change that needs a new layout.
  void set_on_changed(std::function<void()> on_changed) { on_changed_ = std::move(on_changed); }
  void MarkChanged();
  // A callback of the view that components may call (a tag icon's report).
  void set_report(std::function<void(bool)> report) { report_ = std::move(report); }
  void Report(bool value) const {
    if (report_) report_(value);
  }

 private:
  std::string kind_;
  std::string tag_;
  std::vector<Setting> settings_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::function<void(Node&)> click_;
  std::function<void(bool)> report_;
  std::shared_ptr<ThemeColors> theme_;
  ResourcesProvider* resources_ = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<void>>> env_;
  std::function<void()> on_changed_;
  std::vector<framework::ObserverHandle> handles_;
  std::vector<std::shared_ptr<void>> owned_;
};

// The node that views are added to now; null outside a build.
Node* CurrentNode();
// Adds a node of |kind| to the current node (or a detached root when there is none).
Node* AddNode(const std::string& kind, const Modifier& modifier = Modifier());

// A built view, for the calls that act on it after it is made.
class InfiniteTransition;
class View {
 public:
  explicit View(Node* node) : node_(node) {}
  Node* node() const { return node_; }
  // The view owns |transition| from now on and runs it while it exists.
  View& AnimateWith(std::unique_ptr<InfiniteTransition> transition);

 private:
  Node* node_;
};

// Views.
struct WindowModifier {
  WindowModifier& Title(const ZYValue<std::string>& title) { m.Bind("title", title); return *this; }
  WindowModifier& TitleVisible(bool v) { m.Set("title_visible", v); return *this; }
  WindowModifier& TitleMaxRestoreVisible(bool v) { m.Set("title_max_restore_visible", v); return *this; }
  WindowModifier& CenterToScheme(const std::string& uri) { m.Set("center_to_scheme", uri); return *this; }
  WindowModifier& Padding(double s, double t, double e, double b) { m.Padding(s, t, e, b); return *this; }
  WindowModifier& WindowBackground(Color c) { m.Set("window_background", c); return *this; }
  WindowModifier& TitleBarBackground(Color c) { m.Set("title_bar_background", c); return *this; }
  WindowModifier& Flags(int32_t flags) { m.Set("flags", flags); return *this; }
  WindowModifier& Resizable(bool v) { m.Set("resizable", v); return *this; }
  Modifier m;
};
View ZYWindow(const WindowModifier& modifier, const std::function<void()>& content);
View ZYColumn(const Modifier& modifier, const std::function<void()>& content);
View ZYRow(const Modifier& modifier, const std::function<void()>& content);
View ZYBox(const Modifier& modifier, const std::function<void()>& content);
View ZYText(const ZYValue<std::string>& text, const Modifier& modifier = Modifier());
// An image of the current view's resources.
View ZYImage(uint32_t resource_id, const Modifier& modifier = Modifier());
View ZYSpacer(double width, double height);
// Builds |then| or |otherwise| and rebuilds only that subtree when |condition| changes.
View ZYIf(const ZYValue<bool>& condition, std::function<void()> then,
          std::function<void()> otherwise = nullptr);
// Holds |content| while |condition| is true.
View ZYVisibility(const ZYValue<bool>& condition, const Modifier& modifier,
                  std::function<void()> content);

class MutableInteractionSource {};
struct ButtonState {
  bool pressed = false;
};
View ZYButton(const Modifier& modifier, const std::function<void(const ButtonState&)>& content,
              std::function<void(View)> on_click,
              std::shared_ptr<MutableInteractionSource> interaction);

// The text and image of the current view's resources by id; empty when missing.
std::string ResourceString(uint32_t id);
// The current theme (the default one outside an ApplicationTheme).
const ThemeColors& CurrentTheme();
// Applies the application theme to |content|.
void ApplicationTheme(const std::function<void()>& content);

// Animations.
enum class AnimationCurves { Linear };
class InfiniteTransition {
 public:
  static std::unique_ptr<InfiniteTransition> Create(const std::string& name);
  ~InfiniteTransition();
  // A value going from |from| to |to| in |duration_ms| after |delay_ms|, over and over.
  ZYValue<double> AnimateDoubleAsObservable(double from, double to, int32_t duration_ms,
                                            int32_t delay_ms, AnimationCurves curve,
                                            int32_t repeat_mode);
  const std::string& name() const { return name_; }
  bool running() const { return running_; }
  void Start();
  // Moves the animation to |elapsed_ms| after its start (what the timer does).
  void Seek(int64_t elapsed_ms);

 private:
  explicit InfiniteTransition(std::string name);
  struct Animation {
    double from, to;
    int32_t duration_ms, delay_ms;
    std::shared_ptr<framework::MutableObservable> value;
  };
  std::string name_;
  std::vector<Animation> animations_;
  bool running_ = false;
  struct Timer;
  std::unique_ptr<Timer> timer_;
};

// Lazy lists.
class ZYContextObject {
 public:
  virtual ~ZYContextObject() = default;
};
class LazyViewPartner {
 public:
  virtual ~LazyViewPartner() = default;
  virtual void OnLazyViewAttached() {}
  virtual void OnLazyViewDetached() {}
};
namespace Algorithms {
// Tells a list which items of two versions are the same item, and whether it changed.
class ZYDiffCallback {
 public:
  virtual ~ZYDiffCallback() = default;
  virtual std::string ItemId(const base::variant::Variant& item) = 0;
  virtual bool IsSameContent(const base::variant::Variant& old_item,
                             const base::variant::Variant& new_item) = 0;
};
}  // namespace Algorithms

class LazyItemBuilder : public ZYContextObject, public LazyViewPartner {
 public:
  ~LazyItemBuilder() override = default;
  virtual int32_t ItemType(int32_t /*index*/) { return 0; }
  virtual double ItemSize(int32_t /*index*/) { return 0; }
  virtual void* ItemAnimator() { return nullptr; }
  virtual int32_t ExCacheSize() { return 0; }
  virtual bool StickyHeader(int32_t /*index*/) { return false; }
  Algorithms::ZYDiffCallback* diff_callback() const { return diff_callback_; }

 protected:
  void SetDiffCallback(Algorithms::ZYDiffCallback* callback) { diff_callback_ = callback; }

 private:
  Algorithms::ZYDiffCallback* diff_callback_ = nullptr;
};

// One element of a lazy list as its row sees it.
class LazyItem {
 public:
  LazyItem(int32_t index, std::shared_ptr<framework::Observable> item)
      : index_(index), item_(std::move(item)) {}
  int32_t index() const { return index_; }
  // The element as a T, kept as T's Variant form and following the row's element.
  template <class T>
  ZYValue<T> ItemValue() const {
    return ZYValue<base::variant::Variant>(item_).Map(
        [](const base::variant::Variant& v) { return ValueTraits<T>::FromVariant(v); });
  }

 private:
  int32_t index_;
  std::shared_ptr<framework::Observable> item_;
};

class LazyListState {};
// Rows keyed by the builder's ItemId: a row whose id stays is kept (its element replaced
// only when IsSameContent answers false); the others are inserted and removed.
View ZYLazyColumn(const ZYValue<base::variant::Variant>& items, const Modifier& modifier,
                  std::function<void(int32_t index, const LazyItem& item)> item_function,
                  std::unique_ptr<LazyItemBuilder> builder, LazyListState* state = nullptr);

namespace uikit {
struct OVButtonModifier {
  OVButtonModifier& ButtonSize(int32_t size) { m.Set("button_size", size); return *this; }
  OVButtonModifier& ContentPadding(double h, double v) { m.Padding(h, v); return *this; }
  OVButtonModifier& Tag(const std::string& name) { m.Tag(name); return *this; }
  Modifier m;
};
}  // namespace uikit
View OVTextButton(const ZYValue<std::string>& text, const uikit::OVButtonModifier& modifier,
                  std::function<void(View)> on_click);

namespace component {
struct Drawable {};
// An image by URL (a file path or a resource path here).
View Image(const ZYValue<std::string>& url, const Modifier& modifier,
           const Drawable& placeholder = Drawable());
struct AvatarSource {
  int32_t kind = 0;
  ZYValue<base::variant::Variant> data;
};
View Avatar(const AvatarSource& source, const Modifier& modifier);
struct CustomTagIconParams {
  ZYValue<std::string> effect_key;
  std::string text;
  ZYValue<std::string> resource_id;
  std::string url;
  std::string extra;
  std::function<void(bool)> on_report;
  std::function<Modifier()> modifier;
};
// The tag icon of an account; tells |on_report| whether it shows a tag.
View ZYCustomTagIconView(const CustomTagIconParams& params);
}  // namespace component

}  // namespace zyui
