#include "orvane_common/utils/string_utils.h"

#include <gtest/gtest.h>

namespace {

namespace text = orvane_common::utils::string;

TEST(StringUtilsTest, RemoveWhiteSpaceDropsWhatIsAllOfSpaceCountsAsSpace) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"100 100 100", "100100100"},
      {" \t1\n2\r3\v4\f ", "1234"},
      {"12\xE3\x80\x80"
       "34",
       "1234"},                          // the ideographic space
      {"\xE3\x80\x81", "\xE3\x80\x81"},  // another CJK mark stays whole
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::RemoveWhiteSpace(c.input), c.expected) << c.input;
    // What is left is never all space.
    EXPECT_FALSE(text::IsAllOfSpace(text::RemoveWhiteSpace(c.input))) << c.input;
  }
}

}  // namespace
