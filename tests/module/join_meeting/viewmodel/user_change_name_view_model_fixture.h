/*
 * Gives the rename tests a scripted host with a user, a meeting id and two history names, plus a
 * view model that is built but not yet attached. A test can therefore change answers or settings
 * first and call Attach when ready. The helpers send the complete action and read back pops,
 * reports and properties.
 */
#pragma once

#include "viewmodel/user_change_name_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/module/app_model_ids.h"
#include "orvane_common/utils/account.h"
#include "orvane_common/utils/meeting_settings.h"
#include "orvane_common/utils/timer.h"
#include "support/scripted_host.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/user_change_name_view_model_ids.h"
#include "viewmodel/waiting_user_ids.h"

namespace user_change_name_test {

namespace fm = framework::module;
namespace page = join_meeting::user_change_name_page;
using base::variant::Variant;
using testing_support::RecordingPresenter;
using testing_support::ScriptedHost;

inline Variant Names(std::vector<std::string> names) {
  Variant array = Variant::MakeArray();
  for (auto& name : names) array.Append(name);
  return array;
}

class UserChangeNameViewModelTest : public ::testing::Test {
 protected:
  // The account and meeting settings are reached through free functions and not through the host,
  // so they outlast a fixture and have to be set to known values before each test.
  void SetUp() override {
    orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
    orvane_common::utils::account::ClearLocalCustomNickname();
    orvane_common::utils::meetingsettings::SetAllowRenaming(true);
    User().SetAnswerValue(fm::user::Cmd::kQuerySelfUserInfo,
                          Variant{{"app_uid", "uid-7"}, {"unique_id", "u-42"}});
    // The id is above 4294967295, the largest 32-bit value, so any narrowing on the way to a
    // report would change the digits the tests compare.
    Session().SetAnswerValue(fm::meeting_session::Cmd::kQueryMeetingId,
                             Variant{{"meeting_id", uint64_t{9876543210}}});
    History().SetAnswerValue(fm::nickname_history::Cmd::kQueryNicknameHistory,
                             Names({"Alice", "Bob"}));
    vm_ = std::make_shared<join_meeting::UserChangeNameViewModel>();
  }
  // vm_ is still null if SetUp stopped early, hence the check. The shared settings are put back
  // for whichever test runs next.
  void TearDown() override {
    if (vm_ && vm_->IsViewAttached()) vm_->DetachView();
    orvane_common::utils::meetingsettings::SetAllowRenaming(true);
    orvane_common::utils::account::SetCustomNicknameLocallySavedEnable(false);
  }

  fm::HostModelScript& User() { return host_.model(fm::user::kModelId); }
  fm::HostModelScript& Session() { return host_.model(fm::meeting_session::kModelId); }
  fm::HostModelScript& History() { return host_.model(fm::nickname_history::kModelId); }
  fm::HostModelScript& Setting() { return host_.model(fm::meeting_setting::kModelId); }

  void Attach() { vm_->AttachView(nullptr); }
  void Complete(const std::string& nickname, bool custom_switch = false) {
    Variant param{{"nickname", nickname}, {"custom_nickname_switch", custom_switch}};
    vm_->Handle(page::kActionClickComplete, &param);
  }
  size_t Pops() const { return host_.navigator().CallsOf("Pop").size(); }
  std::vector<base::analytics::AnalyticsEvent> Reports(const std::string& name) {
    std::vector<base::analytics::AnalyticsEvent> out;
    for (const auto& e : host_.analytics().events()) {
      if (e.name == name) out.push_back(e);
    }
    return out;
  }
  // A property without a value reads as the null variant, so checks fail by comparison and not by
  // a null dereference.
  const Variant& Prop(int32_t id) const {
    const Variant* value = vm_->GetPropValue(id);
    return value ? *value : Variant::Null();
  }

  // Mutable so that const helpers such as Pops can use it. Declared before vm_, it is destroyed
  // after the view model that works against it.
  mutable ScriptedHost host_;
  std::shared_ptr<join_meeting::UserChangeNameViewModel> vm_;
};

}  // namespace user_change_name_test
