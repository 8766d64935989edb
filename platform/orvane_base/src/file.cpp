/*
 * Wraps std::filesystem calls in their error_code forms, so failures answer false.
 */
#include "util/file.h"

#include <filesystem>
#include <system_error>

namespace util::file {

bool IsFileExist(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool RemoveFile(const std::string& path, bool recursive, const base::Location&) {
  if (path.empty()) return false;
  std::error_code error;
  // On failure remove_all answers the largest uintmax_t, which passes > 0; !error rejects it.
  if (recursive) return std::filesystem::remove_all(path, error) > 0 && !error;
  return std::filesystem::remove(path, error) && !error;
}

}  // namespace util::file
