/*
 * Pins down the float colour type: its default value and named colours, conversion from bytes and
 * to hex text, blending, tolerant comparison and multiplication. Results that should come out
 * exact are compared with ==, and blends that may round go through NearlyEqual.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(ColorTest, DefaultsToOpaqueBlackAndCompares) {
  EXPECT_EQ(Color{}, Color::Black());
  EXPECT_EQ((Color{1, 0, 0}), Color::Red());
  EXPECT_NE((Color{1, 0, 0, 0.5f}), Color::Red());
  EXPECT_EQ(Color::Clear().a, 0);
  EXPECT_EQ(Color::White(), (Color{1, 1, 1, 1}));
}

TEST(ColorTest, BytesAndHex) {
  Color c = Color::FromBytes(0x12, 0x34, 0x56, 0x78);
  EXPECT_FLOAT_EQ(c.g, 0x34 / 255.0f);
  EXPECT_EQ(c.ToHex(), "12345678");
  EXPECT_EQ(Color::FromBytes(255, 128, 0).ToHex(), "FF8000FF");
  EXPECT_EQ(Color::FromBytes(255, 255, 255), Color::White());
  // Channels outside [0, 1], and NaN, clamp instead of wrapping.
  float nan = std::numeric_limits<float>::quiet_NaN();
  // 2 clamps to FF, -1 and NaN both become 00, and 0.5 * 255 = 127.5 rounds to 128, which is hex
  // 80.
  EXPECT_EQ((Color{2, -1, nan, 0.5f}).ToHex(), "FF000080");
}

TEST(ColorTest, LerpClampsAndNearlyEqualAllowsRounding) {
  Color from{0, 0.2f, 1, 1};
  Color to{1, 0.4f, 0, 0};
  EXPECT_TRUE(NearlyEqual(Lerp(from, to, 0.5f), Color{0.5f, 0.3f, 0.5f, 0.5f}, 1e-6f));
  EXPECT_EQ(Lerp(from, to, 3), to);
  EXPECT_EQ(Lerp(from, to, -1), from);
  // The default tolerance accepts 0.001 in a channel. Alpha counts as well, so 0.9 against the
  // default 1 is a difference.
  EXPECT_TRUE(NearlyEqual(Color{0.5f, 0.5f, 0.5f}, Color{0.501f, 0.5f, 0.499f}));
  EXPECT_FALSE(NearlyEqual(Color{0.5f, 0.5f, 0.5f}, Color{0.5f, 0.5f, 0.5f, 0.9f}));
}

TEST(ColorTest, MultiplyTintsEveryChannel) {
  EXPECT_EQ((Color::White() * Color{0.5f, 0.25f, 1, 0.5f}), (Color{0.5f, 0.25f, 1, 0.5f}));
  EXPECT_EQ((Color{0.5f, 1, 0, 1}) * 0.5f, (Color{0.25f, 0.5f, 0, 0.5f}));
  EXPECT_EQ((2.0f * Color{0.25f, 0.5f, 0, 0.5f}), (Color{0.5f, 1, 0, 1}));
}

}  // namespace
}  // namespace Engine
