/*
 * Builds and updates a tree of view nodes. Builder functions attach a node to g_current, and
 * Node::Build points g_current at a container while its content runs, so nested calls form the
 * tree. Settings are an append-only list read from the back, and bound ones are rewritten by
 * observers. Changes climb parent_ to the root and call its on_changed_. Conditions and lazy
 * columns rebuild or reorder their own children when their source changes, and transitions drive
 * bound values from a Qt timer.
 */
#include "zyui/zy_view.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

#include "base/log/log.h"
#include "zyui/ext/zy_module_runtime.h"

namespace zyui {

using base::variant::Variant;

namespace {

// Views are built on the UI thread only.
Node* g_current = nullptr;

// Nodes added while no build runs; kept so that callers never see a dangling node.
Node* DetachedRoot() {
  // Allocated once and not deleted, so node pointers under it don't dangle during static
  // destruction.
  static Node* root = new Node("DetachedRoot");
  return root;
}

// Pre-order walk: the start node is tested too, a parent comes before its children, and siblings
// keep their order.
void Collect(Node* node, const std::function<bool(Node*)>& match, std::vector<Node*>* out) {
  if (match(node)) out->push_back(node);
  for (const auto& child : node->children()) Collect(child.get(), match, out);
}

}  // namespace

// Appends without replacing an earlier entry of the same name; readers search from the back, so
// the later one wins. The null source marks a fixed value that ApplyModifier doesn't observe.
Modifier& Modifier::Set(std::string name, Variant value) {
  settings_.push_back({std::move(name), std::move(value), nullptr});
  return *this;
}

Modifier& Modifier::Padding(double start, double top, double end, double bottom) {
  return Set("padding", Variant::Array{start, top, end, bottom});
}

Modifier& Modifier::LineBreak(int32_t word_break, int32_t strategy, int32_t strictness) {
  return Set("line_break", Variant::Array{word_break, strategy, strictness});
}

// If there are children, clearing them also reports a change, so the root's on_changed_ can run
// during teardown.
Node::~Node() {
  // Children first: they may hold values of this node's environment.
  ClearChildren();
  // The observers made in ApplyModifier capture this node as a raw pointer, so their handles go
  // while the node's other members still exist.
  handles_.clear();
  // Owned objects last, newest first (a view-model binding detaches here).
  while (!owned_.empty()) owned_.pop_back();
}

// The newest entry wins: width 10 followed by width 20 reads as 20. A missing name gives the null
// variant. The reference points into settings_, so copy the value before adding settings.
const Variant& Node::Get(const std::string& name) const {
  for (auto it = settings_.rbegin(); it != settings_.rend(); ++it) {
    if (it->name == name) return it->value;
  }
  return Variant::Null();
}

// Tells a setting stored as null from one that is absent, which Get can't.
bool Node::Has(const std::string& name) const {
  return std::any_of(settings_.begin(), settings_.end(),
                     [&name](const Setting& s) { return s.name == name; });
}

// With duplicate tags the first in pre-order is returned, and this node itself can be the match.
Node* Node::FindByTag(const std::string& tag) {
  auto all = FindAllByTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Node*> Node::FindAllByTag(const std::string& tag) {
  std::vector<Node*> out;
  Collect(this, [&tag](Node* n) { return n->tag() == tag; }, &out);
  return out;
}

std::vector<Node*> Node::FindAllByKind(const std::string& kind) {
  std::vector<Node*> out;
  Collect(this, [&kind](Node* n) { return n->kind() == kind; }, &out);
  return out;
}

std::vector<std::string> Node::Texts() {
  std::vector<Node*> nodes;
  Collect(this, [](Node* n) { return n->kind() == "Text" || n->kind() == "TextButton"; }, &nodes);
  std::vector<std::string> texts;
  for (Node* node : nodes) texts.push_back(node->Text());
  return texts;
}

// True means that a handler is installed, not that it did something: ZYButton and OVTextButton
// install one even when their on_click is empty.
bool Node::Click() {
  if (!click_) return false;
  auto click = click_;  // the click may rebuild this node's parent
  click(*this);
  return true;
}

// The child must not be null. Nodes live on the heap, so the returned pointer stays good when
// children_ grows or is reordered.
Node* Node::AddChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  MarkChanged();
  return children_.back().get();
}

// Hands ownership to the caller; dropping the result destroys the subtree. Looks at direct
// children, not deeper ones, and answers null if there is no match.
std::unique_ptr<Node> Node::TakeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> taken = std::move(*it);
  children_.erase(it);
  taken->parent_ = nullptr;
  MarkChanged();
  return taken;
}

