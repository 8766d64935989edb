// JSON text to Variant and back: what parses round-trips equal, copies stay equal, and the
// log text masks every secret key at any depth.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/json/json.h"
#include "base/variant/variant.h"
#include "fuzz_check.h"
#include "qt_once.h"

namespace {

using base::variant::Variant;

constexpr std::string_view kSecretKeys[] = {"password", "token", "webinar_token",
                                            "associator_participate_key"};
constexpr std::string_view kMarker = "ORVANE_FUZZ_SECRET_";

bool IsListedSecret(std::string_view key) {
  for (auto secret : kSecretKeys) {
    if (key == secret) return true;
  }
  return false;
}

// Replaces every string under a secret key with a numbered marker; answers how many.
size_t PlantMarkers(Variant& value, size_t& next) {
  size_t planted = 0;
  if (value.IsArray()) {
    for (size_t i = 0; i < value.Size(); ++i) planted += PlantMarkers(*value.AtMutable(i), next);
  } else if (value.IsMap()) {
    for (const auto& key : value.Keys()) {
      Variant* element = value.FindMutable(key);
      if (IsListedSecret(key) && !element->IsNull()) {
        *element = Variant(std::string(kMarker) + std::to_string(next++));
        ++planted;
      } else {
        planted += PlantMarkers(*element, next);
      }
    }
  }
  return planted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  orvane_fuzz::StartQtOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto parsed = base::json::ParseToVariant(text, &error);
  if (!parsed) return 0;

  // Written back and read again, the value is the same.
  std::string json = base::json::VariantToJson(*parsed);
  auto reparsed = base::json::ParseToVariant(json);
  ORVANE_FUZZ_CHECK(reparsed.has_value(), "written JSON parses again");
  ORVANE_FUZZ_CHECK(*reparsed == *parsed, "JSON round trip keeps the value");
  ORVANE_FUZZ_CHECK(base::json::VariantToJson(*reparsed) == json, "JSON text is stable");

  // Copies, moves and self-assignment keep the value; writing a copy leaves its source alone.
  Variant copy = *parsed;
  ORVANE_FUZZ_CHECK(copy == *parsed, "copy equals");
  Variant& alias = copy;
  copy = alias;
  ORVANE_FUZZ_CHECK(copy == *parsed, "self-assignment keeps the value");
  Variant moved = std::move(copy);
  ORVANE_FUZZ_CHECK(moved == *parsed, "move keeps the value");
  ORVANE_FUZZ_CHECK(copy.IsNull(), "moved-from value is null");
  Variant written = *parsed;
  if (written.IsMap()) {
    const bool had_key = parsed->HasKey("orvane_fuzz_written");
    written.Set("orvane_fuzz_written", Variant(true));
    ORVANE_FUZZ_CHECK(parsed->HasKey("orvane_fuzz_written") == had_key,
                      "a write to a copy stays in the copy");
  } else if (written.IsArray()) {
    size_t size_before = parsed->Size();
    written.Append(Variant(true));
    ORVANE_FUZZ_CHECK(parsed->Size() == size_before, "a write to a copy stays in the copy");
  }

  // The log text never shows a secret key's value, however deep.
  if (text.find(kMarker) == std::string_view::npos) {
    Variant marked = *parsed;
    size_t next = 0;
    if (PlantMarkers(marked, next) > 0) {
      std::string log_text = marked.ToLogString();
      ORVANE_FUZZ_CHECK(log_text.find(kMarker) == std::string::npos,
                        "log text masks secret values");
    }
  }
  (void)parsed->ToLogString();
  return 0;
}
