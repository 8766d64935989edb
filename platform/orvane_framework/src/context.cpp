#include "framework/context.h"

namespace framework {

namespace {
// Contexts may be made off the UI thread (a module's worker building a view model).
std::atomic<int64_t> g_next_context_id{1};
}  // namespace

Context::Context() : id_(g_next_context_id.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace framework