void Node::ClearChildren() {
  if (children_.empty()) return;
  // Moved out first: a child's teardown may look at this node.
  std::vector<std::unique_ptr<Node>> children;
  // The children keep their parent_ during teardown, so lookups up the tree still work while
  // children() is already empty.
  children.swap(children_);
  while (!children.empty()) children.pop_back();
  MarkChanged();
}

// Overwrites the entry that Get would read, or appends one if the name is new. Values aren't
// compared, so writing an equal value still counts as a change.
void Node::SetValue(const std::string& name, Variant value) {
  for (auto it = settings_.rbegin(); it != settings_.rend(); ++it) {
    if (it->name == name) {
      it->value = std::move(value);
      // An animated setting redraws its view only; no new layout.
      if (name != "rotation") MarkChanged();
      return;
    }
  }
  settings_.push_back({name, std::move(value), nullptr});
  MarkChanged();
}

// Settings go behind the existing ones, so a modifier applied later overrides an earlier one.
void Node::ApplyModifier(const Modifier& modifier) {
  for (const Setting& setting : modifier.settings()) {
    // The tag lives in tag_ for the Find methods and isn't added to settings_, so Get("tag")
    // doesn't see this entry.
    if (setting.name == "tag") {
      tag_ = setting.value.ToString();
      continue;
    }
    settings_.push_back(setting);
    if (!setting.source) continue;
    std::string name = setting.name;
    // The observer writes by name through SetValue, not to a fixed position, because settings_ may
    // grow after this.
    auto id = setting.source->Observe([this, name](const Variant& value) { SetValue(name, value); });
    handles_.emplace_back(setting.source, id);
  }
  MarkChanged();
}

// Appends to the existing children, so a rebuild must call ClearChildren first. Saving the
// previous node makes nesting work: for a row inside a column, g_current goes column, row, column.
void Node::Build(const std::function<void()>& content) {
  if (!content) return;
  Node* previous = g_current;
  g_current = this;
  content();
  g_current = previous;
}

// FindEnvObject scans from the front, so a key added twice to one node keeps answering the first
// object, unlike settings.
void Node::set_env_object(const std::string& key, std::shared_ptr<void> object) {
  env_.emplace_back(key, std::move(object));
}

// The nearest theme wins, starting with this node. The theme belongs to the node that carries it,
// so the pointer must not outlive that node's theme.
const ThemeColors* Node::FindTheme() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->theme_) return n->theme_.get();
  }
  return nullptr;
}

ResourcesProvider* Node::FindResources() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->resources_) return n->resources_;
  }
  return nullptr;
}

// The type is erased, so the caller has to cast back to the type that was stored under this key.
std::shared_ptr<void> Node::FindEnvObject(const std::string& key) const {
  for (const Node* n = this; n; n = n->parent_) {
    for (const auto& [k, object] : n->env_) {
      if (k == key) return object;
    }
  }
  return nullptr;
}

// Just the root's callback runs; one set on an inner node is passed over while that node has a
// parent.
void Node::MarkChanged() {
  Node* root = this;
  while (root->parent_) root = root->parent_;
  if (root->on_changed_) root->on_changed_();
}

Node* CurrentNode() { return g_current; }

// The modifier is applied while the node has no parent, so its changes don't reach the tree's
// root; AddChild then reports once.
Node* AddNode(const std::string& kind, const Modifier& modifier) {
  Node* parent = g_current ? g_current : DetachedRoot();
  if (!g_current) BASE_LOG(base::log::kLevelWarning) << "zyui: " << kind << " built outside a view";
  auto node = std::make_unique<Node>(kind);
  node->ApplyModifier(modifier);
  return parent->AddChild(std::move(node));
}

namespace {
// The node is attached before its content runs, so theme, resource and environment lookups in the
// content can climb to the ancestors.
View Container(const std::string& kind, const Modifier& modifier,
               const std::function<void()>& content) {
  Node* node = AddNode(kind, modifier);
  node->Build(content);
  return View(node);
}
}  // namespace

