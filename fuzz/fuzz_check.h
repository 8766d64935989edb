#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: say which and abort, so libFuzzer keeps the
// input and the replay driver fails its test.
#define ORVANE_FUZZ_CHECK(condition, what)                                             \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, what, \
                   #condition);                                                        \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)
