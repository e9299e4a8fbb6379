/*
 * Checks how the display's modes become the resolutions the platform offers. The first test feeds
 * a fixed list to the filter; the second opens a hidden window, reports the real display and
 * compares the platform's state with what SDL itself says.
 */
#include "engine/platform/display_modes.h"

#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "support/log_capture.h"

namespace {

TEST(DisplayModesTest, DistinctResolutionsDropBrokenModesAndDuplicatesSmallestFirst) {
  // The refresh rate is part of a mode's identity and breaks ties in the order, so 1920x1080 stays
  // twice, at 60 and then 144.
  const std::vector<Engine::Resolution> modes = Engine::DistinctResolutions(
      {{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}, {0, 720, 60}, {1280, 720, 60}, {800, -600, 60}});
  EXPECT_EQ(modes, (std::vector<Engine::Resolution>{{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}}));
}

TEST(DisplayModesTest, TheDisplaysCurrentModeIsReportedAndAnEmptyModeListKeepsTheDefaults) {
  TestSupport::LogCapture log;
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {16, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  // Read before the report, which may replace the list.
  const std::vector<Engine::Resolution> defaults = Engine::Platform::Resolutions();
  SDL_DisplayMode current{};
  ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &current), 0) << SDL_GetError();

  Engine::ReportDisplayModes(0);

  EXPECT_EQ(Engine::Platform::CurrentResolution(), (Engine::Resolution{current.w, current.h, current.refresh_rate}));
  bool listsASizedMode = false;
  for (int index = 0; index < SDL_GetNumDisplayModes(0); ++index) {
    SDL_DisplayMode mode{};
    listsASizedMode = listsASizedMode || (SDL_GetDisplayMode(0, index, &mode) == 0 && mode.w > 0 && mode.h > 0);
  }
  // SDL's offscreen display lists only a mode without a size.
  if (!listsASizedMode) {
    EXPECT_EQ(Engine::Platform::Resolutions(), defaults);
  }
  EXPECT_FALSE(Engine::Platform::Resolutions().empty());
  EXPECT_TRUE(log.Warnings().empty());
  // The reported modes live in static platform state and would otherwise carry over into later
  // tests.
  Engine::Platform::ResetForTests();
}

}  // namespace
