#include "orvane_common/utils/context.h"

namespace orvane_common::utils::context {

namespace {
std::string& AppName() {
  static std::string name = "Orvane Meeting";
  return name;
}
base::variant::Variant& PrivateSdkIcon() {
  static base::variant::Variant icon;
  return icon;
}
}  // namespace

std::string GetAppName() { return AppName(); }
base::variant::Variant GetPrivateSdkIcon() { return PrivateSdkIcon(); }
void SetAppName(const std::string& name) { AppName() = name; }
void SetPrivateSdkIcon(const base::variant::Variant& icon) { PrivateSdkIcon() = icon; }

}  // namespace orvane_common::utils::context
