#include "orvane_common/utils/inmeeting.h"

#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace orvane_common::utils {

namespace fm = framework::module;
using base::variant::Variant;

namespace {

constexpr int32_t kCallFuncIsInMeeting = 0;
constexpr int32_t kCallFuncQueryCurrentMeetingInfo = 3;
constexpr int32_t kCallFuncQueryRoomMode = 11;
constexpr int32_t kRoomModeWaitingRoom = 1;

std::vector<uint64_t>& VirtualBkgMeetings() {
  static std::vector<uint64_t> meetings;
  return meetings;
}

std::string WithoutBlanks(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result.push_back(c);
  }
  return result;
}

}  // namespace

namespace inmeeting {

bool IsInMeeting(bool) {
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  return session && session->SyncCall(kCallFuncIsInMeeting, nullptr, nullptr);
}

bool IsInWaitingRoom() {
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Variant mode;
  return session && session->SyncCall(kCallFuncQueryRoomMode, nullptr, &mode) &&
         mode.IsInteger() && mode.ToInt64() == kRoomModeWaitingRoom;
}

std::string GetInMeetingScheme() { return "orvane://page/inmeeting"; }

void SetJoinMeetingDefaultVirtualBkg(const Variant& meeting_item) {
  VirtualBkgMeetings().push_back(meeting_item.GetUint64("meeting_id"));
}

const std::vector<uint64_t>& DefaultVirtualBkgMeetings() { return VirtualBkgMeetings(); }
void ClearDefaultVirtualBkgMeetings() { VirtualBkgMeetings().clear(); }

}  // namespace inmeeting

bool IsInSameMeeting(const Variant* join) {
  if (!join || !join->IsMap() || !inmeeting::IsInMeeting(false)) return false;
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Variant info;
  if (!session || !session->SyncCall(kCallFuncQueryCurrentMeetingInfo, nullptr, &info)) {
    return false;
  }
  const Variant& current = info.Get("meeting_item");
  uint64_t meeting_id = join->GetUint64("meeting_id");
  if (meeting_id != 0 && meeting_id == current.GetUint64("meeting_id")) return true;
  std::string code = WithoutBlanks(join->GetString("meeting_code"));
  if (code.empty()) return false;
  return code == WithoutBlanks(current.GetString("meeting_code")) ||
         code == WithoutBlanks(current.GetString("pmi_code"));
}

}  // namespace orvane_common::utils
