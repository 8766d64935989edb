#pragma once

#include <functional>
#include <map>
#include <string>

namespace zyui {

// A view of the declarative framework backed by a native (Qt) widget.
class NativeView {
 public:
  virtual ~NativeView() = default;
};

// Makes the native views that declarative pages embed, by view id.
class ZYQtViewCustomizableFactory {
 public:
  using Creator = std::function<NativeView*(NativeView* parent, int index)>;
  static ZYQtViewCustomizableFactory& Instance();
  // Registering an id again replaces its creator.
  void RegisterCreator(const std::string& id, Creator creator);
  bool HasCreator(const std::string& id) const;
  // A new view from the creator of |id|, or null.
  NativeView* Create(const std::string& id, NativeView* parent, int index) const;

 private:
  std::map<std::string, Creator> creators_;
};

}  // namespace zyui
