#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "base/variant/variant.h"
#include "framework/model.h"
#include "orvanesdk/warmup_delegates.h"

namespace join_meeting {

// What callers send the warm-up model and what it fires.
namespace warmup_media_model {

struct Invoke {  // SyncCall numbers
  enum : int32_t {
    // in: a bool; out: none; also tells host model 1000069
    kInvokeSetWarmupShowing = 62570128,
    // in: {"meeting_id"}; out: none
    kInvokeRemoveWarmupMediaDelegate = 65018609,
    // in: none; out: a bool, whether the warm-up page shows
    kInvokeGetWarmupShowing = 81903903,
    // in: a bool; fires Event::kEventFullShowStateUpdate with it
    kInvokeNotifyFullShowState = 191099563,
    // in: any; fires Event::kEventWarmupBoolActionRelayed with it
    kInvokeRelayWarmupBoolAction = 302168491,
    // in: any; fires Event::kEventWarmupNoticeRelayed with it
    kInvokeRelayWarmupNotice = 435048192,
    // in: {"meeting_id"}; out: none
    kInvokeSetWarmupMediaDelegate = 571126099,
    // in: the playlist array; fires Event::kEventWarmupPlaylistRelayed with it
    kInvokeRelayWarmupPlaylist = 645139916,
    // in: a bool; answers whether the platform's kick-out check was switched
    kInvokeSetKickoutCheckMeetingId = 1137204017,
  };
};

struct Event {
  enum : int32_t {
    // the caller's input, unchanged
    kEventWarmupBoolActionRelayed = 265236996,
    // the caller's input, unchanged
    kEventWarmupNoticeRelayed = 607029837,
    // a bool: whether the player shows full screen
    kEventFullShowStateUpdate = 669212935,
    // {"result", "error_msg", "leave_reason"}
    kEventWarmupMediaTimeout = 747954967,
    // the caller's input (the playlist array), unchanged
    kEventWarmupPlaylistRelayed = 1072160828,
  };
};

}  // namespace warmup_media_model

// The module's own model of a webinar's warm-up: the platform's warm-up delegate and
// kick-out check, the showing flag, relays between callers, and the configuration of the
// warm-up page's address. The platform calls the delegate operations on threads of its
// own; they hand their work to the UI thread.
class WarmupMediaModel : public framework::ModelImpl,
                         public orvanesdk::IWarmupMediaDelegate,
                         public orvanesdk::IConfigureValueDelegate {
 public:
  static constexpr int32_t kLeaveReasonRoomTimeout = 100;
  static constexpr char kWebUrlInfoKey[] = "web_url_info";
  // Replacement texts of the platform's time-out messages.
  static constexpr uint32_t kTextRoomTimeout5002 = 2724207465u;
  static constexpr uint32_t kTextRoomTimeout5024To5026 = 555926895u;

  WarmupMediaModel();
  ~WarmupMediaModel() override;

  void Init() override;
  void UnInit() override;
  bool SyncCall(int32_t cmd, const base::variant::Variant* in,
                base::variant::Variant* out) override;

  void OnWarmupMediaTimeout(int result, const char* error_msg) override;
  void OnConfigureChange(const char* key, const char* value, int reserved, int& state) override;

  // Takes "warmup_media_url" of the configuration value's JSON text into the store.
  void ParseWebUrlInfo(const std::string& text);

  bool warmup_showing() const { return warmup_showing_; }
  // The meetings this model is the platform's warm-up delegate of.
  const std::set<uint64_t>& delegate_meetings() const { return delegate_meetings_; }

 private:
  void AddConfigureListener();
  void RemoveConfigureListener();
  void FireWarmupMediaTimeout(int result, std::string message);
  bool InvokeSetKickoutCheckMeetingId(const base::variant::Variant* in);
  bool InvokeSetWarmupMediaDelegate(const base::variant::Variant* in);
  bool InvokeRemoveWarmupMediaDelegate(const base::variant::Variant* in);
  bool InvokeSetWarmupShowing(const base::variant::Variant* in);
  bool InvokeGetWarmupShowing(base::variant::Variant* out);
  bool Relay(int32_t event, const base::variant::Variant* in);

  bool warmup_showing_ = false;
  std::set<uint64_t> delegate_meetings_;
};

}  // namespace join_meeting
