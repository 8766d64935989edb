#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/view.h"
#include "framework/view_model.h"
#include "widget_kit/base_dialog.h"

// The widget kit's view bases. A view is bound to its view model (BindViewModel), built
// (its BuildFrame makes the widget; the view model then gets OnNewParams and
// OnViewAttached; then OnActivate), and finally disposed (OnDeactivate, the view model's
// OnViewDetached, OnDispose, and the frame goes away).

class AppBaseView : public framework::View<framework::StatefulViewModel>,
                    public std::enable_shared_from_this<AppBaseView> {
 public:
  AppBaseView();
  ~AppBaseView() override;

  // Attaches the view model with |params| (may be null) and runs OnActivate; once.
  virtual void Activate(const base::variant::Variant* params);
  // Runs OnDeactivate, unbinds the view's properties and detaches the view model.
  virtual void Deactivate();
  // Deactivates, runs OnDispose and lets the frame go. Safe to call twice and from inside
  // itself (the second call does nothing).
  virtual void Dispose();
  virtual bool IsNativeView() const { return false; }

  bool IsActivated() const { return activated_; }
  bool IsDisposed() const { return disposed_; }
  // The id under which LiveViewRegistry finds this view; 0 until it is activated.
  uint64_t view_id() const { return view_id_; }

 protected:
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnDispose() {}
  // The widget to release when the view is disposed; null when there is none.
  virtual QWidget* FrameToRelease() { return nullptr; }

 private:
  bool activated_ = false;
  bool disposing_ = false;
  bool disposed_ = false;
  uint64_t view_id_ = 0;
};

template <class W>
class AppBaseUIView : public AppBaseView {
 public:
  // Builds the frame under |parent_widget| and, with |activate|, activates the view.
  void Build(std::weak_ptr<AppBaseView> parent, W* parent_widget, base::variant::Variant params,
             bool activate = true) {
    parent_ = std::move(parent);
    params_ = std::move(params);
    if (!frame_) {
      frame_ = BuildFrame(parent_widget, &params_);
      OnFrameBuilt(frame_);
    }
    if (activate) Activate(&params_);
  }

  W* frame() const { return frame_.data(); }
  std::weak_ptr<AppBaseView> parent_view() const { return parent_; }
  const base::variant::Variant& build_params() const { return params_; }

  // True when the page request came from native (non-Qt) code.
  static bool IsFromNative(const base::variant::Variant& params) {
    return params.GetBool("is_from_native");
  }

 protected:
  virtual W* BuildFrame(W* parent, base::variant::Variant* params) = 0;
  virtual void OnFrameBuilt(W*) {}
  QWidget* FrameToRelease() override { return frame_.data(); }
  // Drops the reference to |frame| while it is being destroyed, so nothing touches it.
  void ForgetFrame(W* frame) {
    if (frame_ == frame) frame_.clear();
  }

 private:
  std::weak_ptr<AppBaseView> parent_;
  base::variant::Variant params_;
  QPointer<W> frame_;
};

class QFPopupTips;

class AppBaseQTView : public AppBaseUIView<QWidget> {
 public:
  ~AppBaseQTView() override;

  // Centres the frame on the window of the page |uri| (inset by the margins), or on the
  // current screen when that page has no window.
  void MakeSameCenterToScheme(const std::string& uri, int left, int top, int right, int bottom);

  // Moves |widget| from |start| to |end| in |seconds|, then runs |done| with the widget
  // (not when the widget went meanwhile). A new move of the same widget replaces one
  // still running, whose |done| then does not run.
  void DoMoveWidgetAnimation(QWidget* widget, const QPoint& start, const QPoint& end,
                             float seconds, std::function<void(QWidget*)> done);
  // Tests: moves happen at once (and |done| runs inside DoMoveWidgetAnimation).
  static void SetAnimationsImmediate(bool immediate);

  // A bubble pointing at |anchor| (global): |placement| 4 puts it below the anchor, other
  // values above; |arrow| is the arrow's side and only decorates.
  struct BubbleTipsParams {
    QWidget* target = nullptr;
    QString text;
    QPoint anchor;
    int duration_ms = 3000;
    int placement = 4;
    int arrow = 2;
    std::function<void()> close_callback;
  };
  // Shows the view's bubble (closing an earlier one); null without a target.
  QFPopupTips* ShowTips(const BubbleTipsParams& params);
  void HideTips();
  QFPopupTips* tips() const;

 private:
  QPointer<QFPopupTips> tips_;
};

// Held in a std::shared_ptr: the frame's destruction reaches the view through a weak
// reference and disposes it.
class AppQTView : public AppBaseQTView {
 public:
  void ShowToast(const QString& text, int duration_ms = 2000);

 protected:
  // The frame was destroyed (by Qt or by the user closing the window).
  virtual void OnFrameDestoryed(QWidget* frame);
  void OnFrameBuilt(QWidget* frame) override;
};

// A view whose frame is a top-level window.
class AppQTWindowView : public QObject, public AppQTView, public BaseDialogDelegate {
  Q_OBJECT

 public:
  AppQTWindowView();
  ~AppQTWindowView() override;

  // Builds the window (no parent widget) with the page parameters and activates the view.
  void Build(std::weak_ptr<AppBaseView> parent, std::unique_ptr<base::variant::Variant> params);
  using AppQTView::Build;

  virtual void Show();
  virtual void Hide();
  // Closes the window; it is deleted, the view disposes once the window is gone.
  virtual void Close();
  // True once Close() queued the window for deletion: the page is on its way out.
  bool IsClosing() const { return closing_; }
  void BringToTop();
  // Shows the window modally (blocks in a local event loop when |block|).
  void DoModal(bool block, Qt::WindowModality modality = Qt::ApplicationModal);

  // BaseDialogDelegate: answering false keeps the window open.
  bool OnCloseEvent(BaseDialog* dialog) override;
  void OnDestroyEvent(BaseDialog* dialog) override;

 protected:
  // A window closed by the user is deleted, which disposes the view.
  void OnFrameBuilt(QWidget* frame) override;

 private:
  bool closing_ = false;
};

// A window view that shows the items other modules contribute to it. Bound to a view
// model that hosts contributed items, it receives their list (the data source) whenever the
// view model publishes it, and one item's new state through HandleUpdateItemView.
class ContributeQTWindowView : public AppQTWindowView {
  Q_OBJECT

 public:
  ContributeQTWindowView();
  ~ContributeQTWindowView() override;

  const base::variant::Variant& contributes_data_source() const { return data_source_; }
  // One item ({"extension_id", "visible"}) changed its state.
  virtual void HandleUpdateItemView(const base::variant::Variant* item) { (void)item; }

 protected:
  void OnViewModelBoundEx(framework::StatefulViewModel* view_model) override;
  // The data source was replaced; place the items.
  virtual void HandleUpdateContributesDataSource() {}
  // The view behind an item's "view" handle; null when it is none of the bound view model's.
  std::shared_ptr<AppBaseView> ResolveItemView(const base::variant::Variant& item) const;
  base::variant::Variant& mutable_data_source() { return data_source_; }

 private:
  base::variant::Variant data_source_ = base::variant::Variant::MakeArray();
};
