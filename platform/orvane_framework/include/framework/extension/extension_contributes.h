#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/variant/variant.h"
#include "framework/view_model.h"

namespace framework::extension {

// The view of a contributed item; views cast it back to their own base.
using ContributedView = std::shared_ptr<IStatefulObserver>;
// Makes the view of one contributed extension (may answer null: the item has no view).
using ContributedViewCreator = std::function<ContributedView(const base::variant::Variant* params)>;

// A view model that hosts the items other modules contribute at one contribution point.
// Its data source is an array of {"extension_id", "view", "visible"} maps; "view" is a
// handle that only ResolveItemView turns back into the item's view.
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

  // Makes one item per extension contributed to this point, in contribution order, with
  // its view built from |params|.
  void ActivateExtensions(const base::variant::Variant* params);
  // Drops every item and its view.
  void UnActivateExtensions();
  // Sorts the items (SortContributesDataSource) and hands them to the observer.
  void UpdateContributesDataSource();
  // Moves the items of |first_ids| to the front, in that order; the rest keep theirs.
  void SortByExtensionsId(const std::vector<std::string>& first_ids);

  // The view behind an item's "view" handle; null for a handle this object did not make.
  ContributedView ResolveItemView(uint64_t handle) const;
  // Told of every UpdateContributesDataSource with the item list.
  void SetContributesObserver(std::function<void(const base::variant::Variant&)> observer) {
    observer_ = std::move(observer);
  }

 protected:
  base::variant::Variant data_source_ = base::variant::Variant::MakeArray();

 private:
  std::string contributes_id_;
  std::map<uint64_t, ContributedView> views_;
  std::function<void(const base::variant::Variant&)> observer_;
};

// Host side: the extensions contributed to a point, in registration order.
void RegisterContribution(const std::string& contributes_id, const std::string& extension_id,
                          ContributedViewCreator creator = {});
void ClearContributions();

}  // namespace framework::extension
