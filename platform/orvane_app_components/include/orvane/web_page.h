#pragma once

#include <memory>
#include <string>

#include "base/variant/variant.h"
#include "framework/context.h"
#include "framework/module/navigator.h"

namespace orvane {

// How a web page is opened: the instance of the web page it goes to.
struct NavigateParams {
  std::string page_instance_id = "default_instance_id";
};

inline constexpr const char* kWebViewPageUri = "orvane://page/webview";

// Whether |url| is an http or https address (the only ones opened).
bool IsWebUrl(const std::string& url);

// Opens |url| (refused, with an empty future, unless IsWebUrl) in the client's web page on the own stack of |context|: pushes
// kWebViewPageUri with {"url", "open_inside", "page_instance_id"} and, when |params| is
// not null, "params". The future is the page's.
framework::module::PageFuture OpenWebPage(const std::string& url,
                                          std::shared_ptr<framework::Context> context,
                                          bool open_inside, const base::variant::Variant* params,
                                          NavigateParams navigate_params);

}  // namespace orvane
