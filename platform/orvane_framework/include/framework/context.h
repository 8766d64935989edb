#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace framework {

// Where a view model lives: the navigator finds a view model's page through it.
class Context {
 public:
  Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  int64_t id() const { return id_; }
  // The navigator's page this context belongs to; 0 when none.
  int64_t page_id() const { return page_id_.load(); }
  void set_page_id(int64_t page_id) { page_id_.store(page_id); }
  // The id of the live view this context's view model is shown by; 0 when none.
  uint64_t view_id() const { return view_id_.load(); }
  void set_view_id(uint64_t view_id) { view_id_.store(view_id); }

 private:
  int64_t id_;
  std::atomic<int64_t> page_id_{0};
  std::atomic<uint64_t> view_id_{0};
};

}  // namespace framework