View ZYWindow(const WindowModifier& modifier, const std::function<void()>& content) {
  return Container("Window", modifier.m, content);
}
View ZYColumn(const Modifier& modifier, const std::function<void()>& content) {
  return Container("Column", modifier, content);
}
View ZYRow(const Modifier& modifier, const std::function<void()>& content) {
  return Container("Row", modifier, content);
}
View ZYBox(const Modifier& modifier, const std::function<void()>& content) {
  return Container("Box", modifier, content);
}

// The text goes in first, so a "text" setting in the caller's modifier would take precedence.
View ZYText(const ZYValue<std::string>& text, const Modifier& modifier) {
  Modifier m;
  m.Bind("text", text);
  Node* node = AddNode("Text", m);
  node->ApplyModifier(modifier);
  return View(node);
}

View ZYImage(uint32_t resource_id, const Modifier& modifier) {
  Modifier m;
  m.Set("resource_id", resource_id);
  Node* node = AddNode("Image", m);
  node->ApplyModifier(modifier);
  return View(node);
}

View ZYSpacer(double width, double height) {
  return View(AddNode("Spacer", Modifier().Width(width).Height(height)));
}

// Holds the nodes of one branch at a time. Switching destroys the old subtree with its state, and
// an empty function leaves the node without children.
View ZYIf(const ZYValue<bool>& condition, std::function<void()> then,
          std::function<void()> otherwise) {
  Node* node = AddNode("If");
  auto build = [node, then, otherwise](bool value) {
    node->ClearChildren();
    // Remembers what was built, so the observer can skip a notification that repeats the same
    // value and keep the existing nodes.
    node->SetValue("branch", value);
    node->Build(value ? then : otherwise);
  };
  build(condition.Value());
  node->Keep(condition.Observe([node, build](const bool& value) {
    if (node->Get("branch").ToBool() != value) build(value);
  }));
  return View(node);
}

// Hidden content isn't built at all: turning false destroys the children, and turning true runs
// content anew.
View ZYVisibility(const ZYValue<bool>& condition, const Modifier& modifier,
                  std::function<void()> content) {
  Node* node = AddNode("Visibility", modifier);
  auto build = [node, content](bool visible) {
    node->ClearChildren();
    node->SetValue("visible", visible);
    if (visible) node->Build(content);
  };
  build(condition.Value());
  node->Keep(condition.Observe([node, build](const bool& value) {
    if (node->Get("visible").ToBool() != value) build(value);
  }));
  return View(node);
}

View ZYButton(const Modifier& modifier, const std::function<void(const ButtonState&)>& content,
              std::function<void(View)> on_click,
              std::shared_ptr<MutableInteractionSource> interaction) {
  Node* node = AddNode("Button", modifier);
  // Ties the interaction source's lifetime to the button.
  if (interaction) node->Own(std::move(interaction));
  node->set_click([on_click](Node& self) {
    if (on_click) on_click(View(&self));
  });
  // Capturing by reference works because Build runs the lambda before it returns and doesn't store
  // it.
  node->Build([&content] {
    if (content) content(ButtonState{});
  });
  return View(node);
}

// Searches from the node being built, so outside a build there is no provider and the result is an
// empty string with a warning.
std::string ResourceString(uint32_t id) {
  Node* node = g_current;
  ResourcesProvider* resources = node ? node->FindResources() : nullptr;
  const std::string* text = resources ? resources->FindString(id) : nullptr;
  if (!text) {
    BASE_LOG(base::log::kLevelWarning) << "zyui: no string resource " << id;
    return {};
  }
  return *text;
}

// A theme found in the tree is returned by reference and lives with its node; copy the colours if
// they are needed after the build.
const ThemeColors& CurrentTheme() {
  static const ThemeColors kDefault;
  const ThemeColors* theme = g_current ? g_current->FindTheme() : nullptr;
  return theme ? *theme : kDefault;
}

void ApplicationTheme(const std::function<void()>& content) {
  Node* node = AddNode("Theme");
  // Must precede Build, or CurrentTheme in the content would miss this theme.
  node->set_theme(std::make_shared<ThemeColors>());
  node->Build(content);
}

View OVTextButton(const ZYValue<std::string>& text, const uikit::OVButtonModifier& modifier,
                  std::function<void(View)> on_click) {
  Modifier m;
  m.Bind("text", text);
  Node* node = AddNode("TextButton", m);
  node->ApplyModifier(modifier.m);
  node->set_click([on_click](Node& self) {
    if (on_click) on_click(View(&self));
  });
  return View(node);
}

