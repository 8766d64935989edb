/*
 * Implements a value that is null, a scalar, a pointer, a string, an array or a map, as told by
 * kind_. Scalars and pointers sit in scalar_; strings, arrays and maps sit behind the shared
 * pointer heap_, so a copy shares storage and MutableMap or MutableArray clones it before a write.
 * Reading the wrong kind, a missing key or an index past the end gives a default, null or an empty
 * container. kind_ must match what heap_ holds, since the casts do not check it.
 */
#include "base/variant/variant.h"

#include <array>
#include <string>
#include <utility>

#include "variant_text.h"

namespace base::variant {

namespace {

// Matched whole; associator_participate_key is the one name here that the fragments in IsSecretKey
// would not catch.
constexpr std::array<std::string_view, 4> kSecretKeys = {
    "password", "token", "webinar_token", "associator_participate_key"};

// The result is a further owner, so use_count() goes up while it lives; MutableMap and
// MutableArray test the count before they call this.
template <class T>
std::shared_ptr<T> HeapAs(const std::shared_ptr<void>& heap) {
  return std::static_pointer_cast<T>(heap);
}

}  // namespace

// Any key that looks secret, in any case: "Password", "meeting_password", "pwd",
// "access_token", "client_secret", and the four names.
bool IsSecretKey(std::string_view key) noexcept {
  std::string lower(key);
  // Only ASCII letters are folded, so the result does not depend on the locale.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (auto secret : kSecretKeys) {
    if (lower == secret) return true;
  }
  for (std::string_view part : {"password", "pwd", "token", "secret"}) {
    if (lower.find(part) != std::string::npos) return true;
  }
  return false;
}

// An integer 0 or 1 does not count as a boolean.
bool IsValidBoolean(const Variant& value) noexcept { return value.IsBool(); }

// One shared instance, which Get and At return by reference for something absent.
const Variant& Variant::Null() noexcept {
  static const Variant null_value;
  return null_value;
}

Variant::Variant() noexcept = default;
Variant::Variant(bool value) noexcept : kind_(Kind::kBool) { scalar_.b = value; }
Variant::Variant(double value) noexcept : kind_(Kind::kDouble) { scalar_.d = value; }
// A null pointer becomes an empty string, not a null value. Without this overload a literal would
// convert to bool, which the language prefers to a string class.
Variant::Variant(const char* value)
    : Variant(value ? std::string(value) : std::string()) {}
Variant::Variant(std::string_view value) : Variant(std::string(value)) {}
Variant::Variant(const std::string& value)
    : kind_(Kind::kString), heap_(std::make_shared<std::string>(value)) {}
Variant::Variant(std::string&& value)
    : kind_(Kind::kString), heap_(std::make_shared<std::string>(std::move(value))) {}
Variant::Variant(Array value)
    : kind_(Kind::kArray), heap_(std::make_shared<Array>(std::move(value))) {}
Variant::Variant(Map value) : kind_(Kind::kMap), heap_(std::make_shared<Map>(std::move(value))) {}
Variant::Variant(std::initializer_list<std::pair<const std::string, Variant>> map_items)
    : kind_(Kind::kMap), heap_(std::make_shared<Map>(map_items.begin(), map_items.end())) {}

Variant Variant::MakeMap() { return Variant(Map()); }
Variant Variant::MakeArray() { return Variant(Array()); }
Variant Variant::FromPointer(const void* pointer) noexcept {
  Variant v;
  v.kind_ = Kind::kPointer;
  v.scalar_.p = pointer;
  return v;
}

// Like its three siblings, this sets kind_ and scalar_ but leaves heap_ as it is, so call it on a
// value that holds no storage.
void Variant::InitInt32(int32_t v) noexcept {
  kind_ = Kind::kInt32;
  scalar_.i32 = v;
}
void Variant::InitUint32(uint32_t v) noexcept {
  kind_ = Kind::kUint32;
  scalar_.u32 = v;
}
void Variant::InitInt64(int64_t v) noexcept {
  kind_ = Kind::kInt64;
  scalar_.i64 = v;
}
void Variant::InitUint64(uint64_t v) noexcept {
  kind_ = Kind::kUint64;
  scalar_.u64 = v;
}

