/*
 * Keeps one shared list of contributed view creators and turns those matching an instance's
 * contributes_id_ into data rows and views. Registration fills the list first; ActivateExtensions
 * then runs the creators, and UpdateContributesDataSource sorts the rows and hands them to the
 * observer. A row carries only a numeric handle, which ResolveItemView maps back to the view.
 */
#include "framework/extension/extension_contributes.h"

#include <algorithm>

namespace framework::extension {

using base::variant::Variant;

namespace {

struct Contribution {
  std::string contributes_id;
  std::string extension_id;
  ContributedViewCreator creator;
};

// Registered by the host on the UI thread, like the view models that read it.
std::vector<Contribution>& Contributions() {
  static std::vector<Contribution> contributions;
  return contributions;
}

}  // namespace

void RegisterContribution(const std::string& contributes_id, const std::string& extension_id,
                          ContributedViewCreator creator) {
  Contributions().push_back({contributes_id, extension_id, std::move(creator)});
}

void ClearContributions() { Contributions().clear(); }

// Clears the previous rows and views first, so activating twice does not double them. Handles
// restart at 1 each time, so a handle belongs to one activation only. The observer is not called
// from here.
void ExtensionContributesImpl::ActivateExtensions(const Variant* params) {
  UnActivateExtensions();
  uint64_t next_handle = 1;
  for (const Contribution& contribution : Contributions()) {
    if (contribution.contributes_id != contributes_id_) continue;
    // Zero marks a row without a view: a missing creator or a null result still yields a row, and
    // views_ never holds key 0.
    uint64_t handle = 0;
    if (contribution.creator) {
      if (ContributedView view = contribution.creator(params)) {
        handle = next_handle++;
        views_[handle] = std::move(view);
      }
    }
    data_source_.Append(Variant{{"extension_id", contribution.extension_id},
                                {"view", handle},
                                {"visible", true}});
  }
}

void ExtensionContributesImpl::UnActivateExtensions() {
  data_source_ = Variant::MakeArray();
  views_.clear();
}

void ExtensionContributesImpl::UpdateContributesDataSource() {
  SortContributesDataSource();
  if (observer_) observer_(data_source_);
}

// Ids missing from first_ids all rank as first_ids.size(), so they go last in their present order.
// With first_ids {b, a}, rows c, a, b, d become b, a, c, d.
void ExtensionContributesImpl::SortByExtensionsId(const std::vector<std::string>& first_ids) {
  auto rank = [&first_ids](const Variant& item) {
    auto it = std::find(first_ids.begin(), first_ids.end(), item.GetString("extension_id"));
    return static_cast<size_t>(it - first_ids.begin());
  };
  Variant::Array items = data_source_.AsArray();
  std::stable_sort(items.begin(), items.end(),
                   [&rank](const Variant& a, const Variant& b) { return rank(a) < rank(b); });
  data_source_ = Variant(std::move(items));
}

ContributedView ExtensionContributesImpl::ResolveItemView(uint64_t handle) const {
  auto it = views_.find(handle);
  return it == views_.end() ? nullptr : it->second;
}

}  // namespace framework::extension
