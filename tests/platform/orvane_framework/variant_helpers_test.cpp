/*
 * Pins down how Variant values become text and int32 values. VariantToStdMap flattens one map
 * level: scalars become bare text and containers become JSON, without masking. VariantToString
 * gives masked log text, and a further variant masks nicknames as well. ScalarToText and Int32Of
 * refuse what they can't convert instead of guessing, so callers have to look at the result.
 */
#include "framework/variant_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using base::variant::Variant;

// One value and the text it must become; the label also becomes the test name, so it has to be
// unique and alphanumeric.
struct TextCase {
  const char* label;
  Variant value;
  std::string text;
};

class VariantToStdMapTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(VariantToStdMapTest, WritesEachEntryAsText) {
  const TextCase& c = GetParam();
  Variant map = Variant::MakeMap();
  map.Set("key", c.value);
  // A second entry shows that the value under test does not disturb its neighbours.
  map.Set("other", "x");
  auto out = framework::VariantToStdMap(map);
  EXPECT_EQ(out, (std::map<std::string, std::string>{{"key", c.text}, {"other", "x"}}));
}

// Quotes depend on the level: a string directly in the map is copied bare, while the same kind of
// value inside an array or nested map is quoted as JSON. Booleans differ too: true is "1" on its
// own but true inside the array. A null keeps its key and gives an empty string. The integer
// limits would show a narrowing or sign error.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantToStdMapTest,
    ::testing::Values(
        TextCase{"String", Variant("a \"quoted\" text"), "a \"quoted\" text"},
        TextCase{"EmptyString", Variant(""), ""},
        TextCase{"Int32", Variant(int32_t{-42}), "-42"},
        TextCase{"Int64", Variant(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        TextCase{"Uint32", Variant(std::numeric_limits<uint32_t>::max()), "4294967295"},
        TextCase{"Uint64", Variant(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        TextCase{"True", Variant(true), "1"},
        TextCase{"False", Variant(false), "0"},
        TextCase{"Double", Variant(0.1), "0.1"},
        TextCase{"WholeDouble", Variant(3.0), "3"},
        TextCase{"NegativeDouble", Variant(-2.5), "-2.5"},
        TextCase{"Null", Variant(), ""},
        TextCase{"Array", Variant(Variant::Array{1, "x", true}), "[1,\"x\",true]"},
        TextCase{"NestedMap", Variant{{"inner", Variant{{"n", 1}}}}, "{\"inner\":{\"n\":1}}"},
        // JSON, not log text: nested secrets are not masked here.
        TextCase{"NestedSecret", Variant{{"password", "p"}}, "{\"password\":\"p\"}"}),
    [](const auto& info) { return std::string(info.param.label); });

// An array counts as a non-map as well: its elements are not turned into entries.
TEST(VariantHelpersTest, NonMapsGiveAnEmptyMap) {
  for (const Variant& value : {Variant(), Variant(1), Variant("s"), Variant(Variant::Array{1})}) {
    EXPECT_TRUE(framework::VariantToStdMap(value).empty()) << value.ToLogString();
  }
}

TEST(VariantHelpersTest, VariantToStringIsTheMaskedLogText) {
  Variant value{{"password", "secret"}, {"name", "n"}};
  std::string text = framework::VariantToString(value);
  EXPECT_EQ(text, value.ToLogString());
  EXPECT_EQ(text.find("secret"), std::string::npos);
  // The pointer overload gives the same text as the reference one, and a null pointer reads as
  // "null".
  EXPECT_EQ(framework::VariantToString(&value), text);
  EXPECT_EQ(framework::VariantToString(nullptr), "null");
}

// Masking goes by key, not by content. The strings under "nickname" and "nick_name" keep their
// first and last letter, so "Alex Morgan" becomes "A***n", also inside arrays and nested maps. The
// number 7 stays, a key that merely contains "nickname" stays, and so does the same name inside
// "subject". The password is masked whole.
TEST(VariantHelpersTest, NicknamesAreMaskedAtAnyDepthWithTheSecrets) {
  Variant users = Variant::MakeArray();
  users.Append(Variant{{"nick_name", "Jordan Lee"}});
  Variant value{{"nickname", "Alex Morgan"},
                {"password", "246813"},
                {"user_info", Variant{{"users", users}, {"nickname", 7}}},
                {"custom_nickname_switch", true},
                {"subject", "Alex Morgan's sync"}};
  const std::string text = framework::VariantToStringMaskingNicknames(value);
  EXPECT_EQ(text,
            "{\"custom_nickname_switch\":true,\"nickname\":\"A***n\",\"password\":\"***\","
            "\"subject\":\"Alex Morgan's sync\",\"user_info\":{\"nickname\":7,"
            "\"users\":[{\"nick_name\":\"J***e\"}]}}");
  // The value itself keeps the names.
  EXPECT_EQ(value.GetString("nickname"), "Alex Morgan");
}

TEST(VariantHelpersTest, EmptyVariantIsTheSharedNull) {
  EXPECT_TRUE(framework::GetEmptyVariant().IsNull());
  // Comparing addresses shows that a shared object is returned, not a fresh null.
  EXPECT_EQ(&framework::GetEmptyVariant(), &Variant::Null());
}

// Null, map and pointer values return false, and the output keeps its old content, so a caller may
// preset a default.
TEST(VariantHelpersTest, ScalarToTextLeavesOtherKindsAlone) {
  std::string text = "unchanged";
  EXPECT_FALSE(framework::ScalarToText(Variant(), &text));
  EXPECT_FALSE(framework::ScalarToText(Variant{{"a", 1}}, &text));
  EXPECT_FALSE(framework::ScalarToText(Variant::FromPointer(&text), &text));
  EXPECT_EQ(text, "unchanged");
}

// The range is checked before narrowing: 0x100000002 is 4294967298, whose low 32 bits are 2, so a
// plain cast would return a believable wrong number. 2147483647 is the largest value that passes;
// one more gives nullopt. Strings, booleans and doubles are refused even when they look whole,
// such as 7.0.
TEST(VariantHelpersTest, Int32OfTakesOnlyIntegersThatFit) {
  struct Case {
    const char* name;
    Variant value;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"int32", Variant(int32_t{-7}), -7},
      {"int64 in range", Variant(int64_t{2147483647}), 2147483647},
      {"int64 below", Variant(int64_t{-2147483649}), std::nullopt},
      {"uint32 in range", Variant(uint32_t{5}), 5},
      {"uint32 above", Variant(uint32_t{2147483648u}), std::nullopt},
      {"uint64 that would wrap to 2", Variant(uint64_t{0x100000002}), std::nullopt},
      {"uint64 max", Variant(std::numeric_limits<uint64_t>::max()), std::nullopt},
      {"a string", Variant("7"), std::nullopt},
      {"a bool", Variant(true), std::nullopt},
      {"a double", Variant(7.0), std::nullopt},
      {"null", Variant(), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(framework::Int32Of(c.value), c.expected) << c.name;
  }
}

}  // namespace