Variant::Variant(const Variant& other) { CopyFrom(other); }
Variant::Variant(Variant&& other) noexcept { MoveFrom(std::move(other)); }

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    // Hold the other's storage first: |other| may live inside this value.
    Variant copy(other);
    MoveFrom(std::move(copy));
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    // |other| may be an element of this value's own array or map. Dropping the old storage would
    // destroy it halfway through MoveFrom, so its content is taken out first.
    Variant taken;
    taken.MoveFrom(std::move(other));
    MoveFrom(std::move(taken));
  }
  return *this;
}

Variant::~Variant() = default;

void Variant::Reset() noexcept {
  kind_ = Kind::kNull;
  scalar_ = {};
  heap_.reset();
}

// Copies the shared pointer, not the contents, so even a large map is cheap to copy.
void Variant::CopyFrom(const Variant& other) {
  kind_ = other.kind_;
  scalar_ = other.scalar_;
  heap_ = other.heap_;
}

void Variant::MoveFrom(Variant&& other) noexcept {
  kind_ = other.kind_;
  scalar_ = other.scalar_;
  heap_ = std::move(other.heap_);
  // The source must become null along with its storage: a kind_ of kString over an empty heap_
  // would make StringRef dereference null.
  other.kind_ = Kind::kNull;
  other.scalar_ = {};
  other.heap_.reset();
}

// Copy-on-write: when a and b share one map, a write through a finds use_count() at 2 and clones
// it, so b keeps the old entries. The clone is one level deep; nested maps stay shared until they
// are written in turn. Call it only on a kMap value.
Variant::Map& Variant::MutableMap() {
  if (heap_.use_count() > 1) {
    heap_ = std::make_shared<Map>(*HeapAs<Map>(heap_));
  }
  return *HeapAs<Map>(heap_);
}

Variant::Array& Variant::MutableArray() {
  if (heap_.use_count() > 1) {
    heap_ = std::make_shared<Array>(*HeapAs<Array>(heap_));
  }
  return *HeapAs<Array>(heap_);
}

// All four integer kinds report one tag, so a caller cannot learn the width or sign from it.
int32_t Variant::GetType() const noexcept {
  switch (kind_) {
    case Kind::kNull: return kTagNull;
    case Kind::kBool: return kTagBool;
    case Kind::kString: return kTagString;
    case Kind::kInt32:
    case Kind::kUint32:
    case Kind::kInt64:
    case Kind::kUint64: return kTagInteger;
    case Kind::kDouble: return kTagDouble;
    case Kind::kPointer: return kTagPointer;
    case Kind::kArray: return kTagArray;
    case Kind::kMap: return kTagMap;
  }
  return kTagNull;
}

bool Variant::IsInteger() const noexcept {
  return kind_ == Kind::kInt32 || kind_ == Kind::kUint32 || kind_ == Kind::kInt64 ||
         kind_ == Kind::kUint64;
}

bool Variant::ToBool(bool def) const noexcept { return kind_ == Kind::kBool ? scalar_.b : def; }

