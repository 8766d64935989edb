/*
 * Plays back scripted replies to numbered commands and logs what was asked. Answer records the
 * call, then runs the reply stored for its cmd; CallsOf and CallCount read that log back. A
 * separate check tells whether a model id is in a fixed priority list.
 */
#include "framework/module/host_model.h"

#include <algorithm>

#include "framework/module/app_model_ids.h"

namespace framework::module {

void HostModelScript::SetAnswer(int32_t cmd, HostModelAnswer answer) {
  answers_[cmd] = std::move(answer);
}

// The answer keeps its own out value and gives it again on every call. A null target skips the
// write, but result is still returned.
void HostModelScript::SetAnswerValue(int32_t cmd, base::variant::Variant out, bool result) {
  answers_[cmd] = [out = std::move(out), result](const base::variant::Variant&,
                                                  base::variant::Variant* target) {
    if (target) *target = out;
    return result;
  };
}

void HostModelScript::ClearAnswers() { answers_.clear(); }

std::vector<HostModelCall> HostModelScript::CallsOf(int32_t cmd) const {
  std::vector<HostModelCall> matching;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
               [cmd](const HostModelCall& call) { return call.cmd == cmd; });
  return matching;
}

size_t HostModelScript::CallCount(int32_t cmd) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                           [cmd](const HostModelCall& c) { return c.cmd == cmd; }));
}

bool HostModelScript::Answer(int32_t cmd, const base::variant::Variant* in,
                             base::variant::Variant* out, bool p2p, SubscriberId caller) {
  // A null in is replaced by the Null variant because answers take a reference. out is passed on
  // unchanged and may be null.
  const base::variant::Variant& input = in ? *in : base::variant::Variant::Null();
  // Logged before the lookup, so commands that have no answer are counted too.
  calls_.push_back({cmd, input, p2p, caller});
  auto it = answers_.find(cmd);
  if (it == answers_.end()) return false;
  // Copy first: an answer may replace the script while it runs.
  HostModelAnswer answer = it->second;
  return answer(input, out);
}

bool IsPriorityAppModel(int32_t model_id) {
  constexpr int32_t kPriorityModels[] = {kMeetingSessionModelId, kIdentityModelId,
                                         kRealNameVerifyModelId, kChatModelId};
  return std::find(std::begin(kPriorityModels), std::end(kPriorityModels), model_id) !=
         std::end(kPriorityModels);
}

}  // namespace framework::module
