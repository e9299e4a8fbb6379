/*
 * Checks the window's OpenGL context by drawing into it and reading a pixel back, and checks that
 * a second window is refused while one is open. Both tests skip where no context can be created.
 */
#include "engine/platform/gl_window.h"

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
  // The green value 0.5 * 255 = 127.5 is expected to round up to 128.
  EXPECT_EQ(texel, (std::array<unsigned char, 4>{255, 128, 0, 255}));
}

TEST(GlWindowTest, OnlyOneWindowAtATime) {
  auto first = Engine::GlWindow::Create({.Hidden = true, .ForceOffscreen = true});
  if (!first) GTEST_SKIP() << "no OpenGL context here";
  // Taken while the first window is open, to show that the number has changed once that window is
  // closed.
  const unsigned generation = Engine::GlWindow::ContextGeneration();
  std::string error;
  EXPECT_EQ(Engine::GlWindow::Create({.Hidden = true, .ForceOffscreen = true}, &error), nullptr);
  EXPECT_EQ(error, "a window is already open");
  first.reset();
  EXPECT_EQ(Engine::GlWindow::Current(), nullptr);
  EXPECT_NE(Engine::GlWindow::ContextGeneration(), generation);
}

}  // namespace
