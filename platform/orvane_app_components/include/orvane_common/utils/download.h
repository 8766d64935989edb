#pragma once

#include <string>

namespace orvane_common::utils {

// Where the picture at |url| is downloaded to inside |folder|: a name made of a hash of
// the whole address, with the address's extension when it has a plain one (".png").
std::string GenerateDownloadImagePath(const std::string& url, const std::string& folder);

}  // namespace orvane_common::utils
