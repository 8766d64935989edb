#pragma once

#include <cstdint>

#include "base/variant/variant.h"
#include "framework/dispose_bag.h"
#include "framework/extension/extension_contributes.h"
#include "framework/module/navigator.h"
#include "framework/view_model.h"
#include "util/applifecycle.h"

namespace orvane {

class ILoginErrorHandleManagerDelegate {
 public:
  virtual ~ILoginErrorHandleManagerDelegate() = default;
  virtual void OnLoginErrorHandled(const base::variant::Variant*) {}
};

// Told when the account's authorization changes: {"auth_state" (2 = authorized), "auth_type"}.
class IAuthorizeStateListener {
 public:
  virtual ~IAuthorizeStateListener() = default;
  virtual void OnAuthorizeStateUpdate(const base::variant::Variant* state) = 0;
  // The meeting connection: restored, given up, being retried, or the network is gone.
  virtual void OnReconnectSuccess() {}
  virtual void OnReconnectFailed() {}
  virtual void OnReconnecting() {}
  virtual void OnNetworkBreakup() {}
};

// What the host reports of the meeting connection.
enum class ReconnectEvent { kSuccess, kFailed, kReconnecting, kNetworkBreakup };

namespace internal {
void AddAuthorizeStateListener(IAuthorizeStateListener* listener);
void RemoveAuthorizeStateListener(IAuthorizeStateListener* listener);
}  // namespace internal

// Host side: tells every live authorize-aware view model of an authorization change.
void NotifyAuthorizeStateChanged(const base::variant::Variant& state);
// Host side: tells every live authorize-aware view model of a connection change.
void NotifyReconnectEvent(ReconnectEvent event);

// A view model that follows the account's authorization.
template <class Base>
class AuthorizeViewModelT : public Base,
                            public ILoginErrorHandleManagerDelegate,
                            public util::applifecycle::IAppLifecycleListener,
                            public IAuthorizeStateListener {
 public:
  explicit AuthorizeViewModelT(int32_t scene) : scene_(scene) {
    internal::AddAuthorizeStateListener(this);
  }
  ~AuthorizeViewModelT() override { internal::RemoveAuthorizeStateListener(this); }

  void OnAuthorizeStateUpdate(const base::variant::Variant*) override {}
  void OnReconnectSuccess() override {}
  void OnReconnectFailed() override {}
  void OnReconnecting() override {}
  void OnNetworkBreakup() override {}
  int32_t authorize_scene() const { return scene_; }

  // Opens the login guide on the login-guide stack of this view model's context, with
  // |params| (null: none). |close_others| replaces the pages there instead of pushing on
  // top; |keep_scene| hands the authorize scene to the guide as "scene".
  void RouterToGuideView(const base::variant::Variant* params, bool close_others,
                         bool keep_scene) {
    base::variant::Variant guide_params = params ? *params : base::variant::Variant();
    if (keep_scene) guide_params.Set("scene", scene_);
    auto navigator = framework::module::Navigator::Of(this->context(),
                                                      framework::kPageStackLoginGuide);
    if (close_others) {
      navigator.PushWithClosingOthers(kLoginGuidePageUri, guide_params);
    } else {
      navigator.Push(kLoginGuidePageUri, guide_params);
    }
  }

  static constexpr const char* kLoginGuidePageUri = "orvane://page/guide";

 private:
  int32_t scene_;
};

// A stateful view model that hosts contributed items.
template <class Base, int kKind>
class ContributesViewModelT : public Base,
                              public framework::extension::ExtensionContributesImpl,
                              public framework::DisposeBag {
 public:
  ContributesViewModelT() = default;
  ~ContributesViewModelT() override = default;
};

}  // namespace orvane
