#pragma once

#include <string>

#include "base/variant/variant.h"

namespace orvane_common::utils::context {

// The application's name as windows show it.
std::string GetAppName();
// The icon of a private deployment (a resource path), or null for the public client.
base::variant::Variant GetPrivateSdkIcon();

// Host side.
void SetAppName(const std::string& name);
void SetPrivateSdkIcon(const base::variant::Variant& icon);

}  // namespace orvane_common::utils::context
