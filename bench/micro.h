#pragma once

#include <cstdint>
#include <functional>

#include "harness.h"

namespace bench {

// A micro benchmark's sample: |loop(n)| runs the measured statement n times (the loop is
// the benchmark's own, so the statement inlines). The count is fixed once, so that one sample
// takes about |target_seconds|; each sample answers nanoseconds per statement.
class MicroSampler {
 public:
  explicit MicroSampler(std::function<void(int64_t)> loop, double target_seconds = 0.004)
      : loop_(std::move(loop)) {
    int64_t n = 16;
    for (;;) {
      const double start = NowSeconds();
      loop_(n);
      const double took = NowSeconds() - start;
      if (took >= target_seconds / 4 || n > (int64_t{1} << 40)) {
        const double per = took / static_cast<double>(n);
        iterations_ = per > 0 ? static_cast<int64_t>(target_seconds / per) + 1 : n;
        break;
      }
      n *= 4;
    }
  }

  double operator()() const {
    const double start = NowSeconds();
    loop_(iterations_);
    return (NowSeconds() - start) * 1e9 / static_cast<double>(iterations_);
  }

 private:
  std::function<void(int64_t)> loop_;
  int64_t iterations_ = 1;
};

}  // namespace bench
