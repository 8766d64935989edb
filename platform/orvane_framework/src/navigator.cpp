#include "framework/module/navigator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log/log.h"
#include "base/threading/looper.h"
#include "framework/controller.h"
#include "framework/view.h"
#include "zyui/ext/zy_host_window.h"
#include "zyui/ext/zy_module_runtime.h"

namespace framework {

namespace module {

using base::variant::Variant;

namespace {

enum class PageKind { kController, kDeclarative, kHost };

struct OpenPage {
  int64_t page_id = 0;
  std::string uri;
  int32_t stack = 0;
  base::threading::Promise<Variant> promise;
  PageKind kind = PageKind::kController;
  bool closing = false;  // popped; its teardown is posted
};

using PagePtr = std::shared_ptr<OpenPage>;

// Navigation happens on the UI thread only, so none of this is locked.
struct NavigatorState {
  std::vector<PagePtr> pages;  // oldest first
  // Pages whose "show" is running, innermost last: a page's show may push another page.
  std::vector<int64_t> opening;
  // Never reused, so a context left over from a closed page matches no later page.
  int64_t next_page_id = 1;
  // Bumped by Reset so that teardowns posted before it do nothing.
  uint64_t generation = 0;
  PageNavigator::HostPageOpen host_open;
  PageNavigator::HostPageClose host_close;
  INavigatorBackend* backend = nullptr;
};

NavigatorState& State() {
  static auto* state = new NavigatorState();
  return *state;
}

INavigatorBackend* Backend() {
  INavigatorBackend* backend = State().backend;
  return backend ? backend : &PageNavigator::Instance();
}

PagePtr FindPage(int64_t page_id) {
  if (page_id == 0) return nullptr;
  for (const auto& page : State().pages) {
    if (page->page_id == page_id) return page;
  }
  return nullptr;
}

void RemovePage(const PagePtr& page) {
  auto& pages = State().pages;
  pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
}

// Another live page still shows this URI; pages of one URI share one controller (or one
// host window), so closing it would close that page too.
bool UriStillShown(const OpenPage& closed) {
  for (const auto& page : State().pages) {
    if (!page->closing && page->kind == closed.kind && page->uri == closed.uri) return true;
  }
  return false;
}

void TearDown(const PagePtr& page) {
  if (UriStillShown(*page)) return;
  if (page->kind == PageKind::kController) {
    if (auto controller = IocContainer<Controller>::IocGet(page->uri, false)) {
      controller->Call("close", nullptr);
    }
    return;
  }
  if (page->kind == PageKind::kDeclarative) {
    zyui::ext::CloseEntryPage(page->uri);
    return;
  }
  auto close = State().host_close;  // the handler may replace itself
  if (close) close(page->uri);
}

// Completes the pusher's future now and tears the page down later: the caller is usually
// the page's own view model, which goes on running after this returns.
void ClosePage(const PagePtr& page, const Variant& result) {
  page->closing = true;
  page->promise.SetValue(result);
  uint64_t generation = State().generation;
  base::threading::LooperThread::MainLooper()->PostTask([page, generation] {
    if (State().generation != generation) return;
    RemovePage(page);
    TearDown(page);
  });
}

// The page goes away on its own: its pusher gets null and nothing is closed.
void DropPage(const PagePtr& page) {
  RemovePage(page);
  page->promise.SetValue(Variant());
}

// A page pushed by a module page learns who asked for it: the pusher's URI and the id of
// the live view that shows the pusher (0 when none).
Variant WithNavigatorParams(const std::shared_ptr<Context>& context, const Variant& params) {
  PagePtr pusher = context ? FindPage(context->page_id()) : nullptr;
  if (!pusher || !(params.IsNull() || params.IsMap())) return params;
  Variant with = params.IsNull() ? Variant::MakeMap() : params;
  with.Set(kNavigatorParamsKey, Variant{{"target_scheme", pusher->uri},
                                        {"view_context", context->view_id()}});
  return with;
}

}  // namespace

INavigatorBackend* SetNavigatorBackend(INavigatorBackend* backend) {
  INavigatorBackend* previous = Backend();
  State().backend = backend;
  return previous;
}

const std::shared_ptr<Context> Navigator::application_context = std::make_shared<Context>();

Navigator Navigator::Of(std::shared_ptr<Context> context, int32_t stack) {
  return Navigator(std::move(context), stack);
}

PageFuture Navigator::Push(const std::string& uri, const Variant& params) {
  return Backend()->Push(context_, stack_, uri, params);
}

PageFuture Navigator::PushWithClosingOthers(const std::string& uri, const Variant& params) {
  return Backend()->PushWithClosingOthers(context_, stack_, uri, params);
}

void Navigator::Pop(const Variant& result) { Backend()->Pop(context_, stack_, result); }

void Navigator::PopOther(const std::string& uri) { Backend()->PopOther(context_, stack_, uri); }

Dispatcher* Dispatcher::GetInstance() {
  static Dispatcher dispatcher;
  return &dispatcher;
}

void Dispatcher::Finish(const std::string& uri) { Backend()->Finish(uri); }

PageNavigator& PageNavigator::Instance() {
  static PageNavigator navigator;
  return navigator;
}

void PageNavigator::SetHostPageHandler(HostPageOpen open, HostPageClose close) {
  auto& state = State();
  state.host_open = std::move(open);
  state.host_close = std::move(close);
}

PageFuture PageNavigator::Push(const std::shared_ptr<Context>& context, int32_t stack,
                               const std::string& uri, const Variant& given_params) {
  const Variant params = WithNavigatorParams(context, given_params);
  auto& state = State();
  auto page = std::make_shared<OpenPage>();
  page->page_id = state.next_page_id++;
  page->uri = uri;
  page->stack = stack;
  PageFuture future = page->promise.GetFuture();
  // Listed before anything runs: "show" may already pop the page.
  state.pages.push_back(page);

  if (IocContainer<Controller>::HasUri(uri)) {
    if (auto controller = IocContainer<Controller>::IocGet(uri, true)) {
      page->kind = PageKind::kController;
      state.opening.push_back(page->page_id);
      controller->Call("show", std::make_unique<Variant>(params));
      auto& opening = State().opening;
      auto it = std::find(opening.rbegin(), opening.rend(), page->page_id);
      if (it != opening.rend()) opening.erase(std::next(it).base());
      return future;
    }
  }

  // Declarative entries open in a window of the framework's own.
  if (zyui::ext::FindEntry(uri)) {
    page->kind = PageKind::kDeclarative;
    state.opening.push_back(page->page_id);
    bool opened = zyui::ext::OpenEntryPage(uri, params);
    auto& opening = State().opening;
    auto it = std::find(opening.rbegin(), opening.rend(), page->page_id);
    if (it != opening.rend()) opening.erase(std::next(it).base());
    if (opened) return future;
  }

  auto open = state.host_open;  // the handler may replace itself
  page->kind = PageKind::kHost;
  if (open && open(uri, stack, params)) return future;

  RemovePage(page);
  page->promise.SetError("no route to " + uri);
  BASE_LOG(base::log::kLevelError) << "navigator: no route to " << uri;
  return future;
}

PageFuture PageNavigator::PushWithClosingOthers(const std::shared_ptr<Context>& context,
                                                int32_t stack, const std::string& uri,
                                                const Variant& params) {
  std::vector<PagePtr> others;
  for (const auto& page : State().pages) {
    if (!page->closing && page->stack == stack) others.push_back(page);
  }
  for (const auto& page : others) ClosePage(page, Variant());
  return Push(context, stack, uri, params);
}

void PageNavigator::Pop(const std::shared_ptr<Context>& context, int32_t stack,
                        const Variant& result) {
  // Matched by page alone: a page knows its own stack better than its callers do.
  PagePtr page = context ? FindPage(context->page_id()) : nullptr;
  if (!page || page->closing) {
    BASE_LOG(base::log::kLevelWarning)
        << "navigator: pop on stack " << stack << " from a context with no open page";
    return;
  }
  ClosePage(page, result);
}

void PageNavigator::PopOther(const std::shared_ptr<Context>&, int32_t, const std::string& uri) {
  // Every page of |uri|, whatever its stack: a URI names one page of the application.
  std::vector<PagePtr> matching;
  for (const auto& page : State().pages) {
    if (!page->closing && page->uri == uri) matching.push_back(page);
  }
  for (const auto& page : matching) ClosePage(page, Variant());
}

void PageNavigator::Finish(const std::string& uri) { PopOther(nullptr, 0, uri); }

void PageNavigator::OnContextDetached(const std::shared_ptr<Context>& context) {
  PagePtr page = context ? FindPage(context->page_id()) : nullptr;
  if (page && !page->closing) DropPage(page);
}

void PageNavigator::OnHostPageClosed(const std::string& uri) {
  std::vector<PagePtr> matching;
  for (const auto& page : State().pages) {
    if (!page->closing && page->kind != PageKind::kController && page->uri == uri) {
      matching.push_back(page);
    }
  }
  for (const auto& page : matching) DropPage(page);
}

std::vector<std::string> PageNavigator::OpenPages() const {
  std::vector<std::string> uris;
  for (const auto& page : State().pages) {
    if (!page->closing) uris.push_back(page->uri);
  }
  return uris;
}

bool PageNavigator::IsOpen(const std::string& uri) const {
  for (const auto& page : State().pages) {
    if (!page->closing && page->uri == uri) return true;
  }
  return false;
}

void PageNavigator::Reset() {
  auto& state = State();
  state.pages.clear();
  state.opening.clear();
  ++state.generation;
}

}  // namespace module

namespace internal {

void ClaimOpeningPage(const std::shared_ptr<Context>& context) {
  auto& opening = module::State().opening;
  if (!context || context->page_id() != 0 || opening.empty()) return;
  context->set_page_id(opening.back());
}

}  // namespace internal

}  // namespace framework
