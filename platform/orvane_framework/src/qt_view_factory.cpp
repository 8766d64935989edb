#include "zyui/qt_view_factory.h"

namespace zyui {

ZYQtViewCustomizableFactory& ZYQtViewCustomizableFactory::Instance() {
  static ZYQtViewCustomizableFactory factory;
  return factory;
}

void ZYQtViewCustomizableFactory::RegisterCreator(const std::string& id, Creator creator) {
  creators_[id] = std::move(creator);
}

bool ZYQtViewCustomizableFactory::HasCreator(const std::string& id) const {
  return creators_.count(id) != 0;
}

NativeView* ZYQtViewCustomizableFactory::Create(const std::string& id, NativeView* parent,
                                                int index) const {
  auto it = creators_.find(id);
  return it == creators_.end() || !it->second ? nullptr : it->second(parent, index);
}

}  // namespace zyui
