#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/variant/variant.h"

namespace framework {

// The shared null Variant.
const base::variant::Variant& GetEmptyVariant();

// Log text of a Variant with the values of secret keys masked; "null" for a null pointer.
std::string VariantToString(const base::variant::Variant* value);
std::string VariantToString(const base::variant::Variant& value);
// The same with the nicknames it carries ("nickname" and "nick_name" texts, at any depth)
// masked as util::convert::ConvertSensitiveMask masks them: for join parameters and other
// maps that hold the user's name.
std::string VariantToStringMaskingNicknames(const base::variant::Variant& value);

// The entries of a map Variant as texts: strings as they are, numbers and bools in decimal
// ("1"/"0" for bools), nested values as their JSON text. Not a map: an empty map.
std::map<std::string, std::string> VariantToStdMap(const base::variant::Variant& value);

// Writes a string, integer (unsigned ones stay unsigned), bool ("1"/"0") or double
// (shortest round-trip form) as text; false, leaving |text| alone, for other kinds.
bool ScalarToText(const base::variant::Variant& value, std::string* text);

// The value as an int32 when it is an integer of any width that fits; nothing for other
// kinds and for numbers out of range (which a plain read would wrap).
std::optional<int32_t> Int32Of(const base::variant::Variant& value);

}  // namespace framework
