/*
 * Draws UI elements straight through the UI pass into a hidden 64 x 48 window and checks the
 * pixels, without the scene renderer. SetUp matches the screen and canvas to the window, the tests
 * place elements at pixel positions, and Draw clears, draws and reads back. Flat areas are checked
 * by single pixels, while text and masks are checked by counting bright pixels in rectangles.
 */
#include "engine/ui/gl/gl_ui_pass.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ui/ui_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"

namespace {

using Engine::Color;
using Engine::Vector2Int;

/// A 64 x 48 hidden offscreen window whose screen the UI fixture's canvas covers.
class GlUiPassTest : public UiTest::UiFixture {
 public:
  static constexpr Vector2Int Size{64, 48};

  void SetUp() override {
    UiFixture::SetUp();
    std::string error;
    _window = Engine::GlWindow::Create({.Size = Size, .VSync = false, .Hidden = true, .ForceOffscreen = true}, &error);
    if (!_window) GTEST_SKIP() << "no OpenGL context here: " << error;
    // The screen size has to be set before the canvases update, or the layout would still be
    // computed for the earlier size and the pixel positions in the tests would be off.
    Engine::Platform::SetScreenSize(Size);
    Engine::Canvas::ForceUpdateCanvases();
  }
  void TearDown() override {
    // GL resources can be released only while their context exists, so the pass goes first and the
    // window last. The fixture's objects are also torn down while the context is still there.
    _pass.reset();
    UiFixture::TearDown();
    _window.reset();
  }

  /// Clears the screen to black, draws the UI and reads the screen back.
  std::vector<std::uint8_t> Draw() {
    // Clearing and drawing affect whichever framebuffer is bound, so the window's own is selected
    // first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Created on the first draw, when the window is known to exist, and kept afterwards so that a
    // second Draw exercises the reuse of its resources.
    if (!_pass) _pass = std::make_unique<Engine::GlUiPass>();
    _pass->Draw(Size);
    return Engine::GlReadPixels(Size);
  }
  static Color Pixel(const std::vector<std::uint8_t>& image, int x, int y) {
    const auto at = static_cast<std::size_t>((y * Size.x + x) * 4);
    return Color::FromBytes(image.at(at), image.at(at + 1), image.at(at + 2), image.at(at + 3));
  }
  /// How many pixels of the rectangle are brighter than half white.
  static int BrightPixels(const std::vector<std::uint8_t>& image, Engine::Rect rect) {
    int bright = 0;
    // Includes the lower bounds and excludes the upper ones, so a 16 x 16 rectangle visits exactly
    // 256 pixels and one of the full size stays inside the image.
    for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
      for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
        const Color c = Pixel(image, x, y);
        if (c.r > 0.5f && c.g > 0.5f && c.b > 0.5f) ++bright;
      }
    }
    return bright;
  }

 private:
  std::unique_ptr<Engine::GlWindow> _window;
  std::unique_ptr<Engine::GlUiPass> _pass;
};

TEST_F(GlUiPassTest, DrawsImagesSpritesAndLabelsBlendedOverTheFramebuffer) {
  MakeImage(Root(), "Red", {0, 0}, {16, 48}).SetColor(Color::Red());
  // White at alpha 0.5 over the black clear colour gives 0.5 in each channel, which shows that
  // blending is on.
  MakeImage(Root(), "Half", {16, 0}, {16, 16}).SetColor({1, 1, 1, 0.5f});
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(2, 1);
  texture.SetPixel(0, 0, Color::Green());
  texture.SetPixel(1, 0, Color::Blue());
  texture.SetFilterMode(Engine::TextureFilterMode::Point);
  texture.Apply();
  // The sprite takes just the right texel of the 2 x 1 texture, so the element must be blue
  // throughout; green would mean that the sprite's rectangle was ignored.
  MakeImage(Root(), "Sprite", {16, 32}, {16, 16})
      .SetSprite(Engine::Sprite::Create(&texture, {1, 0, 1, 1}, {0.5f, 0.5f}, 100));
  Engine::Text& label = MakeElement(Root(), "Label", {32, 0}, {32, 48}).GetSceneObject().AddComponent<Engine::Text>();
  label.SetText("H");
  label.SetFontSize(36);
  label.SetAlignment(Engine::TextAnchor::MiddleCenter);

  const auto image = Draw();
  ASSERT_FALSE(image.empty());
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 8, 24), Color::Red(), 0.02f)) << Pixel(image, 8, 24).ToHex();
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 24, 8), {0.5f, 0.5f, 0.5f, 1}, 0.02f)) << Pixel(image, 24, 8).ToHex();
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 24, 40), Color::Blue(), 0.02f)) << Pixel(image, 24, 40).ToHex();
  // Lies in the gap between the half-transparent image, which ends at y = 16, and the sprite,
  // which starts at y = 32.
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 24, 24), Color::Black(), 0.02f));
  // The letter leaves white ink in the middle of its rectangle, none at its edges.
  EXPECT_GT(BrightPixels(image, {36, 10, 24, 28}), 40);
  // Four-pixel bands at the bottom and top of the label's rectangle. Ink there would mean a glyph
  // of the wrong size or alignment.
  EXPECT_EQ(BrightPixels(image, {32, 0, 32, 4}), 0);
  EXPECT_EQ(BrightPixels(image, {32, 44, 32, 4}), 0);
}

TEST_F(GlUiPassTest, MasksScissorTheirSubtree) {
  Engine::RectTransform& viewport = MakeElement(Root(), "Viewport", {8, 8}, {16, 16});
  viewport.GetSceneObject().AddComponent<Engine::RectMask2D>();
  // Starting 8 pixels left of and below the viewport at (8, 8), the content begins at the screen's
  // corner and would cover all of it if it were not cut.
  MakeImage(viewport.GetSceneObject(), "Content", {-8, -8}, {64, 64}).SetColor(Color::White());

  const auto image = Draw();
  ASSERT_FALSE(image.empty());
  // The two counts work together: 256 bright pixels on the whole screen and 256 inside the
  // viewport mean that the viewport is full and nothing is drawn outside it.
  EXPECT_EQ(BrightPixels(image, {0, 0, 64, 48}), 16 * 16);
  EXPECT_EQ(BrightPixels(image, {8, 8, 16, 16}), 16 * 16);
  // Drawing again (glyph pages and buffers reused) gives the same picture.
  EXPECT_EQ(Draw(), image);
}

}  // namespace
