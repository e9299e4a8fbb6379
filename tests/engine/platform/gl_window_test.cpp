#include "engine/platform/gl_window.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(GlWindowTest, OffscreenContextDrawsAndReadsBack) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {32, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  EXPECT_EQ(Engine::GlWindow::Current(), window.get());
  EXPECT_TRUE(window->Offscreen());
  EXPECT_EQ(window->DrawableSize(), Engine::Vector2Int(32, 16));

  glClearColor(1, 0.5f, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::array<unsigned char, 4> texel{};
  glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
  EXPECT_EQ(texel, (std::array<unsigned char, 4>{255, 128, 0, 255}));
}

TEST(GlWindowTest, OnlyOneWindowAtATime) {
  auto first = Engine::GlWindow::Create({.Hidden = true, .ForceOffscreen = true});
  if (!first) GTEST_SKIP() << "no OpenGL context here";
  const unsigned generation = Engine::GlWindow::ContextGeneration();
  std::string error;
  EXPECT_EQ(Engine::GlWindow::Create({.Hidden = true, .ForceOffscreen = true}, &error), nullptr);
  EXPECT_EQ(error, "a window is already open");
  first.reset();
  EXPECT_EQ(Engine::GlWindow::Current(), nullptr);
  EXPECT_NE(Engine::GlWindow::ContextGeneration(), generation);
}

/// The size of the first display, as the window's full screen should cover it.
Engine::Vector2Int DisplaySize() {
  SDL_Rect bounds{};
  SDL_GetDisplayBounds(0, &bounds);
  return {bounds.w, bounds.h};
}

TEST(GlWindowTest, FullScreenCoversTheDisplayAndReturnsToTheSizeLastAskedFor) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {64, 48}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  const Engine::Vector2Int display = DisplaySize();
  ASSERT_NE(display, Engine::Vector2Int(64, 48));

  window->SetFullScreen(true);
  EXPECT_TRUE(window->FullScreen());
  EXPECT_EQ(window->DrawableSize(), display);
  window->SetSize({80, 60});
  EXPECT_EQ(window->DrawableSize(), display) << "a full-screen window keeps covering its display";
  window->SetFullScreen(false);
  EXPECT_FALSE(window->FullScreen());
  EXPECT_EQ(window->DrawableSize(), Engine::Vector2Int(80, 60));

  window->SetFullScreen(true);
  window->SetFullScreen(false);
  EXPECT_EQ(window->DrawableSize(), Engine::Vector2Int(80, 60)) << "not the display's size it had in between";
}

TEST(GlWindowTest, OpenedFullScreenTheWindowCoversTheDisplayAndLeavesToItsOwnSize) {
  std::string error;
  auto window =
      Engine::GlWindow::Create({.Size = {64, 48}, .FullScreen = true, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  EXPECT_TRUE(window->FullScreen());
  EXPECT_EQ(window->DrawableSize(), DisplaySize());
  window->SetFullScreen(false);
  EXPECT_EQ(window->DrawableSize(), Engine::Vector2Int(64, 48));
}

TEST(GlWindowTest, AHiddenWindowDoesNotShow) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {16, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  if (!window->Offscreen()) GTEST_SKIP() << "showing the window would put it on the display";
  EXPECT_FALSE(window->Shown());
  SDL_ShowWindow(window->Handle());
  EXPECT_TRUE(window->Shown());
  SDL_HideWindow(window->Handle());
  EXPECT_FALSE(window->Shown());
}

}  // namespace
