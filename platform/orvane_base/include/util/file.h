#pragma once

#include <string>

#include "base/location.h"

namespace util::file {

// True when |path| names an existing file or directory.
bool IsFileExist(const std::string& path);
// Removes the file at |path|; |recursive| also removes a directory with its contents.
// False when nothing was removed.
bool RemoveFile(const std::string& path, bool recursive, const base::Location& location);

}  // namespace util::file
