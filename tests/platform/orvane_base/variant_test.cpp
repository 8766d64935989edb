/*
 * Checks a value type that holds null, a bool, a number, text, a pointer, an array or a map. Reads
 * are strict: a value of the wrong kind or outside the requested range gives the caller's default,
 * so tests often pass an unusual default to tell it from a converted value. Writes turn only a
 * null into a container, and refused writes leave the value as it was. Further tests cover deep
 * copies, moves, equality across integer widths and the log text, in which secrets are masked.
 */
#include "base/variant/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

using base::variant::Variant;

// A value answers two questions: tag is the coarse type that GetType gives, kind the exact
// storage. uint8_t{3} has the integer tag but the kind kUint32, because 8 and 16 bit integers are
// stored in 32 bits with their sign kept.
struct TagCase {
  const char* name;
  Variant value;
  int32_t tag;
  Variant::Kind kind;
};

TEST(VariantTest, EveryKindAnswersItsTag) {
  // Only lends its address to the pointer row; its value is not read.
  int marker = 0;
  const TagCase cases[] = {
      {"null", Variant(), Variant::kTagNull, Variant::Kind::kNull},
      {"nullptr", Variant(nullptr), Variant::kTagNull, Variant::Kind::kNull},
      {"bool", Variant(true), Variant::kTagBool, Variant::Kind::kBool},
      {"c string", Variant("text"), Variant::kTagString, Variant::Kind::kString},
      {"std string", Variant(std::string("text")), Variant::kTagString, Variant::Kind::kString},
      {"int8", Variant(int8_t{-3}), Variant::kTagInteger, Variant::Kind::kInt32},
      {"uint8", Variant(uint8_t{3}), Variant::kTagInteger, Variant::Kind::kUint32},
      {"int16", Variant(int16_t{-3}), Variant::kTagInteger, Variant::Kind::kInt32},
      {"uint16", Variant(uint16_t{3}), Variant::kTagInteger, Variant::Kind::kUint32},
      {"int32", Variant(int32_t{-3}), Variant::kTagInteger, Variant::Kind::kInt32},
      {"uint32", Variant(uint32_t{3}), Variant::kTagInteger, Variant::Kind::kUint32},
      {"int64", Variant(int64_t{-3}), Variant::kTagInteger, Variant::Kind::kInt64},
      {"uint64", Variant(uint64_t{3}), Variant::kTagInteger, Variant::Kind::kUint64},
      {"double", Variant(1.5), Variant::kTagDouble, Variant::Kind::kDouble},
      {"pointer", Variant::FromPointer(&marker), Variant::kTagPointer, Variant::Kind::kPointer},
      {"array", Variant::MakeArray(), Variant::kTagArray, Variant::Kind::kArray},
      {"map", Variant::MakeMap(), Variant::kTagMap, Variant::Kind::kMap},
      {"map literal", Variant{{"a", 1}}, Variant::kTagMap, Variant::Kind::kMap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.GetType(), c.tag);
    EXPECT_EQ(c.value.kind(), c.kind);
  }
}

