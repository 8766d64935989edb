/*
 * Exercises JSON reading and writing over Variant, and JsonValue, whose parse answers a code
 * instead of an optional. Reading is checked by kind as well as by value, and writing by exact
 * text. Round trips join the two: what VariantToJson writes goes back through ParseToVariant and
 * must equal the start.
 */
#include "base/json/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using base::json::JsonValue;
using base::json::ParseToVariant;
using base::json::VariantToJson;
using base::variant::Variant;

TEST(JsonTest, ParsesEveryKind) {
  auto parsed =
      ParseToVariant(R"({"name":"Alex","count":3,"ratio":0.5,"on":true,"off":false,"none":null,)"
                     R"("list":[1,"two",{"three":3}],"empty":{}})");
  // An assertion, because reading through an empty optional is undefined.
  ASSERT_TRUE(parsed.has_value());
  const Variant& v = *parsed;
  EXPECT_TRUE(v.IsMap());
  EXPECT_EQ(v.GetString("name"), "Alex");
  EXPECT_EQ(v.Get("count").kind(), Variant::Kind::kInt64);
  EXPECT_EQ(v.GetInt64("count"), 3);
  EXPECT_TRUE(v.Get("ratio").IsDouble());
  EXPECT_DOUBLE_EQ(v.GetDouble("ratio"), 0.5);
  EXPECT_TRUE(v.Get("on").IsBool());
  EXPECT_TRUE(v.GetBool("on"));
  // The fallback is true, so false can only come from the parsed text.
  EXPECT_FALSE(v.GetBool("off", true));
  // A null member keeps its key, so it can be told from an absent one.
  EXPECT_TRUE(v.HasKey("none"));
  EXPECT_TRUE(v.Get("none").IsNull());
  ASSERT_TRUE(v.Get("list").IsArray());
  EXPECT_EQ(v.Get("list").Size(), 3u);
  EXPECT_EQ(v.Get("list").At(1).ToString(), "two");
  EXPECT_EQ(v.Get("list").At(2).GetInt64("three"), 3);
  EXPECT_TRUE(v.Get("empty").IsMap());
  EXPECT_TRUE(v.Get("empty").Empty());
}

