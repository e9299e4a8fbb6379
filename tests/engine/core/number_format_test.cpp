/*
 * Checks that FormatNumber gives the shortest text that reads back as the same value, for float
 * and double separately. Fixed cases pin the exact spelling, and a round trip over random bit
 * patterns covers the rest of the float range.
 */
#include "engine/core/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"

namespace Engine {
namespace {

TEST(NumberFormatTest, PrintsTheShortestText) {
  struct Case {
    float Value;
    const char* Text;
  };
  // The shorter of plain and exponent form wins: 1e-05 takes five characters and 0.00001 seven.
  // Negative zero keeps its sign.
  const Case cases[] = {
      {0.55f, "0.55"},
      {1.0f, "1"},
      {-3.5f, "-3.5"},
      {100.0f, "100"},
      {0.1f, "0.1"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e30f, "1e+30"},
      {1e-5f, "1e-05"},
      {123456792.0f, "123456792"},
      {16777216.0f, "16777216"},
      {0.3333333f, "0.3333333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.Value), c.Text);
  }
}

TEST(NumberFormatTest, DoublesUseTheirOwnPrecision) {
  EXPECT_EQ(FormatNumber(0.1), "0.1");
  // Widening 0.1f keeps the float's error, and a double needs 17 digits to show it. The argument's
  // type therefore decides the text.
  EXPECT_EQ(FormatNumber(double(0.1f)), "0.10000000149011612");
  EXPECT_EQ(FormatNumber(2.5), "2.5");
  EXPECT_EQ(FormatNumber(123456789.0), "123456789");
  EXPECT_EQ(FormatNumber(-1e100), "-1e+100");
}

TEST(NumberFormatTest, SpecialValues) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::max()), "3.4028235e+38");
  // The smallest float is near 1.4e-45, but one digit is enough to identify it.
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::denorm_min()), "1e-45");
}

TEST(NumberFormatTest, ReadsBackAsTheSameFloat) {
  // The generator is shared, so its state is put back at the end. The fixed seed makes a failure
  // repeatable.
  Random::State saved = Random::GetState();
  Random::Seed(7);
  for (int i = 0; i < 10000; ++i) {
    // Raw bits reach both signs, all exponents and subnormals, which a uniform range would hardly
    // touch.
    float value = std::bit_cast<float>(Random::NextUInt());
    if (!std::isfinite(value)) {
      continue;
    }
    std::string text = FormatNumber(value);
    float back = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc()) << text;
    // Compares bits because 0 == -0 would hide a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
  }
  Random::SetState(saved);
}

}  // namespace
}  // namespace Engine
