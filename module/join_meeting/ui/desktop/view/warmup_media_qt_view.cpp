#include "ui/desktop/view/warmup_media_qt_view.h"

#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "base/log/log.h"
#include "framework/variant_helpers.h"
#include "ui/desktop/view/page_dialog.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace join_meeting {

namespace {

struct NamedProp {
  int32_t id;
  const char* name;
};

constexpr NamedProp kProps[] = {
    {warmup_page::kPropUiData, "ui_data"},
    {warmup_page::kPropMediaInfo, "media_info"},
    {warmup_page::kPropWebviewInfo, "webview_info"},
    {warmup_page::kPropUpdateWebviewUrl, "update_webview_url"},
    {warmup_page::kPropFullShowState, "full_show_state"},
    {warmup_page::kPropDisposeView, "dispose_view"},
    {warmup_page::kPropPlaylist, "playlist"},
    {warmup_page::kPropCloseJoinPage, "close_join_page"},
    {warmup_page::kPropClipboardText, "clipboard_text"},
    {warmup_page::kPropInviteButtonVisible, "invite_button_visible"},
    {warmup_page::kPropCopyButtonVisible, "copy_button_visible"},
    {warmup_page::kPropWindowDeactivated, "window_deactivated"},
};

}  // namespace

WarmupMediaQTView::WarmupMediaQTView() = default;

WarmupMediaQTView::~WarmupMediaQTView() = default;

QWidget* WarmupMediaQTView::BuildFrame(QWidget* parent, base::variant::Variant*) {
  return CreatePageDialog(this, parent, QSize(960, 600));
}

std::string WarmupMediaQTView::PropertyLine(int32_t prop_id, const base::variant::Variant& value) {
  const char* name = "unknown";
  for (const NamedProp& prop : kProps) {
    if (prop.id == prop_id) name = prop.name;
  }
  return std::string("warmup: ") + name + " " + framework::VariantToString(value);
}

void WarmupMediaQTView::OnViewModelBoundEx(framework::StatefulViewModel*) {
  std::weak_ptr<AppBaseView> weak = weak_from_this();
  for (const NamedProp& prop : kProps) {
    BindProp(prop.id, [weak, id = prop.id, this](const base::variant::Variant* value,
                                                 const base::variant::Variant*) {
      if (!weak.lock()) {
        BASE_LOG(base::log::kLevelError) << "self is released";
        return;
      }
      std::printf("%s\n", PropertyLine(id, value ? *value : base::variant::Variant()).c_str());
      std::fflush(stdout);
      if (id != warmup_page::kPropDisposeView) return;
      // Closed on a later turn: the view model is still inside the call that set it.
      QTimer::singleShot(0, this, [weak, this] {
        if (weak.lock()) Close();
      });
    });
  }
}

}  // namespace join_meeting