TEST(JsonTest, ParsesTopLevelScalars) {
  struct Case {
    const char* text;
    Variant expected;
  };
  const Case cases[] = {
      {R"("x")", Variant("x")}, {"12", Variant(int64_t{12})}, {" -4 ", Variant(int64_t{-4})},
      {"true", Variant(true)},  {"false", Variant(false)},    {"null", Variant()},
      {"2.5", Variant(2.5)},    {"[]", Variant::MakeArray()}, {"{}", Variant::MakeMap()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ParseToVariant(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected);
  }
}

TEST(JsonTest, MalformedTextAnswersNothingWithAReason) {
  // Besides broken syntax this covers blank text, a second value after a complete one as in "{}
  // {}", trailing commas and leading zeros.
  const char* cases[] = {"{",    "",       "   ",      "[1,",       "nul",  "[1] x",     "{} {}",
                         "1,2",  "\"open", "{\"a\":}", "{\"a\" 1}", "[1,]", "{a:1}",     "'single'",
                         "[01]", "]",      "1]",       "[1],[2]",   "tru",  "{\"a\":1,}"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ParseToVariant(text, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ParseToVariant(text).has_value());  // no error text wanted
  }
}

TEST(JsonTest, DeepNestingFailsInsteadOfCrashing) {
  // A parser that recurses once for each bracket without a limit would run out of stack here.
  std::string deep(100000, '[');
  EXPECT_FALSE(ParseToVariant(deep).has_value());
  deep += std::string(100000, ']');
  // Either answer is fine; it must simply come back.
  (void)ParseToVariant(deep);
}

TEST(JsonTest, LargeIntegersKeepEveryDigit) {
  // The third number is 2^53 + 1, which a double cannot hold: read by way of a double it would end
  // in 2 instead of 3. The last is 2^64 - 1, above the int64 maximum of 2^63 - 1.
  auto parsed = ParseToVariant(
      "[9223372036854775807,-9223372036854775808,9007199254740993,18446744073709551615]");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->At(0).ToInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(parsed->At(1).ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(parsed->At(2).ToInt64(), 9007199254740993);
  // Beyond int64 the number can only be a double.
  EXPECT_TRUE(parsed->At(3).IsDouble());

  Variant big;
  // Writing reaches further than reading: this value is written digit for digit as an integer,
  // though the same digits are read back as a double.
  big.Set("u", std::numeric_limits<uint64_t>::max());
  big.Set("i", std::numeric_limits<int64_t>::min());
  big.Set("u32", std::numeric_limits<uint32_t>::max());
  big.Set("i32", std::numeric_limits<int32_t>::min());
  EXPECT_EQ(VariantToJson(big),
            R"({"i":-9223372036854775808,"i32":-2147483648,"u":18446744073709551615,)"
            R"("u32":4294967295})");
}

TEST(JsonTest, WritesCompactJsonInKeyOrder) {
  int marker = 0;
  // JSON has no form for a pointer, NaN or infinity, so these are written as null. The password is
  // written in clear, unlike in a log statement.
  Variant value{{"z", 1},
                {"a", Variant{{"inner", true}}},
                {"m", Variant()},
                {"pointer", Variant::FromPointer(&marker)},
                {"nan", std::nan("")},
                {"inf", -std::numeric_limits<double>::infinity()},
                {"half", 0.5},
                {"password", "kept"}};
  // Changes the nested map in place, so its new member shows in the text of the outer value.
  value.FindMutable("a")->Set("list", Variant::MakeArray());
  EXPECT_EQ(VariantToJson(value),
            R"({"a":{"inner":true,"list":[]},"half":0.5,"inf":null,"m":null,"nan":null,)"
            R"("password":"kept","pointer":null,"z":1})");
}

TEST(JsonTest, StringsRoundTripWithEscapesAndUnicode) {
  // The text with the zero byte needs its length given, 3 + 1 + 6 = 10, or it would end at "nul".
  const std::string texts[] = {
      "plain",
      "quote \" backslash \\ slash /",
      "line\nreturn\rtab\tbackspace\bformfeed\f",
      std::string("nul\0inside", 10),
      "\x01\x1f control",
      "中文 nickname",
      "emoji \xF0\x9F\x98\x80",
      "",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    // The same text is key and value, so both have to be escaped.
    Variant value{{text, text}};
    std::string json = VariantToJson(value);
    // Control characters must come out escaped. The cast matters where char is signed, since UTF-8
    // bytes would then compare as negative.
    for (char c : json) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << json;
    auto parsed = ParseToVariant(json);
    ASSERT_TRUE(parsed.has_value()) << json;
    EXPECT_EQ(*parsed, value);
  }
  EXPECT_EQ(VariantToJson(Variant("\x01")), R"("\u0001")");
  EXPECT_EQ(VariantToJson(Variant("中")), "\"中\"");  // UTF-8 is written as it is
  // The two middle escapes are a surrogate pair and have to join into one four-byte character.
  auto escaped = ParseToVariant(R"(["\u4e2d\ud83d\ude00\u00e9"])");
  ASSERT_TRUE(escaped.has_value());
  EXPECT_EQ(escaped->At(0).ToString(), "中\xF0\x9F\x98\x80\xC3\xA9");
}

TEST(JsonTest, ValuesRoundTrip) {
  // The value 5e-324 is the smallest positive double and 0.1 has no exact binary form, so the
  // writer must give enough digits to read the same value back.
  Variant value{{"name", "Alex"}, {"count", int64_t{-42}}, {"ratio", 0.1},
                {"tiny", 5e-324}, {"huge", 1e300},         {"flags", Variant()}};
  Variant list;
  // Appending turns the null Variant into an array.
  list.Append(true);
  list.Append(Variant());
  list.Append(Variant{{"k", "v"}});
  value.Set("list", list);
  auto parsed = ParseToVariant(VariantToJson(value));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, value);
}

TEST(JsonValueTest, ParseAnswersZeroOnSuccessAndOneOnFailure) {
  JsonValue json;
  std::string good = R"({"name":"Alex","id":7,"on":true,"list":[]})";
  ASSERT_EQ(json.ParseFromJson(good.data(), good.size()), 0);
  EXPECT_TRUE(json.IsObject());
  EXPECT_TRUE(json.HasMember("name"));
  EXPECT_FALSE(json.HasMember("absent"));
  EXPECT_TRUE(json["name"].IsString());
  EXPECT_EQ(json["name"].AsString(), "Alex");
  EXPECT_TRUE(json["id"].IsInt());
  EXPECT_EQ(json["id"].AsInt64(), 7);
  EXPECT_TRUE(json["on"].IsBool());
  EXPECT_TRUE(json["on"].AsBool());
  EXPECT_TRUE(json["list"].IsArray());
  EXPECT_TRUE(json["absent"].IsNull());

  // Only |length| bytes count, and a failure leaves the value null.
  std::string bad = R"({"name":"Alex"} trailing)";
  EXPECT_EQ(json.ParseFromJson(bad.data(), bad.size()), 1);
  EXPECT_TRUE(json.IsNull());
  // The first 15 bytes are exactly {"name":"Alex"}, so the same buffer parses once the rest is
  // left out.
  EXPECT_EQ(json.ParseFromJson(bad.data(), 15), 0);
  EXPECT_EQ(json["name"].AsString(), "Alex");
  // Null with length zero is a failure like other bad text, and it clears the value parsed just
  // before.
  EXPECT_EQ(json.ParseFromJson(nullptr, 0), 1);
  EXPECT_TRUE(json.IsNull());
}

}  // namespace
