/*
 * Keeps one images path for the whole process, guarded by a mutex and handed out through a const
 * reference that sees later changes.
 */
#include "orvanesdk/storage_cache.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace orvanesdk::utils::storage::cache {

namespace {

class ImagesStorage : public StorageReference {
 public:
  std::string GetPath() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    // Empty means unset, so setting an empty path brings back the default, e.g. /tmp/orvane_images
    // when the temp directory is /tmp.
    if (!path_.empty()) return path_;
    std::error_code error;
    auto temp = std::filesystem::temp_directory_path(error);
    return error ? std::string() : (temp / "orvane_images").string();
  }
  void SetPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
  }

 private:
  mutable std::mutex mutex_;
  std::string path_;
};

ImagesStorage& Images() {
  static ImagesStorage storage;
  return storage;
}

}  // namespace

const StorageReference& GetImagesStorageReference() { return Images(); }
void SetImagesStoragePath(const std::string& path) { Images().SetPath(path); }

}  // namespace orvanesdk::utils::storage::cache
