#include "orvane/beauty_util.h"

#include <atomic>

namespace orvane {

namespace {
std::atomic<bool> g_support_brivel{false};
std::atomic<bool> g_beauty_or_template_enabled{false};
}  // namespace

bool VideoBeautyUtil::IsSupportBrivelBeauty() { return g_support_brivel; }
void VideoBeautyUtil::SetSupportBrivelBeauty(bool support) { g_support_brivel = support; }

void BeautyTemplateUtil::EnableBeautyAndTemplate() { g_beauty_or_template_enabled = true; }
void BeautyTemplateUtil::DisableBeautyAndTemplate() { g_beauty_or_template_enabled = false; }
bool BeautyTemplateUtil::IsBeautyOrTemplateEnabled() { return g_beauty_or_template_enabled; }
void BeautyTemplateUtil::SetBeautyOrTemplateEnabled(bool enabled) {
  g_beauty_or_template_enabled = enabled;
}

}  // namespace orvane
