#pragma once

#include "widget_kit/app_views.h"

namespace join_meeting {

class SelectJoinModeQtDialog;

// The window in which the user picks how this device joins: a modal dialog over the
// window of the page that asked for the choice.
class SelectJoinModeQtView : public AppQTWindowView {
  Q_OBJECT

 public:
  SelectJoinModeQtView();
  ~SelectJoinModeQtView() override;

  SelectJoinModeQtDialog* dialog() const { return dialog_; }

  // BaseDialogDelegate.
  void OnDestroyEvent(BaseDialog* dialog) override;

 protected:
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  void OnActivate() override;
  QWidget* BuildFrame(QWidget* parent, base::variant::Variant* params) override;

 private:
  // The window of the page that pushed this one, as the page parameters name it.
  static QWidget* RequesterWindow(QWidget* parent, const base::variant::Variant& params);

  SelectJoinModeQtDialog* dialog_ = nullptr;
};

}  // namespace join_meeting