namespace component {

View Image(const ZYValue<std::string>& url, const Modifier& modifier, const Drawable&) {
  Modifier m;
  m.Bind("url", url);
  Node* node = AddNode("NetworkImage", m);
  node->ApplyModifier(modifier);
  return View(node);
}

View Avatar(const AvatarSource& source, const Modifier& modifier) {
  Modifier m;
  m.Set("source_kind", source.kind).Bind("source", source.data);
  Node* node = AddNode("Avatar", m);
  node->ApplyModifier(modifier);
  return View(node);
}

View ZYCustomTagIconView(const CustomTagIconParams& params) {
  Modifier m;
  // Values passed to Bind can follow their source; those passed to Set stay as they are at build
  // time.
  m.Bind("effect_key", params.effect_key).Set("text", params.text);
  m.Bind("resource_id", params.resource_id).Set("url", params.url).Set("extra", params.extra);
  Node* node = AddNode("CustomTagIcon", m);
  // The modifier is a factory that may be empty; it runs here, once the icon is in the tree.
  if (params.modifier) node->ApplyModifier(params.modifier());
  node->set_report(params.on_report);
  return View(node);
}

}  // namespace component

// Lazy column.
namespace {

// One built row. The id matches it to an item in the next list, item carries new content into the
// existing subtree, and node is a borrowed pointer to a child of the column.
struct LazyRow {
  std::string id;
  std::shared_ptr<framework::MutableObservable> item;
  Node* node = nullptr;
};

// Owned by the column node it points back to. The node destroys its children before its owned
// objects, so on teardown the builder hears of the detach after the rows are gone.
struct LazyColumnState {
  std::unique_ptr<LazyItemBuilder> builder;
  std::function<void(int32_t, const LazyItem&)> item_function;
  std::vector<LazyRow> rows;
  Node* node = nullptr;

  ~LazyColumnState() {
    if (builder) builder->OnLazyViewDetached();
  }

  // Without a diff callback rows match by position: going from [a, b, c] to [b, c] refreshes rows
  // 0 and 1 and removes row 2.
  std::string IdOf(const Variant& item, size_t index) const {
    auto* diff = builder ? builder->diff_callback() : nullptr;
    return diff ? diff->ItemId(item) : std::to_string(index);
  }

  bool Same(const Variant& a, const Variant& b) const {
    auto* diff = builder ? builder->diff_callback() : nullptr;
    return diff ? diff->IsSameContent(a, b) : a == b;
  }

  // Reuses rows by id, builds the new ones, drops the rest, then reorders. With item ids, [A, B,
  // C] to [C, A, D] gives kept 2, inserted 1, removed 1. A value that isn't an array counts as an
  // empty list and removes the rows.
  void Update(const Variant& list) {
    const Variant::Array empty;
    const Variant::Array& items = list.IsArray() ? list.AsArray() : empty;
    std::vector<LazyRow> old = std::move(rows);
    // Lets an old row be claimed once, so two items with the same id get two separate rows.
    std::vector<bool> used(old.size(), false);
    std::vector<LazyRow> next;
    int32_t inserted = 0, refreshed = 0, kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      std::string id = IdOf(items[i], i);
      size_t j = 0;
      while (j < old.size() && (used[j] || old[j].id != id)) ++j;
      if (j < old.size()) {
        used[j] = true;
        // Unchanged items aren't set again, which spares their observers a needless run.
        if (!Same(old[j].item->Get(), items[i])) {
          old[j].item->Set(items[i]);
          ++refreshed;
        }
        // Counts refreshed rows as well, so kept is never less than refreshed.
        ++kept;
        next.push_back(old[j]);
        continue;
      }
      LazyRow row{id, std::make_shared<framework::MutableObservable>(items[i]), nullptr};
      auto child = std::make_unique<Node>("LazyRow");
      row.node = node->AddChild(std::move(child));
      LazyItem item(static_cast<int32_t>(i), row.item);
      // Runs when the row is inserted; a reused row isn't rebuilt, so its index is the one from
      // insertion. The local item is still alive because Build calls the content at once.
      row.node->Build([this, i, &item] {
        if (item_function) item_function(static_cast<int32_t>(i), item);
      });
      ++inserted;
      next.push_back(row);
    }
    int32_t removed = 0;
    for (size_t j = 0; j < old.size(); ++j) {
      if (used[j]) continue;
      node->TakeChild(old[j].node);  // destroyed here
      ++removed;
    }
    // The children in the order of the new list.
    std::vector<std::unique_ptr<Node>> ordered;
    // Everything is taken out before anything is put back, so the order comes from next alone. In
    // the example above the children go from A, C, D to C, A, D; nodes move without being rebuilt.
    for (const LazyRow& row : next) ordered.push_back(node->TakeChild(row.node));
    for (auto& child : ordered) node->AddChild(std::move(child));
    rows = std::move(next);
    node->SetValue("kept", kept);
    node->SetValue("refreshed", refreshed);
    node->SetValue("inserted", inserted);
    node->SetValue("removed", removed);
  }
};

}  // namespace

