/*
 * Tests the conversion between a variant map and IndentityItemConfig, the helpers that read an
 * integer string and choose an avatar, and the list builder that works on the same maps. Reading
 * fills absent keys with defaults and drops unknown ones, while writing puts out the full set of
 * keys. The builder derives an item's id from two of the keys and decides by a selection of fields
 * whether two items have the same content.
 */
#include "ui/declarative/indentity_item_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_host.h"
#include "ui/declarative/switch_account_lazy_item_builder.h"

namespace {

using base::variant::Variant;
using join_meeting::IndentityItemConfig;

TEST(IndentityItemConfigTest, EmptyMapGivesEveryDefaultAndAllKeysBack) {
  IndentityItemConfig c = IndentityItemConfig::FromVariant(Variant::MakeMap());
  EXPECT_EQ(c, IndentityItemConfig());
  EXPECT_EQ(c.account_status_type, -1);
  EXPECT_EQ(c.account_status, 0);
  EXPECT_FLOAT_EQ(c.account_status_alpha, 1.0f);
  EXPECT_TRUE(c.is_register);
  EXPECT_FALSE(c.need_divider);
  EXPECT_EQ(c.tag_type_version, 0);
  EXPECT_TRUE(c.user_info.IsNull());

  Variant m = c.ToVariant();
  const std::vector<std::string> keys = {
      "corp_id", "app_uid", "corp_name", "corp_title", "corp_desc", "corp_icon",
      "pay_tag_resource_id", "corp_type", "pay_tag_url", "pay_tag_status", "pay_tag",
      "account_status_type", "account_status", "account_status_desc", "pay_tag_name",
      "corp_icon_effect_key", "identity_type", "is_recommend", "is_logined",
      "account_status_alpha", "bind_phone_type", "nature_need_verify", "invite_code",
      "inviter_name", "user_info", "red_dot_app_id", "need_divider", "account_type_tag_desc",
      "is_register", "account_corp_id", "user_type", "tag_type_version"};
  // The size together with the 32 distinct names below rules out both a lost key and an extra one.
  // Fields that were not set are written as well.
  ASSERT_EQ(m.Size(), 32u);
  for (const auto& key : keys) EXPECT_TRUE(m.HasKey(key)) << key;
  EXPECT_EQ(m.GetInt32("account_status_type"), -1);
  EXPECT_TRUE(m.GetBool("is_register"));
  // The kinds are checked apart from the values, because a reader may depend on the width:
  // identity_type is unsigned 64-bit and tag_type_version signed 64-bit.
  EXPECT_TRUE(m.Get("identity_type").kind() == Variant::Kind::kUint64);
  EXPECT_TRUE(m.Get("account_status_alpha").IsDouble());
  EXPECT_TRUE(m.Get("tag_type_version").kind() == Variant::Kind::kInt64);
}

// The first reading may lose something, here the unknown key and some precision of the alpha
// value. After that, converting back and forth changes nothing.
TEST(IndentityItemConfigTest, ConversionsAreInverses) {
  Variant item{{"corp_id", "c1"},
               {"account_status_alpha", 0.35},
               {"identity_type", uint64_t{1} << 33},
               {"user_info", Variant{{"avatar", "a.png"}}},
               {"pay_tag", 18},
               {"unknown", "dropped"}};
  IndentityItemConfig c = IndentityItemConfig::FromVariant(item);
  Variant m = c.ToVariant();
  // The field is a float, so 0.35 comes back as the nearest float widened to double, about
  // 0.34999999, and comparing with the plain double 0.35 would fail.
  EXPECT_EQ(m.GetDouble("account_status_alpha"), static_cast<double>(0.35f));
  // 1 << 33 is 8589934592, which does not fit in 32 bits, so a narrower field on the way would
  // lose it.
  EXPECT_EQ(m.GetUint64("identity_type"), uint64_t{1} << 33);
  EXPECT_FALSE(m.HasKey("unknown"));
  EXPECT_EQ(IndentityItemConfig::FromVariant(m), c);
  EXPECT_EQ(IndentityItemConfig::FromVariant(m).ToVariant(), m);
}

// The text may have a leading minus, digits and one dot with a fraction that is cut off, so "1.9"
// gives 1. Anything else makes the whole result 0 and not the part read so far: "1a" and "1.2.3"
// both give 0.
TEST(IndentityItemConfigTest, ParseIntegerString) {
  struct Case {
    std::string text;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"1", 1},  {"01", 1},  {"1.9", 1}, {"-3", -3},   {"", 0},   {"-", 0},  {".5", 0},
      {"1.2.3", 0}, {"1-", 0}, {"+1", 0}, {" 1", 0}, {"1a", 0}, {"42", 42},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(join_meeting::ParseIntegerString(c.text), c.expected) << '"' << c.text << '"';
  }
  // The number exceeds the int32_t maximum of 2147483647. The check leaves the result open and
  // demands just that it is not taken for 1.
  EXPECT_NE(join_meeting::ParseIntegerString("99999999999"), 1);
}

