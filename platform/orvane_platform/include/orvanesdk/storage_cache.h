#pragma once

#include <string>

namespace orvanesdk::utils::storage::cache {

// A folder of the platform's cache.
class StorageReference {
 public:
  virtual ~StorageReference() = default;
  virtual std::string GetPath() const = 0;
};

// The folder downloaded images are kept in (the system's temporary folder unless the
// host set one).
const StorageReference& GetImagesStorageReference();
// Host side; an empty path goes back to the default.
void SetImagesStoragePath(const std::string& path);

}  // namespace orvanesdk::utils::storage::cache
