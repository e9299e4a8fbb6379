// The GL renderer draws the UI through the overlay pass the canvases register.

#include <gtest/gtest.h>

#include "../../render/gl/gl_render_fixture.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using Engine::Color;

class GlUiOverlayTest : public TestSupport::GlRenderFixture {
 public:
  /// An overlay canvas (canvas units are screen pixels) holding one image of `color` with its
  /// lower-left corner at `corner`.
  Engine::Image& MakeImage(Engine::Vector2 corner, Engine::Vector2 size, Color color) {
    if (_canvas == nullptr) _canvas = &TestScene().CreateObject("Canvas").AddComponent<Engine::Canvas>();
    Engine::RectTransform& rect = _canvas->GetSceneObject().CreateChild("Image").AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
  }

 private:
  Engine::Canvas* _canvas = nullptr;
};

TEST_F(GlUiOverlayTest, CanvasesDrawOverEveryCameraOnTheScreen) {
  Engine::Camera& camera = MakeCamera({0, 0, -10});
  camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera.SetClearColor(Color::Blue());
  // The renderer exists before the first canvas of the test: it takes the UI's pass when it is there.
  const auto before = DrawFrame();
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(before, 8, 32), Color::Blue(), 0.02f)) << Pixel(before, 8, 32).ToHex();

  MakeImage({0, 0}, {32, 64}, Color::Red());
  MakeImage({32, 0}, {32, 32}, {1, 1, 1, 0.5f});
  const auto image = DrawFrame();
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 8, 32), Color::Red(), 0.02f)) << Pixel(image, 8, 32).ToHex();
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 40, 8), {0.5f, 0.5f, 1, 1}, 0.02f))
      << "blended over the camera's picture: " << Pixel(image, 40, 8).ToHex();
  EXPECT_TRUE(Engine::NearlyEqual(Pixel(image, 80, 32), Color::Blue(), 0.02f)) << Pixel(image, 80, 32).ToHex();
}

}  // namespace
