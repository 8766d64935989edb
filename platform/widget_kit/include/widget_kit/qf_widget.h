#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

// A plain container that paints the background and border its style sheet gives it
// (QWidget subclasses do not, unless asked to).
//
// SetAnchor keeps the widget, outside any layout, at a place of its parent: the vertical
// flag picks top, centre or bottom (bottom wins over centre), the horizontal one left,
// centre or right (centre without one), each inset by the margins. The widget follows
// every resize of its parent; with |raise| it also stays above its siblings.
class QFWidget : public QWidget {
  Q_OBJECT

 public:
  using ResizeCallback = std::function<void(const QSize& size)>;

  explicit QFWidget(QWidget* parent = nullptr);
  ~QFWidget() override;

  // Keeps the window above others; a visible window stays visible.
  void SetTopMost(bool top_most);
  bool IsTopMost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

  // |callback| runs on every resize while |context| lives.
  void RegisterResizeCallback(QObject* context, ResizeCallback callback);

  void SetAnchor(Qt::Alignment alignment, const QMargins& margins, bool raise);
  // Places the widget by its anchor now; does nothing without an anchor or a parent.
  void UpdateAnchorPosition();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ResizeListener {
    QPointer<QObject> context;
    ResizeCallback callback;
  };
  std::vector<ResizeListener> resize_listeners_;
  bool anchored_ = false;
  Qt::Alignment anchor_alignment_;
  QMargins anchor_margins_;
  bool anchor_raise_ = false;
  QPointer<QWidget> anchor_parent_;
};
