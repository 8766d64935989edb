#pragma once

#include <cstdint>
#include <memory>

namespace orvanesdk::utils::service {

// The platform's authentication service: the account's authorization state (2: authorized).
class AuthService {
 public:
  virtual ~AuthService() = default;
  virtual int32_t GetAuthorizationState() const = 0;
};

// Null until the host provides one.
std::shared_ptr<AuthService> GetAuthService();
// Host side.
void SetAuthService(std::shared_ptr<AuthService> service);

}  // namespace orvanesdk::utils::service
