#include "framework/string_provider.h"

#include "framework/presenter.h"

namespace framework {

StringProvider* StringProvider::GetInstance() {
  static StringProvider provider;
  return &provider;
}

std::string StringProvider::GetString(uint32_t id) const {
  IPresenter* presenter = GetPresenter();
  return presenter ? presenter->GetText(TextKind::kLocalized, id) : std::string();
}

}  // namespace framework
