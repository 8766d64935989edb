#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base::variant {

// The one value type that crosses every seam: view <-> view model <-> model <-> host.
// Arrays and maps are shared until written (copy on write), so a copy is cheap and
// still behaves as a deep copy.
class Variant {
 public:
  using Array = std::vector<Variant>;
  using Map = std::map<std::string, Variant, std::less<>>;

  // Type tags as callers compare them; every integer width answers kInteger.
  enum Tag : int32_t {
    kTagNull = 0,
    kTagBool = 1,
    kTagString = 2,
    kTagInteger = 3,
    kTagDouble = 4,
    kTagPointer = 5,
    kTagArray = 6,
    kTagMap = 7,
  };

  enum class Kind : uint8_t {
    kNull,
    kBool,
    kInt32,
    kUint32,
    kInt64,
    kUint64,
    kDouble,
    kString,
    kArray,
    kMap,
    kPointer,
  };

  Variant() noexcept;
  // Null, not an empty string (without it nullptr would pick the const char* overload).
  Variant(std::nullptr_t) noexcept : Variant() {}  // NOLINT(google-explicit-constructor)
  Variant(bool value) noexcept;  // NOLINT(google-explicit-constructor)
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Variant(T value) noexcept {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) <= 4) {
        InitInt32(static_cast<int32_t>(value));
      } else {
        InitInt64(static_cast<int64_t>(value));
      }
    } else {
      if constexpr (sizeof(T) <= 4) {
        InitUint32(static_cast<uint32_t>(value));
      } else {
        InitUint64(static_cast<uint64_t>(value));
      }
    }
  }
  Variant(double value) noexcept;             // NOLINT(google-explicit-constructor)
  Variant(const char* value);                 // NOLINT(google-explicit-constructor)
  Variant(std::string_view value);            // NOLINT(google-explicit-constructor)
  Variant(const std::string& value);          // NOLINT(google-explicit-constructor)
  Variant(std::string&& value);               // NOLINT(google-explicit-constructor)
  Variant(Array value);                       // NOLINT(google-explicit-constructor)
  Variant(Map value);                         // NOLINT(google-explicit-constructor)
  Variant(std::initializer_list<std::pair<const std::string, Variant>> map_items);

  static Variant MakeMap();
  static Variant MakeArray();
  // An opaque pointer (a window, a native handle); never dereferenced by the variant.
  static Variant FromPointer(const void* pointer) noexcept;

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;  // leaves |other| null
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  Kind kind() const noexcept { return kind_; }
  int32_t GetType() const noexcept;
  bool IsNull() const noexcept { return kind_ == Kind::kNull; }
  bool IsBool() const noexcept { return kind_ == Kind::kBool; }
  bool IsInteger() const noexcept;
  bool IsDouble() const noexcept { return kind_ == Kind::kDouble; }
  bool IsString() const noexcept { return kind_ == Kind::kString; }
  bool IsArray() const noexcept { return kind_ == Kind::kArray; }
  bool IsMap() const noexcept { return kind_ == Kind::kMap; }
  bool IsPointer() const noexcept { return kind_ == Kind::kPointer; }

  // Reads of this value. Integer reads convert between widths (static_cast); bool and
  // string reads accept only their own kind; a double read also accepts integers.
  bool ToBool(bool def = false) const noexcept;
  int32_t ToInt32(int32_t def = 0) const noexcept;
  uint32_t ToUint32(uint32_t def = 0) const noexcept;
  int64_t ToInt64(int64_t def = 0) const noexcept;
  uint64_t ToUint64(uint64_t def = 0) const noexcept;
  double ToDouble(double def = 0.0) const noexcept;
  std::string ToString(const std::string& def = std::string()) const;
  // The string itself without a copy; empty for any other kind.
  const std::string& StringRef() const noexcept;
  void* ToPointer() const noexcept;

  // Keyed reads; an absent key or a value of the wrong kind answers the default.
  bool HasKey(std::string_view key) const noexcept;
  const Variant* Find(std::string_view key) const noexcept;
  Variant* FindMutable(std::string_view key);
  // The value under |key|, or a shared null when there is none.
  const Variant& Get(std::string_view key) const noexcept;
  const Variant& operator[](std::string_view key) const noexcept { return Get(key); }
  bool GetBool(std::string_view key, bool def = false) const noexcept;
  int32_t GetInt32(std::string_view key, int32_t def = 0) const noexcept;
  uint32_t GetUint32(std::string_view key, uint32_t def = 0) const noexcept;
  int64_t GetInt64(std::string_view key, int64_t def = 0) const noexcept;
  uint64_t GetUint64(std::string_view key, uint64_t def = 0) const noexcept;
  double GetDouble(std::string_view key, double def = 0.0) const noexcept;
  std::string GetString(std::string_view key, const std::string& def = std::string()) const;
  void* GetPointer(std::string_view key) const noexcept;

  // A keyed write turns a null value into a one-key map; on any other non-map kind
  // it changes nothing and answers false.
  bool Set(std::string_view key, Variant value);
  bool Erase(std::string_view key);
  // The map's entries, or an empty map for any other kind.
  const Map& AsMap() const noexcept;
  std::vector<std::string> Keys() const;

  // Arrays. Append on null makes a one-element array; on other kinds it does nothing.
  size_t Size() const noexcept;  // elements of an array or entries of a map, else 0
  bool Empty() const noexcept { return Size() == 0; }
  const Variant& At(size_t index) const noexcept;  // shared null when out of range
  Variant* AtMutable(size_t index);                // null when out of range
  bool SetAt(size_t index, Variant value);
  bool Append(Variant value);
  bool EraseAt(size_t index);
  const Array& AsArray() const noexcept;

  bool operator==(const Variant& other) const noexcept;
  bool operator!=(const Variant& other) const noexcept { return !(*this == other); }

  // Text for logs: JSON-like, with the values of secret keys masked at any depth.
  std::string ToLogString() const;

  // The shared null returned by reads of absent values.
  static const Variant& Null() noexcept;

 private:
  template <class T>
  T IntegerInRange(T def) const noexcept;
  void InitInt32(int32_t v) noexcept;
  void InitUint32(uint32_t v) noexcept;
  void InitInt64(int64_t v) noexcept;
  void InitUint64(uint64_t v) noexcept;
  void Reset() noexcept;
  void CopyFrom(const Variant& other);
  void MoveFrom(Variant&& other) noexcept;
  Map& MutableMap();
  Array& MutableArray();

  Kind kind_ = Kind::kNull;
  union Scalar {
    bool b;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
    double d;
    const void* p;
  } scalar_{};
  // A string, array or map (by kind_) behind a shared pointer, copied on first write.
  std::shared_ptr<void> heap_;
};

// True only for a bool; an integer 1 or a string "true" is not a boolean.
bool IsValidBoolean(const Variant& value) noexcept;

// Keys whose values never appear in log text.
bool IsSecretKey(std::string_view key) noexcept;

}  // namespace base::variant
