/*
 * Opens http and https addresses by pushing the web view page with a map of its arguments.
 * OpenWebPage first asks IsWebUrl and pushes nothing when that fails.
 */
#include "orvane/web_page.h"

#include <cctype>
#include <string_view>

#include "base/log/log.h"

namespace orvane {

bool IsWebUrl(const std::string& url) {
  auto starts = [&url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  return starts("https://") || starts("http://");
}

framework::module::PageFuture OpenWebPage(const std::string& url,
                                          std::shared_ptr<framework::Context> context,
                                          bool open_inside, const base::variant::Variant* params,
                                          NavigateParams navigate_params) {
  // Addresses come from the host and its alerts: only web pages are opened.
  if (!IsWebUrl(url)) {
    BASE_LOG(base::log::kLevelWarning) << "refused to open a non-web address";
    return {};
  }
  base::variant::Variant page = base::variant::Variant::MakeMap();
  page.Set("url", url);
  page.Set("open_inside", open_inside);
  page.Set("page_instance_id", navigate_params.page_instance_id);
  // Without params the key is left out of the map.
  if (params) page.Set("params", *params);
  return framework::module::Navigator::Of(std::move(context), framework::kPageStackOwn)
      .Push(kWebViewPageUri, page);
}

}  // namespace orvane
