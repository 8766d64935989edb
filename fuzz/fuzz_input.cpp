/*
 * Decodes raw fuzz bytes into numbers, strings and Variant trees, so the same input yields the
 * same payload on each replay. The generators share one read cursor inside FuzzInput, which makes
 * the order of reads the input format: adding, dropping or reordering a read changes what saved
 * inputs decode to. GenerateVariant and GeneratePayload set up a value budget and pass it by
 * reference into the recursive Generate, which picks a kind and calls the smaller generators.
 * Exhausted input reads as zero and so selects the first case of each switch.
 */
#include "fuzz_input.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvane_fuzz {

using base::variant::Variant;

// Most significant byte first: 01 02 03 04 gives 0x01020304, and a lone last byte 01 gives
// 0x01000000 because the missing bytes read as zero.
uint32_t FuzzInput::Uint32() {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
  return value;
}

uint64_t FuzzInput::Uint64() { return (static_cast<uint64_t>(Uint32()) << 32) | Uint32(); }

// Spends no byte for n of zero, one byte up to 256 and four above that, so a choice that grows
// past 256 shifts all later reads. With n = 12, byte 13 gives 1.
size_t FuzzInput::Below(size_t n) {
  if (n == 0) return 0;
  if (n <= 256) return Byte() % n;
  return Uint32() % n;
}

// The single length byte caps the result at 255 whatever max_length is. Length byte 200 with a
// maximum of 64 and 10 bytes left gives 10 bytes.
std::string FuzzInput::Bytes(size_t max_length) {
  size_t length = std::min<size_t>(Byte(), max_length);
  // Measured after the length byte is consumed; the inner min keeps the unsigned subtraction from
  // wrapping.
  length = std::min(length, size_ - std::min(offset_, size_));
  std::string text(reinterpret_cast<const char*>(data_ + offset_), length);
  offset_ += length;
  return text;
}

namespace {

// Integers where range checks break: zero, -1, the 32- and 64-bit edges.
Variant LimitInteger(FuzzInput& input) {
  switch (input.Below(12)) {
    case 0: return Variant(int32_t{0});
    case 1: return Variant(int32_t{-1});
    case 2: return Variant(int32_t{1});
    case 3: return Variant(std::numeric_limits<int32_t>::max());
    case 4: return Variant(std::numeric_limits<int32_t>::min());
    // One past the int32_t maximum, so it needs the wider type; case 8 does the same at the
    // int64_t edge.
    case 5: return Variant(int64_t{1} << 31);
    case 6: return Variant(std::numeric_limits<int64_t>::max());
    case 7: return Variant(std::numeric_limits<int64_t>::min());
    case 8: return Variant(uint64_t{1} << 63);
    case 9: return Variant(std::numeric_limits<uint64_t>::max());
    case 10: return Variant(std::numeric_limits<uint32_t>::max());
    default: return Variant(static_cast<int32_t>(input.Byte()));
  }
}

Variant RawInteger(FuzzInput& input) {
  switch (input.Below(4)) {
    case 0: return Variant(static_cast<int32_t>(input.Uint32()));
    case 1: return Variant(input.Uint32());
    case 2: return Variant(static_cast<int64_t>(input.Uint64()));
    default: return Variant(input.Uint64());
  }
}

Variant GenerateDouble(FuzzInput& input) {
  switch (input.Below(6)) {
    case 0: return Variant(0.0);
    case 1: return Variant(-1.5);
    case 2: return Variant(std::numeric_limits<double>::infinity());
    case 3: return Variant(std::numeric_limits<double>::quiet_NaN());
    case 4: return Variant(1e300);
    default: {
      uint64_t bits = input.Uint64();
      double value;
      // Copies the bit pattern instead of converting the number, so subnormals and unusual NaNs
      // can come up too.
      std::memcpy(&value, &bits, sizeof value);
      return Variant(value);
    }
  }
}

std::string GenerateKey(FuzzInput& input, const std::vector<std::string_view>& keys,
                        const VariantBounds& bounds) {
  // Seven in eight keys come from the list. Exhausted input gives 0 here and falls through to an
  // empty string, and an empty list skips the choice without spending a byte.
  if (!keys.empty() && input.Below(8) != 0) return std::string(keys[input.Below(keys.size())]);
  return input.Bytes(bounds.max_string);
}

// The budget is shared by the whole tree and counts containers as well as leaves: with 3 left, an
// array takes one and leaves room for two values beneath it.
Variant Generate(FuzzInput& input, const std::vector<std::string_view>& keys,
                 const VariantBounds& bounds, int depth, size_t& budget) {
  if (budget == 0) return Variant();
  --budget;
  const bool may_nest = depth < bounds.max_depth;
  // At the depth limit the range shrinks to 8, which puts the array and map cases out of reach.
  // With max_depth 6, containers sit at depths 0 to 5 and the deepest values at 6.
  switch (input.Below(may_nest ? 10 : 8)) {
    case 0: return Variant();
    case 1: return Variant(input.Byte() % 2 == 1);
    case 2: return LimitInteger(input);
    case 3: return RawInteger(input);
    case 4: return GenerateDouble(input);
    case 5: return Variant(GenerateKey(input, keys, bounds));
    case 6: return Variant(input.Bytes(bounds.max_string));
    case 7: return Variant(std::string());
    case 8: {
      Variant array = Variant::MakeArray();
      size_t count = input.Below(8);
      for (size_t i = 0; i < count && budget > 0; ++i) {
        array.Append(Generate(input, keys, bounds, depth + 1, budget));
      }
      return array;
    }
    default: {
      Variant map = Variant::MakeMap();
      size_t count = input.Below(10);
      for (size_t i = 0; i < count && budget > 0; ++i) {
        // Read in its own statement because C++ leaves the order of argument evaluation open, and
        // the key's bytes must come before the value's. A repeated key still uses up budget.
        std::string key = GenerateKey(input, keys, bounds);
        map.Set(key, Generate(input, keys, bounds, depth + 1, budget));
      }
      return map;
    }
  }
}

}  // namespace

Variant GenerateVariant(FuzzInput& input, const std::vector<std::string_view>& keys,
                        const VariantBounds& bounds) {
  size_t budget = bounds.max_values;
  return Generate(input, keys, bounds, 0, budget);
}

Variant GeneratePayload(FuzzInput& input, const std::vector<std::string_view>& keys,
                        const VariantBounds& bounds) {
  // Exhausted input takes this branch and ends as a null Variant.
  if (input.Below(8) == 0) return GenerateVariant(input, keys, bounds);
  size_t budget = bounds.max_values;
  Variant map = Variant::MakeMap();
  size_t count = input.Below(12);
  for (size_t i = 0; i < count && budget > 0; ++i) {
    std::string key = GenerateKey(input, keys, bounds);
    // Starts at depth 1 since the map itself is depth 0; unlike in GenerateVariant, that outer map
    // is not charged to the budget.
    map.Set(key, Generate(input, keys, bounds, 1, budget));
  }
  return map;
}

}  // namespace orvane_fuzz
