#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/variant/variant.h"

namespace orvane_common::utils::sidebar {

// The meeting window's sidebar tabs, by extension id.
void OpenApp(const std::string& app_id, int32_t position, int32_t source,
             const base::variant::Variant* params, bool activate);
// Opens the tab when it is closed, closes it when it is open.
void QuickOpenOrCloseApp(const std::string& app_id);
bool IsAppOpened(const std::string& app_id, int32_t position, bool include_hidden);

// Host side: the open tabs, and every call as "open:ID", "close:ID".
void SetAppOpened(const std::string& app_id, bool opened);
const std::vector<std::string>& SidebarCalls();
void ResetSidebar();

}  // namespace orvane_common::utils::sidebar
