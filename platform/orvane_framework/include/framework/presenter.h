#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/variant/variant.h"

namespace framework {

// Alert answers: positive 2, neutral 1, negative and the close box 0.
inline constexpr int32_t kAlertButtonNegative = 0;
inline constexpr int32_t kAlertButtonNeutral = 1;
inline constexpr int32_t kAlertButtonPositive = 2;

using AlertInteractiveFunc =
    std::function<void(int64_t alert_id, int32_t button_code, const base::variant::Variant* data)>;

struct AlertOptions {
  std::string title;
  std::string content;
  std::string positive_text;
  std::string negative_text;
  std::string neutral_text;
  int32_t type = 0;
  int32_t alignment = 0;
  bool auto_dismiss = true;  // a button press also closes the alert
  bool top_most = false;
  bool frozen_mode = false;
  AlertInteractiveFunc interactive;
};

struct ToastOptions {
  int32_t type = 0;
  std::string text;
  int32_t duration_ms = 2000;
  int32_t flag = 0;
  std::string icon;
  std::string extra;
};

// Which table a text id belongs to.
enum class TextKind { kLocalized, kAsset, kLibrary };

// The host's side of every user-facing service: the sample host shows real dialogs and
// toasts, tests record and press buttons. Alerts are shown by id; when the user answers,
// the presenter calls AnswerAlert.
class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual void ShowAlert(int64_t alert_id, const AlertOptions& options) = 0;
  virtual void UpdateAlert(int64_t alert_id, const base::variant::Variant& ui) = 0;
  virtual void CloseAlert(int64_t alert_id) = 0;
  virtual int64_t ShowToast(const ToastOptions& options) = 0;
  virtual void CloseToast(int64_t toast_id) = 0;
  virtual void DisposeLoading(const base::variant::Variant* params) = 0;
  virtual std::string GetText(TextKind kind, uint32_t id) = 0;
  // |args| are the named arguments of a formatted text, already written as text.
  virtual std::string FormatText(TextKind kind, uint32_t id,
                                 const std::map<std::string, std::string>& args) = 0;
};

// Installs the presenter (null: texts are empty and alerts/toasts go nowhere).
void SetPresenter(IPresenter* presenter);
IPresenter* GetPresenter();

// Called by the presenter when the user presses a button (or the close box: code 0) of
// a shown alert: runs its interactive function and closes it when it auto-dismisses.
void AnswerAlert(int64_t alert_id, int32_t button_code,
                 const base::variant::Variant* data = nullptr);

namespace internal {
// The process-wide table of created alerts (UI thread only), behind UIViewModel's alert
// calls. |owner| is the creating view model, or null.
int64_t CreateAlert(const void* owner, AlertOptions options);
// Shows a created alert once; false when |alert_id| is unknown.
bool ShowCreatedAlert(int64_t alert_id);
// Forgets the alert and closes it when it was shown; false when it is unknown.
bool DisposeCreatedAlert(int64_t alert_id);
void DisposeAlertsOf(const void* owner);
// The owner is going away: its alerts stay open and answerable, owned by nobody.
void ReleaseAlertsOf(const void* owner);
bool IsAlertKnown(int64_t alert_id);
}  // namespace internal

}  // namespace framework