// Integer reads answer |def| for a value outside the read's range: a host's -1 is never a
// huge id, nor 2^32 a zero.
template <class T>
T Variant::IntegerInRange(T def) const noexcept {
  switch (kind_) {
    case Kind::kInt32: return std::in_range<T>(scalar_.i32) ? static_cast<T>(scalar_.i32) : def;
    case Kind::kUint32: return std::in_range<T>(scalar_.u32) ? static_cast<T>(scalar_.u32) : def;
    case Kind::kInt64: return std::in_range<T>(scalar_.i64) ? static_cast<T>(scalar_.i64) : def;
    case Kind::kUint64: return std::in_range<T>(scalar_.u64) ? static_cast<T>(scalar_.u64) : def;
    // Doubles, bools and strings end here: a stored 3.0 read as an integer gives |def|, not 3.
    default: return def;
  }
}
int64_t Variant::ToInt64(int64_t def) const noexcept { return IntegerInRange<int64_t>(def); }
uint64_t Variant::ToUint64(uint64_t def) const noexcept { return IntegerInRange<uint64_t>(def); }
int32_t Variant::ToInt32(int32_t def) const noexcept { return IntegerInRange<int32_t>(def); }
uint32_t Variant::ToUint32(uint32_t def) const noexcept { return IntegerInRange<uint32_t>(def); }
double Variant::ToDouble(double def) const noexcept {
  if (kind_ == Kind::kDouble) return scalar_.d;
  // Handled apart because ToInt64 refuses values above INT64_MAX. Past 2^53 a double cannot hold
  // every integer: 9007199254740993 reads as 9007199254740992.
  if (kind_ == Kind::kUint64) return static_cast<double>(scalar_.u64);
  return IsInteger() ? static_cast<double>(ToInt64()) : def;
}
std::string Variant::ToString(const std::string& def) const {
  return kind_ == Kind::kString ? *HeapAs<std::string>(heap_) : def;
}
// The reference points into shared storage, or to a static empty string for other kinds, so do not
// keep it past the value or a change to it.
const std::string& Variant::StringRef() const noexcept {
  static const std::string empty;
  return kind_ == Kind::kString ? *static_cast<const std::string*>(heap_.get()) : empty;
}
void* Variant::ToPointer() const noexcept {
  return kind_ == Kind::kPointer ? const_cast<void*>(scalar_.p) : nullptr;
}

const Variant::Map& Variant::AsMap() const noexcept {
  static const Map empty;
  return kind_ == Kind::kMap ? *static_cast<const Map*>(heap_.get()) : empty;
}
const Variant::Array& Variant::AsArray() const noexcept {
  static const Array empty;
  return kind_ == Kind::kArray ? *static_cast<const Array*>(heap_.get()) : empty;
}

