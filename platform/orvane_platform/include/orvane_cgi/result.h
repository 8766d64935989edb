#pragma once

#include <cstdint>
#include <string>

namespace ORVANE_CGI {

// The answer of one platform request.
struct Result {
  int32_t status_code = 0;  // 200 on success
  int32_t error = 0;        // 0 on success
  std::string body;         // the answer's text, JSON for configuration requests
};

}  // namespace ORVANE_CGI