// A user_type that parses to 1 selects the avatar inside user_info, with no fallback to corp_icon
// when user_info is absent. The other rows use corp_icon.
TEST(IndentityItemConfigTest, AvatarString) {
  struct Case {
    Variant item;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Variant{{"user_type", "1"}, {"user_info", Variant{{"avatar", "me.png"}}}, {"corp_icon", "c"}},
       "me.png"},
      {Variant{{"user_type", "1"}, {"corp_icon", "c"}}, ""},
      {Variant{{"user_type", "2"}, {"corp_icon", "c"}}, "c"},
      {Variant{{"user_type", ""}, {"corp_icon", "c"}}, "c"},
  };
  for (const auto& c : cases) {
    zyui::ZYValue<IndentityItemConfig> record(IndentityItemConfig::FromVariant(c.item));
    EXPECT_EQ(join_meeting::IndentityItemNetworkAvatarString(record).Value(), c.expected)
        << c.item.ToLogString();
  }
}

// The id is account_corp_id, an underscore and corp_id, so "a" and "c" give "a_c". Without a
// string account_corp_id it falls back to corp_id alone and logs an error.
TEST(SwitchAccountLazyItemBuilderTest, ItemId) {
  testing_support::LogCapture log;
  join_meeting::SwitchAccountLazyItemBuilder builder;
  EXPECT_EQ(builder.ItemId(Variant{{"corp_id", "c"}, {"account_corp_id", "a"}}), "a_c");
  EXPECT_EQ(builder.ItemId(Variant{{"corp_id", "c"}, {"account_corp_id", ""}}), "_c");
  EXPECT_FALSE(log.Contains("shoud has account_corp_id"));

  // A value of the wrong kind is treated like an absent key: the 5 is not turned into text.
  EXPECT_EQ(builder.ItemId(Variant{{"corp_id", "c"}, {"account_corp_id", 5}}), "c");
  EXPECT_EQ(builder.ItemId(Variant{{"corp_id", "c"}}), "c");
  ASSERT_FALSE(log.records().empty());
  const auto& record = log.records().back();
  EXPECT_EQ(record.level, base::log::kLevelError);
  EXPECT_EQ(record.text, "shoud has account_corp_id");
  EXPECT_EQ(record.function, "ItemId");
  EXPECT_EQ(record.file, "zy_join_meeting_page_select_account_join");
}

// Name, title and icon do not take part in the comparison, so changing corp_name from "x" to "y"
// still counts as the same content. Changes to the ids, the divider, the account status fields,
// pay_tag or is_logined count as different.
TEST(SwitchAccountLazyItemBuilderTest, IsSameContent) {
  join_meeting::SwitchAccountLazyItemBuilder builder;
  const Variant base{{"corp_id", "c"}, {"account_corp_id", "a"}, {"corp_name", "x"},
                     {"account_status_type", -1}};
  struct Case {
    const char* key;
    Variant value;
    bool same;
  };
  const std::vector<Case> cases = {
      {"corp_name", "y", true},        {"corp_title", "t", true},
      {"corp_icon", "i", true},        {"corp_id", "d", false},
      {"account_corp_id", "b", false}, {"need_divider", true, false},
      {"account_status_desc", "e", false}, {"account_status_type", 0, false},
      {"account_status", 1, false},    {"pay_tag", 18, false},
      {"is_logined", true, false},
  };
  for (const auto& c : cases) {
    // Each row starts from a new copy of base, so exactly one key differs. Set also adds keys that
    // base lacks, such as corp_title.
    Variant changed = base;
    changed.Set(c.key, c.value);
    EXPECT_EQ(builder.IsSameContent(base, changed), c.same) << c.key;
  }
  Variant without = base;
  // base holds -1 here, which is also the default for an absent key, so removing it makes no
  // difference to the comparison.
  without.Erase("account_status_type");
  EXPECT_TRUE(builder.IsSameContent(base, without));
}

}  // namespace