TEST(VariantTest, ReadsAcceptOnlyTheirOwnKind) {
  Variant map{{"flag", true},   {"one", 1},     {"text_true", "true"},
              {"name", "Alex"}, {"ratio", 0.5}, {"big", uint64_t{1} << 40}};
  // Bools: only a bool is a bool.
  EXPECT_TRUE(map.GetBool("flag"));
  // Each value that is not a bool is read with both defaults. Getting the default back both times
  // shows that the stored 1 or "true" played no part.
  EXPECT_TRUE(map.GetBool("one", true));
  EXPECT_FALSE(map.GetBool("one", false));
  EXPECT_TRUE(map.GetBool("text_true", true));
  EXPECT_FALSE(map.GetBool("text_true", false));
  EXPECT_FALSE(base::variant::IsValidBoolean(map.Get("one")));
  EXPECT_FALSE(base::variant::IsValidBoolean(map.Get("text_true")));
  EXPECT_TRUE(base::variant::IsValidBoolean(map.Get("flag")));
  // Strings.
  EXPECT_EQ(map.GetString("name"), "Alex");
  EXPECT_EQ(map.GetString("one", "fallback"), "fallback");
  // A text read by reference has no default to give, so the wrong kind answers an empty string.
  EXPECT_EQ(map.Get("one").StringRef(), "");
  // Integers and doubles.
  EXPECT_EQ(map.GetInt32("name", -7), -7);
  // Conversion goes one way: 0.5 does not become an integer, while the integer 1 reads as the
  // double 1.0 below.
  EXPECT_EQ(map.GetInt64("ratio", -7), -7);
  EXPECT_DOUBLE_EQ(map.GetDouble("one"), 1.0);
  EXPECT_DOUBLE_EQ(map.GetDouble("ratio"), 0.5);
  EXPECT_DOUBLE_EQ(map.GetDouble("name", 2.5), 2.5);
  // Stored unsigned and read signed: the value fits, so the difference in kind does not matter.
  EXPECT_EQ(map.GetInt64("big"), int64_t{1} << 40);
  // Absent keys, and keyed reads of a value that is not a map.
  EXPECT_EQ(map.GetInt32("absent", 42), 42);
  EXPECT_EQ(map.GetString("absent", "d"), "d");
  // The two lookups report a missing key differently: Get answers a null value that can be read
  // further, Find a null pointer that has to be checked first.
  EXPECT_TRUE(map.Get("absent").IsNull());
  EXPECT_EQ(map.Find("absent"), nullptr);
  EXPECT_EQ(Variant(5).GetInt32("any", 9), 9);
  EXPECT_EQ(Variant("text").Find("any"), nullptr);
  EXPECT_EQ(map.GetPointer("name"), nullptr);
}

