/*
 * Checks an identifier built from two 64-bit halves: its text form, strict parsing, generation and
 * matching by name or by text. Bad text gives `nullopt` instead of an exception, so callers have
 * to test the result of `Parse`.
 */
#include "engine/input/input_id.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

namespace {

TEST(InputId, WritesAndReadsTheStandardForm) {
  const InputId id{0x0123456789abcdefull, 0xfedcba9876543210ull};
  EXPECT_EQ(id.ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
  EXPECT_EQ(InputId::Parse("01234567-89ab-cdef-fedc-ba9876543210"), id);
  EXPECT_EQ(InputId::Parse("01234567-89AB-CDEF-FEDC-BA9876543210"), id);
  EXPECT_EQ(InputId{}.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(InputId{}.IsEmpty());
  EXPECT_FALSE(id.IsEmpty());
}

TEST(InputId, RefusesOtherText) {
  // The last text has the right length and number of digits, but its first hyphen stands one place
  // early, so the grouping is checked too.
  for (const char* text : {"", "Fire", "0123456789abcdeffedcba9876543210", "{01234567-89ab-cdef-fedc-ba9876543210}",
                           "01234567-89ab-cdef-fedc-ba987654321g", "01234567-89ab-cdef-fedc_ba9876543210",
                           "0123456-789ab-cdef-fedc-ba9876543210"})
    EXPECT_EQ(InputId::Parse(text), std::nullopt) << text;
}

TEST(InputId, NewIdentifiersAreDistinctVersionFourIdentifiers) {
  std::set<InputId> seen;
  for (int i = 0; i < 100; ++i) {
    const InputId id = InputId::New();
    const std::string text = id.ToString();
    // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth, where
    // the top two bits are 1 and 0, leaving only 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(InputId::Parse(text), id);
    EXPECT_TRUE(seen.insert(id).second);
  }
}

TEST(InputId, NamesAndIdentifierTextBothMatch) {
  const InputId id = InputId::New();
  EXPECT_TRUE(MatchesNameOrId("Fire", id, "Fire"));
  EXPECT_TRUE(MatchesNameOrId("Fire", id, id.ToString()));
  EXPECT_FALSE(MatchesNameOrId("Fire", id, "fire"));
  EXPECT_FALSE(MatchesNameOrId("Fire", id, InputId::New().ToString()));
}

}  // namespace
