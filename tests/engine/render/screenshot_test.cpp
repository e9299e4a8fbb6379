/*
 * Captures the current window into a PNG, first with no window and then with a frame drawn by
 * plain GL clears. The second test reads the file back through ReadPng, so the row order is
 * checked across capture, writing and reading together.
 */
#include "engine/render/screenshot.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/image_file.h"
#include "support/temp_folder.h"

namespace {

TEST(ScreenshotTest, WithoutAWindowThereIsNothingToCapture) {
  const std::filesystem::path folder = TestSupport::MakeTempFolder();
  std::string error;
  EXPECT_TRUE(Engine::GlReadPixels({8, 4}).empty());
  EXPECT_FALSE(Engine::CaptureScreenshot(folder / "shot.png", &error));
  EXPECT_EQ(error, "there is no window to take a screenshot of");
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
  std::filesystem::remove_all(folder);
}

TEST(ScreenshotTest, CapturesTheFrameBeingDrawnBottomRowFirst) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {8, 4}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  // The whole frame turns blue first. The scissor then limits the second clear to y = 0, which is
  // the bottom row because GL counts window rows from below.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 8, 1);  // the bottom row red
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  const std::filesystem::path folder = TestSupport::MakeTempFolder();
  ASSERT_TRUE(Engine::CaptureScreenshot(folder / "shot.png", &error)) << error;
  const std::optional<Engine::DecodedImage> image = Engine::ReadPng(folder / "shot.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width, 8);
  EXPECT_EQ(image->Height, 4);
  // The first four bytes are the bottom left texel and the last four the top right one, so an
  // upside-down capture would swap red and blue.
  EXPECT_EQ(std::vector<std::uint8_t>(image->Rgba.begin(), image->Rgba.begin() + 4),
            (std::vector<std::uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(std::vector<std::uint8_t>(image->Rgba.end() - 4, image->Rgba.end()),
            (std::vector<std::uint8_t>{0, 0, 255, 255}));
  std::filesystem::remove_all(folder);
}

}  // namespace