// Mend: a value outside the read's range answers the default instead of wrapping.
// Mend: secret-looking names are masked in any case, also inside a text that is a JSON
// object; counts under such names stay readable.
TEST(VariantTest, LogTextMasksSecretLookingKeysAndJsonInsideText) {
  // The secrets s1 to s5 sit directly under telling names, while s6 is inside a text that is
  // itself a JSON object. The other entries must stay readable, so masking everything would fail
  // too.
  const Variant value{{"Password", "s1"},
                      {"meeting_password", "s2"},
                      {"pwd", "s3"},
                      {"access_token", "s4"},
                      {"client_secret", "s5"},
                      {"error_msg", R"({"message":"buy","password":"s6"})"},
                      {"plain_msg", R"({"message":"buy"})"},
                      {"tokens_left", 3}};
  const std::string text = value.ToLogString();
  for (const char* secret : {"s1", "s2", "s3", "s4", "s5", "s6"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  }
  EXPECT_NE(text.find("buy"), std::string::npos) << text;
  EXPECT_NE(text.find("\"tokens_left\":3"), std::string::npos) << text;
  // A text on its own, with no key above it, is searched for JSON in the same way.
  EXPECT_EQ(Variant(R"({"pwd":"s7"})").ToLogString().find("s7"), std::string::npos);
}

TEST(VariantTest, IntegerReadsConvertBetweenWidthsWithinRange) {
  EXPECT_EQ(Variant(int32_t{-1}).ToUint32(), 0u);
  // The default 7 cannot be mistaken for a conversion; wrapping -1 to 32 bits would give
  // 4294967295.
  EXPECT_EQ(Variant(int32_t{-1}).ToUint32(7), 7u);
  EXPECT_EQ(Variant(int64_t{-1}).ToUint64(9), 9u);
  EXPECT_EQ(Variant(int32_t{-1}).ToInt64(), -1);
  EXPECT_EQ(Variant(uint32_t{4000000000u}).ToInt64(), 4000000000);
  // 4000000000 is above 2147483647, the largest int32, so the default comes back. The same value
  // fits int64 in the line above.
  EXPECT_EQ(Variant(uint32_t{4000000000u}).ToInt32(-5), -5);
  EXPECT_EQ(Variant(int64_t{1} << 33).ToInt32(), 0);
  EXPECT_EQ(Variant(int64_t{1} << 32).ToUint32(3), 3u);
  // Cutting this value to its low 32 bits would leave 1, so the 4 shows that the range was
  // checked.
  EXPECT_EQ(Variant((int64_t{1} << 32) + 1).ToInt32(4), 4);
  EXPECT_EQ(Variant(int64_t{-7}).ToInt32(), -7);
  EXPECT_EQ(Variant(uint64_t{12}).ToInt32(), 12);
  EXPECT_EQ(Variant(std::numeric_limits<uint64_t>::max()).ToInt64(), 0);
  EXPECT_EQ(Variant(std::numeric_limits<uint64_t>::max()).ToUint64(),
            std::numeric_limits<uint64_t>::max());
  // 2^64 - 1 has no exact double. The stored value and the literal both round to 2^64, so they
  // compare equal.
  EXPECT_DOUBLE_EQ(Variant(std::numeric_limits<uint64_t>::max()).ToDouble(),
                   18446744073709551615.0);
  EXPECT_EQ(Variant(1.9).ToInt32(5), 5);  // a double is not an integer
  EXPECT_EQ(Variant(true).ToInt32(5), 5);
}

TEST(VariantTest, KeyedWriteMakesAMapOnlyFromNull) {
  Variant null_value;
  // A null value becomes a map on its first keyed write.
  EXPECT_TRUE(null_value.Set("a", 1));
  EXPECT_TRUE(null_value.IsMap());
  EXPECT_EQ(null_value.GetInt32("a"), 1);

  Variant array = Variant::MakeArray();
  array.Append(1);
  // One value of each other sort, including an array that already has an element. The originals
  // stay constant and each round tries the write on a copy.
  const Variant refused[] = {Variant("text"), Variant(7), Variant(true), Variant(2.5), array};
  for (const auto& original : refused) {
    SCOPED_TRACE(original.GetType());
    Variant value = original;
    EXPECT_FALSE(value.Set("a", 1));
    // The refusal must leave the value untouched, neither emptied nor turned into a map.
    EXPECT_EQ(value, original);
    EXPECT_FALSE(value.HasKey("a"));
  }
}

TEST(VariantTest, SetReplacesAndEraseRemoves) {
  Variant map;
  map.Set("b", 1);
  map.Set("a", 2);
  // Replaces the entry together with its type, from integer to text, so the size stays 2.
  map.Set("b", "two");
  EXPECT_EQ(map.Size(), 2u);
  EXPECT_EQ(map.GetString("b"), "two");
  // Keys come back sorted, not in the order they were set: "b" was written first.
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(map.Erase("a"));
  EXPECT_FALSE(map.Erase("a"));
  EXPECT_FALSE(map.HasKey("a"));
  EXPECT_EQ(map.Size(), 1u);
  Variant text("x");
  EXPECT_FALSE(text.Erase("x"));
}

TEST(VariantTest, ArraysAppendSetAndReadWithinRange) {
  Variant array;
  // As with a keyed write, the first Append turns a null into the container it needs.
  EXPECT_TRUE(array.Append(1));
  EXPECT_TRUE(array.IsArray());
  EXPECT_TRUE(array.Append("two"));
  EXPECT_EQ(array.Size(), 2u);
  EXPECT_EQ(array.At(1).ToString(), "two");
  EXPECT_TRUE(array.At(2).IsNull());
  // The largest possible index. A bounds check that added one to it would wrap to 0 and let it
  // through.
  EXPECT_TRUE(array.At(static_cast<size_t>(-1)).IsNull());
  EXPECT_EQ(array.AtMutable(2), nullptr);
  // An index equal to the size is out of range: SetAt replaces elements but does not grow the
  // array.
  EXPECT_FALSE(array.SetAt(2, 3));
  EXPECT_EQ(array.Size(), 2u);
  EXPECT_TRUE(array.SetAt(0, 10));
  EXPECT_EQ(array.At(0).ToInt32(), 10);
  EXPECT_TRUE(array.EraseAt(0));
  // Erasing index 0 moved "two" down to it, so the size is 1 and index 1 no longer exists.
  EXPECT_FALSE(array.EraseAt(1));
  EXPECT_EQ(array.Size(), 1u);
  EXPECT_EQ(array.At(0).ToString(), "two");

  Variant map{{"a", 1}};
  EXPECT_FALSE(map.Append(2));
  EXPECT_EQ(map.Size(), 1u);
  EXPECT_TRUE(map.At(0).IsNull());
  Variant text("abc");
  EXPECT_FALSE(text.Append(1));
  // Size counts the elements of a container. A text has none, so "abc" gives 0 and not 3.
  EXPECT_EQ(text.Size(), 0u);
  EXPECT_TRUE(text.Empty());
}

TEST(VariantTest, CopiesAreIndependentAtEveryDepth) {
  Variant original{{"name", "a"}, {"inner", Variant{{"x", 1}}}};
  Variant list;
  list.Append(Variant{{"y", 2}});
  // The list is stored as a copy. The local one stays separate, which is checked again after the
  // nested writes below.
  original.Set("list", list);

  Variant copy = original;
  copy.Set("name", "b");
  // Writes go through pointers into the copy, at one level and at two. Any storage still shared
  // with the original would let the 100 or the 200 show up there.
  copy.FindMutable("inner")->Set("x", 100);
  copy.FindMutable("list")->AtMutable(0)->Set("y", 200);
  copy.FindMutable("list")->Append(3);

  EXPECT_EQ(original.GetString("name"), "a");
  EXPECT_EQ(original.Get("inner").GetInt32("x"), 1);
  EXPECT_EQ(original.Get("list").At(0).GetInt32("y"), 2);
  EXPECT_EQ(original.Get("list").Size(), 1u);
  EXPECT_EQ(list.At(0).GetInt32("y"), 2);
  EXPECT_EQ(copy.Get("inner").GetInt32("x"), 100);
  EXPECT_EQ(copy.Get("list").At(0).GetInt32("y"), 200);

  // And the other way round: writing the original leaves an earlier copy alone.
  Variant snapshot = copy;
  copy.FindMutable("inner")->Erase("x");
  EXPECT_EQ(snapshot.Get("inner").GetInt32("x"), 100);
}

TEST(VariantTest, AssignmentFromItselfOrItsOwnChild) {
  Variant value{{"child", Variant{{"leaf", "kept"}}}, {"other", 1}};
  // Self-assignment through another name for the same object must keep the contents.
  const Variant& self = value;
  value = self;
  EXPECT_EQ(value.Get("child").GetString("leaf"), "kept");

  // The source lives inside the value being overwritten, so it has to be taken out before the old
  // contents are released. The map {child, other} is replaced by the child's {leaf}.
  value = value.Get("child");
  EXPECT_EQ(value.GetString("leaf"), "kept");
  EXPECT_FALSE(value.HasKey("other"));

  Variant nested{{"child", Variant{{"leaf", 3}}}};
  // The same hazard with a move: the child's contents must leave the parent before the parent lets
  // go of its map.
  nested = std::move(*nested.FindMutable("child"));
  EXPECT_EQ(nested.GetInt32("leaf"), 3);

  Variant array;
  array.Append(Variant{{"k", "v"}});
  array = array.At(0);
  EXPECT_EQ(array.GetString("k"), "v");
}

TEST(VariantTest, MovedFromIsNull) {
  Variant source{{"a", 1}};
  Variant target(std::move(source));
  // The standard leaves most moved-from objects in an unspecified state; this type promises null,
  // after construction and after assignment.
  EXPECT_TRUE(source.IsNull());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(target.GetInt32("a"), 1);
  Variant text("abc");
  target = std::move(text);
  EXPECT_TRUE(text.IsNull());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(target.ToString(), "abc");
}

TEST(VariantTest, Equality) {
  struct Case {
    const char* name;
    Variant a;
    Variant b;
    bool equal;
  };
  // Integers compare by number, whatever their width or sign: int32 5 equals uint64 5. Minus one
  // and the largest unsigned value have the same bits at equal width but must differ. An integer
  // does not equal a double or a bool, even for 1 and 1.0. Nested values follow the same rules.
  const Case cases[] = {
      {"int32 and uint64 five", Variant(int32_t{5}), Variant(uint64_t{5}), true},
      {"int64 and uint32 five", Variant(int64_t{5}), Variant(uint32_t{5}), true},
      {"minus one and uint64 max", Variant(int64_t{-1}),
       Variant(std::numeric_limits<uint64_t>::max()), false},
      {"minus one and uint32 max", Variant(int32_t{-1}),
       Variant(std::numeric_limits<uint32_t>::max()), false},
      {"uint64 max twice", Variant(std::numeric_limits<uint64_t>::max()),
       Variant(std::numeric_limits<uint64_t>::max()), true},
      {"int and double", Variant(1), Variant(1.0), false},
      {"bool and int", Variant(true), Variant(1), false},
      {"strings", Variant("a"), Variant(std::string("a")), true},
      {"different strings", Variant("a"), Variant("b"), false},
      {"null and empty string", Variant(), Variant(""), false},
      {"nested maps", Variant{{"a", Variant{{"b", int32_t{1}}}}},
       Variant{{"a", Variant{{"b", uint64_t{1}}}}}, true},
      {"nested maps differ", Variant{{"a", Variant{{"b", 1}}}}, Variant{{"a", Variant{{"b", 2}}}},
       false},
      {"map and empty map", Variant{{"a", 1}}, Variant::MakeMap(), false},
      {"empty array and null", Variant::MakeArray(), Variant(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    // Checked in both orders, since a pair of different kinds could be handled differently from
    // each side.
    EXPECT_EQ(c.b == c.a, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST(VariantTest, LogStringMasksSecretsAtAnyDepth) {
  Variant value{{"password", "p1"},
                {"password_hint", "my dog"},
                {"user", Variant{{"token", "t1"}, {"tokens_left", 3}, {"nickname", "Alex"}}},
                {"empty_token", Variant()}};
  Variant sessions;
  sessions.Append(Variant{{"webinar_token", "w1"}});
  // A secret name whose value is a map: the whole map is replaced, so not even the inner name
  // "deep" may appear in the text.
  sessions.Append(Variant{{"associator_participate_key", Variant{{"deep", "k1"}}}});
  value.Set("sessions", sessions);

  std::string text = value.ToLogString();
  // Covers a secret at the top, in a map, in a map inside an array and in a map under a secret
  // name.
  for (const char* secret : {"p1", "t1", "w1", "k1", "deep"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  }
  EXPECT_NE(text.find("\"password\":\"***\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"webinar_token\":\"***\""), std::string::npos) << text;
  // Mend: any name holding "password" is masked, in any case.
  EXPECT_NE(text.find("\"password_hint\":\"***\""), std::string::npos) << text;
  // A name merely close to a secret one stays readable, as does its count.
  EXPECT_NE(text.find("\"tokens_left\":3"), std::string::npos) << text;
  EXPECT_NE(text.find("\"nickname\":\"Alex\""), std::string::npos) << text;
  // The original is not changed by masking.
  EXPECT_EQ(value.GetString("password"), "p1");
}

TEST(VariantTest, LogStringOfScalars) {
  int marker = 0;
  struct Case {
    Variant value;
    std::string text;
  };
  const Case cases[] = {
      {Variant(), "null"},
      {Variant(false), "false"},
      {Variant(int32_t{-12}), "-12"},
      {Variant(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {Variant(0.25), "0.25"},
      {Variant(std::numeric_limits<double>::infinity()), "null"},
      {Variant("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\""},
      {Variant(std::string("bell\x07")), "\"bell\\u0007\""},
      {Variant::FromPointer(nullptr), "nullptr"},
      {Variant::MakeArray(), "[]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToLogString(), c.text);
  }
  std::string pointer_text = Variant::FromPointer(&marker).ToLogString();
  // A real address changes from run to run, so only the prefix is checked; rfind from position 0
  // gives 0 exactly when the text starts with "0x".
  EXPECT_EQ(pointer_text.rfind("0x", 0), 0u) << pointer_text;
}

}  // namespace
