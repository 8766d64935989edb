/*
 * Keeps one process-wide authentication service; callers share ownership, so replacing it doesn't
 * destroy an instance they still hold.
 */
#include "orvanesdk/utils/auth_service.h"

#include <utility>

namespace orvanesdk::utils::service {

namespace {
std::shared_ptr<AuthService>& Service() {
  static std::shared_ptr<AuthService> service;
  return service;
}
}  // namespace

std::shared_ptr<AuthService> GetAuthService() { return Service(); }
void SetAuthService(std::shared_ptr<AuthService> service) { Service() = std::move(service); }

}  // namespace orvanesdk::utils::service