const Variant* Variant::Find(std::string_view key) const noexcept {
  if (kind_ != Kind::kMap) return nullptr;
  const Map& map = AsMap();
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

Variant* Variant::FindMutable(std::string_view key) {
  // Absence is settled before MutableMap, so a miss does not clone shared storage. The lookup is
  // then repeated because a clone holds different elements.
  if (kind_ != Kind::kMap || !HasKey(key)) return nullptr;
  Map& map = MutableMap();
  return &map.find(key)->second;
}

bool Variant::HasKey(std::string_view key) const noexcept { return Find(key) != nullptr; }

// Missing keys and non-map values both read as null, so the typed getters below return |def| for
// them. A present value of the wrong kind does the same: GetInt32("n", 7) over the string "5"
// gives 7.
const Variant& Variant::Get(std::string_view key) const noexcept {
  const Variant* found = Find(key);
  return found ? *found : Null();
}

bool Variant::GetBool(std::string_view key, bool def) const noexcept {
  return Get(key).ToBool(def);
}
int32_t Variant::GetInt32(std::string_view key, int32_t def) const noexcept {
  return Get(key).ToInt32(def);
}
uint32_t Variant::GetUint32(std::string_view key, uint32_t def) const noexcept {
  return Get(key).ToUint32(def);
}
int64_t Variant::GetInt64(std::string_view key, int64_t def) const noexcept {
  return Get(key).ToInt64(def);
}
uint64_t Variant::GetUint64(std::string_view key, uint64_t def) const noexcept {
  return Get(key).ToUint64(def);
}
double Variant::GetDouble(std::string_view key, double def) const noexcept {
  return Get(key).ToDouble(def);
}
std::string Variant::GetString(std::string_view key, const std::string& def) const {
  return Get(key).ToString(def);
}
void* Variant::GetPointer(std::string_view key) const noexcept { return Get(key).ToPointer(); }

// A keyed write on null makes a one-key map; on other non-map kinds it is refused.
bool Variant::Set(std::string_view key, Variant value) {
  if (kind_ == Kind::kNull) {
    kind_ = Kind::kMap;
    heap_ = std::make_shared<Map>();
  }
  if (kind_ != Kind::kMap) return false;
  // |value| is the function's own, so v.Set("self", v) on a map makes no cycle: the argument
  // counts as a second owner, MutableMap clones, and the map ends up holding its old content
  // rather than itself.
  Map& map = MutableMap();
  auto it = map.find(key);
  if (it == map.end()) {
    map.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  return true;
}

bool Variant::Erase(std::string_view key) {
  if (!HasKey(key)) return false;
  Map& map = MutableMap();
  map.erase(map.find(key));
  return true;
}

std::vector<std::string> Variant::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(AsMap().size());
  for (const auto& entry : AsMap()) keys.push_back(entry.first);
  return keys;
}

// Counts elements, not characters: a string answers 0, as null and scalars do.
size_t Variant::Size() const noexcept {
  if (kind_ == Kind::kArray) return AsArray().size();
  if (kind_ == Kind::kMap) return AsMap().size();
  return 0;
}

const Variant& Variant::At(size_t index) const noexcept {
  const Array& array = AsArray();
  return index < array.size() ? array[index] : Null();
}

Variant* Variant::AtMutable(size_t index) {
  if (kind_ != Kind::kArray || index >= AsArray().size()) return nullptr;
  return &MutableArray()[index];
}

// Replaces only: an index equal to the size is refused, and it takes Append to add an element.
bool Variant::SetAt(size_t index, Variant value) {
  Variant* slot = AtMutable(index);
  if (!slot) return false;
  *slot = std::move(value);
  return true;
}

bool Variant::Append(Variant value) {
  // The first Append on null makes an array, as Set makes a map; other kinds are refused and stay
  // unchanged.
  if (kind_ == Kind::kNull) {
    kind_ = Kind::kArray;
    heap_ = std::make_shared<Array>();
  }
  if (kind_ != Kind::kArray) return false;
  MutableArray().push_back(std::move(value));
  return true;
}

bool Variant::EraseAt(size_t index) {
  if (kind_ != Kind::kArray || index >= AsArray().size()) return false;
  Array& array = MutableArray();
  array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool Variant::operator==(const Variant& other) const noexcept {
  if (IsInteger() && other.IsInteger()) {
    // Equal numbers of different widths are equal; a negative never equals a huge unsigned.
    bool this_unsigned_high = kind_ == Kind::kUint64 && scalar_.u64 > INT64_MAX;
    bool other_unsigned_high = other.kind_ == Kind::kUint64 && other.scalar_.u64 > INT64_MAX;
    // Take int32 -1 against uint64 18446744073709551615: only the second is above INT64_MAX, so
    // they differ, though a cast would make them equal. With neither that high, both fit int64_t,
    // and uint32 5 equals int64 5.
    if (this_unsigned_high || other_unsigned_high) {
      return this_unsigned_high && other_unsigned_high && scalar_.u64 == other.scalar_.u64;
    }
    return ToInt64() == other.ToInt64();
  }
  // An integer and a double differ by kind, so 1 and 1.0 are not equal.
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::kNull: return true;
    case Kind::kBool: return scalar_.b == other.scalar_.b;
    case Kind::kDouble: return scalar_.d == other.scalar_.d;
    case Kind::kPointer: return scalar_.p == other.scalar_.p;
    case Kind::kString: return StringRef() == other.StringRef();
    // Values that still share storage are equal without a walk through the elements.
    case Kind::kArray: return heap_ == other.heap_ || AsArray() == other.AsArray();
    case Kind::kMap: return heap_ == other.heap_ || AsMap() == other.AsMap();
    default: return false;
  }
}

std::string Variant::ToLogString() const {
  std::string out;
  base::internal::AppendVariantText(out, *this, base::internal::VariantTextStyle::kLog);
  return out;
}

}  // namespace base::variant
