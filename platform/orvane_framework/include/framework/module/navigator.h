#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/threading/future.h"
#include "base/variant/variant.h"
#include "framework/context.h"

namespace framework {

// Page stacks by number, as callers pass them.
enum PageStack : int32_t {
  kPageStackOwn = 1,
  kPageStackWarmupToHome = 2,
  kPageStackLoginGuide = 3,
};

namespace module {

using PageFuture = base::threading::Future<base::variant::Variant>;

// Added by the page navigator to the params of a page pushed by a module page:
// {"target_scheme": the pusher's URI, "view_context": the pusher's view id}.
inline constexpr const char kNavigatorParamsKey[] = "navigator_params";

// What carries out navigation. The framework's page navigator is the default; tests may
// install a recording one.
class INavigatorBackend {
 public:
  virtual ~INavigatorBackend() = default;
  virtual PageFuture Push(const std::shared_ptr<Context>& context, int32_t stack,
                          const std::string& uri, const base::variant::Variant& params) = 0;
  virtual PageFuture PushWithClosingOthers(const std::shared_ptr<Context>& context, int32_t stack,
                                           const std::string& uri,
                                           const base::variant::Variant& params) = 0;
  virtual void Pop(const std::shared_ptr<Context>& context, int32_t stack,
                   const base::variant::Variant& result) = 0;
  virtual void PopOther(const std::shared_ptr<Context>& context, int32_t stack,
                        const std::string& uri) = 0;
  virtual void Finish(const std::string& uri) = 0;
};

// Installs |backend| (null: the framework's page navigator) and answers the previous one.
INavigatorBackend* SetNavigatorBackend(INavigatorBackend* backend);

class Navigator {
 public:
  static Navigator Of(std::shared_ptr<Context> context, int32_t stack = kPageStackOwn);
  // A context that belongs to no page, for navigation on the application's behalf.
  static const std::shared_ptr<Context> application_context;

  // Opens |uri|; the future completes with the page's pop result (null when the page goes
  // away without one) or fails when nothing can open the page.
  PageFuture Push(const std::string& uri,
                  const base::variant::Variant& params = base::variant::Variant());
  PageFuture PushWithClosingOthers(const std::string& uri,
                                   const base::variant::Variant& params = base::variant::Variant());
  // Closes the page that owns this navigator's context and completes its pusher's future
  // with |result| at once; the page is torn down in a posted task.
  void Pop(const base::variant::Variant& result = base::variant::Variant());
  // Closes the open pages of |uri| on this stack.
  void PopOther(const std::string& uri);

 private:
  Navigator(std::shared_ptr<Context> context, int32_t stack)
      : context_(std::move(context)), stack_(stack) {}
  std::shared_ptr<Context> context_;
  int32_t stack_;
};

class Dispatcher {
 public:
  static Dispatcher* GetInstance();
  // Closes every open page of |uri|.
  void Finish(const std::string& uri);
};

// The framework's page navigator: pages served by registered controllers ("show" on push,
// "close" on pop), and host pages through the host's handler.
class PageNavigator : public INavigatorBackend {
 public:
  static PageNavigator& Instance();

  using HostPageOpen =
      std::function<bool(const std::string& uri, int32_t stack, const base::variant::Variant& params)>;
  using HostPageClose = std::function<void(const std::string& uri)>;
  // Pages that no controller serves go to |open|; it answers false when it cannot open them.
  void SetHostPageHandler(HostPageOpen open, HostPageClose close);

  PageFuture Push(const std::shared_ptr<Context>& context, int32_t stack, const std::string& uri,
                  const base::variant::Variant& params) override;
  PageFuture PushWithClosingOthers(const std::shared_ptr<Context>& context, int32_t stack,
                                   const std::string& uri,
                                   const base::variant::Variant& params) override;
  void Pop(const std::shared_ptr<Context>& context, int32_t stack,
           const base::variant::Variant& result) override;
  void PopOther(const std::shared_ptr<Context>& context, int32_t stack,
                const std::string& uri) override;
  void Finish(const std::string& uri) override;

  // A page's view model went away without Pop: its pusher's future completes with null.
  void OnContextDetached(const std::shared_ptr<Context>& context);
  // A host page or a declarative page was closed by the user.
  void OnHostPageClosed(const std::string& uri);

  // URIs of the open pages, oldest first.
  std::vector<std::string> OpenPages() const;
  bool IsOpen(const std::string& uri) const;
  // Forgets every page without closing anything (tests start afresh).
  void Reset();
};

}  // namespace module
}  // namespace framework
