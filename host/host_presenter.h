#pragma once

#include <QPointer>

#include <cstdint>
#include <map>
#include <string>

#include "framework/presenter.h"

class QDialog;
class QLabel;

namespace orvane_host {

// Shows the module's alerts as small non-modal dialogs and its toasts as frameless
// labels; texts come from the host's text table.
class HostPresenter : public framework::IPresenter {
 public:
  HostPresenter() = default;
  ~HostPresenter() override;
  HostPresenter(const HostPresenter&) = delete;
  HostPresenter& operator=(const HostPresenter&) = delete;

  void ShowAlert(int64_t alert_id, const framework::AlertOptions& options) override;
  void UpdateAlert(int64_t alert_id, const base::variant::Variant& ui) override;
  void CloseAlert(int64_t alert_id) override;
  int64_t ShowToast(const framework::ToastOptions& options) override;
  void CloseToast(int64_t toast_id) override;
  void DisposeLoading(const base::variant::Variant* params) override;
  std::string GetText(framework::TextKind kind, uint32_t id) override;
  std::string FormatText(framework::TextKind kind, uint32_t id,
                         const std::map<std::string, std::string>& args) override;

  // The dialog of a shown alert, or null; for tests and screenshots.
  QDialog* AlertDialog(int64_t alert_id) const;
  QLabel* Toast(int64_t toast_id) const;

 private:
  void Answer(int64_t alert_id, int32_t button_code);

  std::map<int64_t, QPointer<QDialog>> alerts_;
  std::map<int64_t, QPointer<QLabel>> toasts_;
  int64_t next_toast_id_ = 1;
};

}  // namespace orvane_host
