#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant/variant.h"

namespace orvane_fuzz {

// Reads a fuzz input front to back; past the end every read answers zero, so a short
// input still decodes into a whole (short) program.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return offset_ >= size_; }
  uint8_t Byte() { return empty() ? 0 : data_[offset_++]; }
  uint32_t Uint32();
  uint64_t Uint64();
  // A number in [0, n); zero when n is zero.
  size_t Below(size_t n);
  // Up to |max_length| bytes, the length read first.
  std::string Bytes(size_t max_length);

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};

// Bounds of a generated payload: nesting depth and the number of values in the tree.
struct VariantBounds {
  int max_depth = 6;
  size_t max_values = 64;
  size_t max_string = 64;
};

// A Variant tree decoded from |input|: every kind but pointers, integers often at their
// limits, map keys mostly from |keys| and strings mostly from |keys| or the input.
base::variant::Variant GenerateVariant(FuzzInput& input, const std::vector<std::string_view>& keys,
                                       const VariantBounds& bounds = {});

// A payload as events carry them: usually a map, sometimes any other value.
base::variant::Variant GeneratePayload(FuzzInput& input, const std::vector<std::string_view>& keys,
                                       const VariantBounds& bounds = {});

}  // namespace orvane_fuzz
