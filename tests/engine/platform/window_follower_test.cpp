/*
 * Checks that a real, hidden window follows the screen size and full-screen mode set through
 * Platform for as long as a WindowFollower exists. The tests need an OpenGL context and are
 * skipped where none can be made.
 */
#include "engine/platform/window_follower.h"

#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include "engine/platform/gl_window.h"
#include "support/log_capture.h"

namespace {

using Engine::Platform;

class WindowFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    Window = Engine::GlWindow::Create({.Size = {64, 48}, .Hidden = true, .ForceOffscreen = true}, &error);
    // Skipping in SetUp keeps the test body from running, so the tests can use Window without
    // checking it.
    if (!Window) GTEST_SKIP() << "no OpenGL context here: " << error;
  }
  // Platform's state is static and would carry over into the next test.
  void TearDown() override { Platform::ResetForTests(); }

  TestSupport::LogCapture Log;
  std::unique_ptr<Engine::GlWindow> Window;
};

TEST_F(WindowFollowerTest, TheWindowTakesTheSizeTheGameAsksForWhileTheFollowerLives) {
  {
    const Engine::WindowFollower follower(*Window);
    Platform::SetScreenSize({96, 40});
    EXPECT_EQ(Window->DrawableSize(), Engine::Vector2Int(96, 40));
    EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(96, 40));
  }
  Platform::SetScreenSize({50, 30});
  EXPECT_EQ(Window->DrawableSize(), Engine::Vector2Int(96, 40)) << "nobody follows once the follower is gone";
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(WindowFollowerTest, FullScreenFollowsAndTheScreenSizeIsWhatTheWindowHas) {
  const Engine::WindowFollower follower(*Window);
  Platform::SetFullScreen(true);
  // SDL's desktop full-screen flag contains this bit as well, so either kind of full screen
  // passes.
  EXPECT_NE(SDL_GetWindowFlags(Window->Handle()) & SDL_WINDOW_FULLSCREEN, 0u);
  // The size depends on the display, so it is compared with the window's own instead of a fixed
  // number.
  EXPECT_EQ(Platform::ScreenSize(), Window->DrawableSize());
  Platform::SetFullScreen(false);
  EXPECT_EQ(SDL_GetWindowFlags(Window->Handle()) & SDL_WINDOW_FULLSCREEN, 0u);
}

}  // namespace
