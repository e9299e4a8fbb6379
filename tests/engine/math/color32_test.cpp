/*
 * Converts float colours to byte colours and back, checking that channels are scaled by 255,
 * rounded and clamped, and that a byte comes back unchanged from the round trip.
 */
#include "engine/math/color32.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Color;
using Engine::Color32;

TEST(Color32Test, FromColorRoundsAndClampsEachChannel) {
  // 0.5 * 255 is 127.5 and rounds up to 128, while 0.49 of one byte step rounds down to 0.
  EXPECT_EQ(Color32::FromColor({0.5f, 1.0f / 255.0f * 0.49f, 2.0f, -1.0f}), (Color32{128, 0, 255, 0}));
  EXPECT_EQ(Color32::FromColor({std::nanf(""), 0.2f, 0.6f, 1.0f}), (Color32{0, 51, 153, 255}));
}

TEST(Color32Test, BytesSurviveTheRoundTripThroughColor) {
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const Color32 texel{byte, byte, byte, byte};
    ASSERT_EQ(Color32::FromColor(texel.ToColor()), texel) << value;
  }
}

}  // namespace
