// Runs saved fuzz inputs through a target without libFuzzer, so the regression cases and
// seed corpora replay under ctest in every build. Arguments are files or folders.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "qt_once.h"

// Both entry points are defined by the fuzz target linked with this driver, under the names
// libFuzzer expects.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Returns 1 only when the file cannot be opened. A failed check inside the target aborts the
// process, so it never reaches the failure count.
int RunFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Printed before the run, so after an abort the last replay line names the input responsible.
  std::fprintf(stderr, "replay %s (%zu bytes)\n", path.c_str(), bytes.size());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the first input, since targets start Qt here.
  LLVMFuzzerInitialize(&argc, &argv);
  int failures = 0;
  size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        // Skips hidden files and subfolders; the walk is not recursive.
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
        failures += RunFile(entry.path());
        ++replayed;
      }
    } else if (std::filesystem::exists(path)) {
      failures += RunFile(path);
      ++replayed;
    } else {
      std::fprintf(stderr, "no such input: %s\n", argv[i]);
      ++failures;
    }
  }
  std::fprintf(stderr, "%zu inputs replayed\n", replayed);
  // Comes after the last input, because targets rely on the application while they run.
  orvane_fuzz::StopQt();
  return failures == 0 ? 0 : 1;
}
