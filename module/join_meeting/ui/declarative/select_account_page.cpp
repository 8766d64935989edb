#include "ui/declarative/select_account_page.h"

#include "base/log/log.h"
#include "runtime/module_entry.h"

namespace join_meeting {

void ZYJoinMeetingSwitchAccount(const zyui::ext::EntryContext& context) {
  BASE_LOG(base::log::kLevelDebug) << "select account page " << context.uri;
}

namespace {
void* RegisterSelectAccountEntry() {
  RegisterZYEntry({{kSelectJoinAccountPageUri, 1}, ZYJoinMeetingSwitchAccount});
  return reinterpret_cast<void*>(&ZYJoinMeetingSwitchAccount);
}
}  // namespace

}  // namespace join_meeting

// Made while the library loads, before the waiting-room widget's registration.
extern "C" {
__attribute__((visibility("default"))) void* __register_zy_entry_ZYJoinMeetingSwitchAccount_ = join_meeting::RegisterSelectAccountEntry();
}
