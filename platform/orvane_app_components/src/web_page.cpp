#include "orvane/web_page.h"

namespace orvane {

framework::module::PageFuture OpenWebPage(const std::string& url,
                                          std::shared_ptr<framework::Context> context,
                                          bool open_inside, const base::variant::Variant* params,
                                          NavigateParams navigate_params) {
  base::variant::Variant page = base::variant::Variant::MakeMap();
  page.Set("url", url);
  page.Set("open_inside", open_inside);
  page.Set("page_instance_id", navigate_params.page_instance_id);
  if (params) page.Set("params", *params);
  return framework::module::Navigator::Of(std::move(context), framework::kPageStackOwn)
      .Push(kWebViewPageUri, page);
}

}  // namespace orvane
