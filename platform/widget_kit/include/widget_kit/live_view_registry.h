#pragma once

#include <cstdint>
#include <memory>

class AppBaseView;

// The views that are alive, by id. A view id travels where a page names the view that
// asked for it ("view_context"); looking it up never reaches a view that is gone, and an
// id is never given out twice.
class LiveViewRegistry {
 public:
  // Registers |view| and answers its id (never 0). A view registered already keeps its id.
  static uint64_t Register(const std::shared_ptr<AppBaseView>& view);
  static void Unregister(uint64_t id);
  // The live view of |id|; null for 0, an unknown id or a view released meanwhile.
  static std::shared_ptr<AppBaseView> Find(uint64_t id);
  static size_t size();
};
