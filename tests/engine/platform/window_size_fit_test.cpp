/*
 * Checks how a requested window size is fitted to the display's area, the GPU's longest side and a
 * cap on total pixels. A limit left as nullopt does not apply. A size that fits comes back
 * unchanged with an empty reason; otherwise it shrinks in proportion, and the reason names the
 * limit that decided.
 */
#include "engine/platform/window_size_fit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Engine::FitWindowSize;
using Engine::Vector2Int;
using Engine::WindowSizeLimits;

// A pixel cap as the offscreen one, written out so that the cases do not follow its value.
constexpr std::int64_t Pixels8K = std::int64_t{8192} * 8192;

TEST(WindowSizeFitTest, ARequestWithinEveryLimitIsKept) {
  const WindowSizeLimits limits{.Display = Vector2Int{1920, 1080}, .GpuSide = 16384, .Pixels = Pixels8K};
  const Engine::WindowSizeFit fit = FitWindowSize({1920, 1080}, limits);
  EXPECT_EQ(fit.Size, Vector2Int(1920, 1080));
  EXPECT_TRUE(fit.Reason.empty());
  // Limits are inclusive: this request equals both the side limit and the pixel cap and is still
  // kept.
  EXPECT_EQ(FitWindowSize({8192, 8192}, {.Display = std::nullopt, .GpuSide = 8192, .Pixels = Pixels8K}).Size,
            Vector2Int(8192, 8192));
}

TEST(WindowSizeFitTest, ATooLargeRequestShrinksToTheTightestLimitKeepingItsShape) {
  // The smallest scale wins and sides round down: 1050 / 2160 is tighter than 1920 / 3840, and
  // 3840 * 1050 / 2160 = 1866.7 gives 1866. For the pixel cap the scale is a square root: a
  // quarter of the pixels means half of each side. A side never reaches 0, so 16384x1 scaled by
  // 1/16 keeps a height of 1.
  const struct {
    Vector2Int Requested;
    WindowSizeLimits Limits;
    Vector2Int Expected;
    const char* Reason;
  } cases[] = {
      {{3840, 2160},
       {.Display = Vector2Int{1920, 1050}, .GpuSide = 16384, .Pixels = std::nullopt},
       {1866, 1050},
       "The window of 3840x2160 pixels does not fit the display's area of 1920x1050: it opens at 1866x1050 instead."},
      {{16384, 16384},
       {.Display = std::nullopt, .GpuSide = 16384, .Pixels = Pixels8K},
       {8192, 8192},
       "The window of 16384x16384 pixels does not fit the offscreen limit of 67108864 pixels: it opens at 8192x8192 "
       "instead."},
      {{16384, 100},
       {.Display = std::nullopt, .GpuSide = 8192, .Pixels = Pixels8K},
       {8192, 50},
       "The window of 16384x100 pixels does not fit the GPU's largest frame of 8192x8192: it opens at 8192x50 "
       "instead."},
      {{16384, 1},
       {.Display = Vector2Int{1024, 768}, .GpuSide = std::nullopt, .Pixels = std::nullopt},
       {1024, 1},
       "The window of 16384x1 pixels does not fit the display's area of 1024x768: it opens at 1024x1 instead."},
  };
  for (const auto& test : cases) {
    const Engine::WindowSizeFit fit = FitWindowSize(test.Requested, test.Limits);
    EXPECT_EQ(fit.Size, test.Expected) << test.Reason;
    EXPECT_EQ(fit.Reason, test.Reason);
    if (test.Limits.Pixels) {
      // Multiplied in 64 bits, like the cap itself, so that large sides added to the table cannot
      // overflow an int.
      EXPECT_LE(std::int64_t{fit.Size.x} * fit.Size.y, *test.Limits.Pixels);
    }
  }
}

}  // namespace