View ZYLazyColumn(const ZYValue<Variant>& items, const Modifier& modifier,
                  std::function<void(int32_t, const LazyItem&)> item_function,
                  std::unique_ptr<LazyItemBuilder> builder, LazyListState*) {
  Node* node = AddNode("LazyColumn", modifier);
  auto state = std::make_shared<LazyColumnState>();
  state->builder = std::move(builder);
  state->item_function = std::move(item_function);
  state->node = node;
  // The builder hears of the attach before the first Update asks it for ids.
  if (state->builder) state->builder->OnLazyViewAttached();
  node->Own(state);
  state->Update(items.Raw());
  // A weak pointer keeps the observer from prolonging the state's life past its node; a late
  // change then does nothing.
  std::weak_ptr<LazyColumnState> weak = state;
  node->Keep(items.Observe([weak](const Variant& list) {
    if (auto s = weak.lock()) s->Update(list);
  }));
  return View(node);
}

// Transitions.
struct InfiniteTransition::Timer {
  QTimer timer;
  // A steady clock, so setting the system time doesn't make the animation jump.
  std::chrono::steady_clock::time_point start;
};

std::unique_ptr<InfiniteTransition> InfiniteTransition::Create(const std::string& name) {
  return std::unique_ptr<InfiniteTransition>(new InfiniteTransition(name));
}

InfiniteTransition::InfiniteTransition(std::string name) : name_(std::move(name)) {}
// Defined here because destroying timer_ needs the complete Timer type.
InfiniteTransition::~InfiniteTransition() = default;

ZYValue<double> InfiniteTransition::AnimateDoubleAsObservable(double from, double to,
                                                              int32_t duration_ms,
                                                              int32_t delay_ms, AnimationCurves,
                                                              int32_t) {
  auto value = std::make_shared<framework::MutableObservable>(Variant(from));
  // Seek divides by the duration, so it is raised to at least 1; a negative delay becomes 0.
  animations_.push_back({from, to, std::max(duration_ms, 1), std::max(delay_ms, 0), value});
  return ZYValue<double>(value);
}

// Sets values from the elapsed time alone, so late or lost ticks cause no drift. From 0 to 360
// over 1000 ms with a delay of 200, elapsed 1450 gives t = 1250 % 1000 = 250 and the value 90.
// During the delay the value stays at from; at the end of a cycle it jumps back there.
void InfiniteTransition::Seek(int64_t elapsed_ms) {
  for (const Animation& a : animations_) {
    int64_t t = std::max<int64_t>(0, elapsed_ms - a.delay_ms) % a.duration_ms;
    a.value->Set(a.from + (a.to - a.from) * static_cast<double>(t) / a.duration_ms);
  }
}

void InfiniteTransition::Start() {
  if (running_) return;
  running_ = true;
  timer_ = std::make_unique<Timer>();
  timer_->start = std::chrono::steady_clock::now();
  // The lambda may hold this because the transition owns the timer, and destroying the timer ends
  // the connection.
  QObject::connect(&timer_->timer, &QTimer::timeout, [this] {
    auto elapsed = std::chrono::steady_clock::now() - timer_->start;
    Seek(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  });
  timer_->timer.start(33);
}

View& View::AnimateWith(std::unique_ptr<InfiniteTransition> transition) {
  if (!transition) return *this;
  node_->SetValue("transition", transition->name());
  transition->Start();
  // The node now owns the running transition, so removing the node stops its timer.
  node_->Own(std::shared_ptr<InfiniteTransition>(std::move(transition)));
  return *this;
}

}  // namespace zyui
