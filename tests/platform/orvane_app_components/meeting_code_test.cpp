/*
 * Runs FormatMeetingCode over a table of codes and masks and compares the whole shown text. Groups
 * hold three characters whatever their byte length, and spaces already in the code are not
 * doubled.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvane_common/utils/meeting_code.h"

namespace {

using orvane_common::utils::FormatMeetingCode;
using orvane_common::utils::kMeetingCodeMaskFlag;

TEST(MeetingCodeTest, GroupsAndMasksByCharacter) {
  struct Case {
    const char* name;
    std::string code;
    // Zero asks for grouping alone. With the flag, nine digits lose their middle group, while six
    // have none to lose.
    uint32_t mask;
    std::string shown;
  };
  // U+0661..U+0669, two bytes each.
  const std::string arabic = "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669";
  const Case cases[] = {
      {"ascii", "123456789", 0, "123 456 789"},
      {"ascii masked", "123 456 789", kMeetingCodeMaskFlag, "123 *** 789"},
      {"short stays unmasked", "123456", kMeetingCodeMaskFlag, "123 456"},
      // Mend: grouped by character, so the text stays valid UTF-8.
      {"arabic-indic", arabic, 0, "\u0661\u0662\u0663 \u0664\u0665\u0666 \u0667\u0668\u0669"},
      {"arabic-indic masked", arabic, kMeetingCodeMaskFlag, "\u0661\u0662\u0663 *** \u0667\u0668\u0669"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatMeetingCode(c.code, c.mask), c.shown);
  }
}

}  // namespace
