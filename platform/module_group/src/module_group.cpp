#include "module_group/module_group.h"

#include <atomic>

namespace inmeeting {

namespace {
std::atomic<int> g_init_count{0};
std::atomic<int> g_uninit_count{0};
std::atomic<bool> g_initialized{false};
}  // namespace

void InitModuleGroup() {
  ++g_init_count;
  g_initialized = true;
}

void UninitModuleGroup() {
  ++g_uninit_count;
  g_initialized = false;
}

int InitModuleGroupCount() { return g_init_count; }
int UninitModuleGroupCount() { return g_uninit_count; }
bool IsModuleGroupInitialized() { return g_initialized; }

void ResetModuleGroupForTesting() {
  g_init_count = 0;
  g_uninit_count = 0;
  g_initialized = false;
}

}  // namespace inmeeting
