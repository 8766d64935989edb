#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/variant/variant.h"

namespace framework::extension {

// A view model that hosts the items other modules contribute at one contribution point.
// Its data source is an array of {"extension_id", "view", "visible"} maps.
class ExtensionContributesImpl {
 public:
  explicit ExtensionContributesImpl(std::string contributes_id = std::string())
      : contributes_id_(std::move(contributes_id)) {}
  virtual ~ExtensionContributesImpl() = default;

  const std::string& contributes_id() const { return contributes_id_; }
  void set_contributes_id(std::string id) { contributes_id_ = std::move(id); }
  virtual int64_t GetViewContext() { return 0; }
  virtual void SortContributesDataSource() {}
  const base::variant::Variant& contributes_data_source() const { return data_source_; }

 protected:
  base::variant::Variant data_source_ = base::variant::Variant::MakeArray();

 private:
  std::string contributes_id_;
};

}  // namespace framework::extension
