/*
 * Checks a component that paints decal textures onto a transparent sprite it creates for a
 * renderer. Paint only queues a request with a world position; the next frame maps that point to a
 * texel, stamps the decal into a layer and brings the layer onto the canvas, so each test paints,
 * runs a frame and then reads texels back. The parameterized tests run on both the CPU and the GPU
 * texture device. The lifecycle tests cover requests made too early and a failed start, and
 * compare whole frames with a simpler reference implementation.
 */
#include "framework/vfx/decals_canvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_blit_shader.h"
#include "engine/render/texture_device_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/framework/straightforward_decals_canvas.h"

namespace {

using Engine::Color32;
using Engine::Vector2;
using Orvane::VFX::DecalEntry;
using Orvane::VFX::DecalsCanvas;
using TestSupport::MakeSolidTexture;
using TestSupport::MakeTexture;
using TestSupport::Pattern;
using TestSupport::TexelAt;

constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

/// A 10 x 5 unit canvas at 32 texels per unit (320 x 160 texels) shown by a sprite renderer
/// placed at (3, 2); texel (160, 80) lies under that point.
class DecalsCanvasTest : public TestSupport::TextureDeviceFixture {
 protected:
  // Builds the canvas while its object is inactive, because the size and the renderer must be in
  // place when the component starts. The closing frame lets that start finish, so a test body can
  // paint at once.
  void SetUp() override {
    TextureDeviceFixture::SetUp();
    // A skip raised in the base SetUp ends only that function, so without this return the set-up
    // would carry on.
    if (IsSkipped()) return;
    Engine::SceneObject& object = Engine::SceneObject::Create("Wall");
    object.SetActive(false);
    object.GetTransform().SetPosition({3, 2, 0});
    Renderer = &object.AddComponent<Engine::SpriteRenderer>();
    Canvas = &object.AddComponent<DecalsCanvas>();
    Canvas->Size = {10, 5};
    Canvas->TargetSpriteRenderer = Renderer;
    object.SetActive(true);
    Frames(1);
  }

  /// The world point over canvas texel (x, y) with the renderer unmoved.
  static Vector2 WorldAtTexel(float x, float y) { return {3 + (x - 160) / 32, 2 + (y - 80) / 32}; }

  // Reads the device's image of the texture, where decals are drawn; GetPixels32 would still give
  // the transparent start image. It goes through the fixture's Renderer, so it also works while
  // the canvas has no renderer assigned.
  std::vector<Color32> CanvasTexels() const { return Renderer->Sprite()->Texture()->ReadTexels(); }

  /// Expects `expected(x, y)` inside the block and transparent texels everywhere else.
  void ExpectBlock(int left, int bottom, int width, int height, const std::function<Color32(int, int)>& expected) {
    const auto texels = CanvasTexels();
    // Visits every texel, so a stray one outside the block fails as well. The block is half open:
    // left 8 and width 4 cover columns 8 to 11. `expected` receives coordinates counted from the
    // block's lower left corner.
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool inside = x >= left && x < left + width && y >= bottom && y < bottom + height;
        ASSERT_EQ(TexelAt(texels, 320, x, y), inside ? expected(x - left, y - bottom) : Clear) << x << ", " << y;
      }
    }
  }

  Engine::SpriteRenderer* Renderer = nullptr;
  DecalsCanvas* Canvas = nullptr;
};

// Runs each TEST_P of the fixture once per device, with the same expected texels on both.
INSTANTIATE_TEST_SUITE_P(Devices, DecalsCanvasTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

TEST_P(DecalsCanvasTest, StartsAsATransparentSpriteOfItsSize) {
  Engine::Sprite* sprite = Renderer->Sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Texture()->Width(), 320);
  EXPECT_EQ(sprite->Texture()->Height(), 160);
  EXPECT_EQ(sprite->Texture()->Format(), Engine::TextureFormat::ARGB32);
  EXPECT_EQ(sprite->Texture()->FilterMode(), Engine::TextureFilterMode::Point);
  EXPECT_EQ(sprite->TextureRect(), (Engine::Rect{0, 0, 320, 160}));
  EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->PixelsPerUnit(), 32.0f);
  // The pivot is the centre, so the rectangle starts at -160 / 32 = -5 and -80 / 32 = -2.5 units.
  EXPECT_EQ(sprite->LocalRect(), (Engine::Rect{-5, -2.5f, 10, 5}));
  EXPECT_EQ(CanvasTexels(), std::vector<Color32>(320 * 160, Clear));
}

// Each case stamps one Pattern decal and expects the block of the canvas it lands on and the
// first source texel copied there.
TEST_P(DecalsCanvasTest, StampsTheClippedDecalAroundItsCentre) {
  struct Case {
    const char* Name;
    int DecalWidth, DecalHeight;
    Vector2 Position;
    int Left, Bottom, Width, Height, SourceX, SourceY;
  };
  // The decal's corner is the whole-numbered texel minus half the decal's size, rounded down: 5 x
  // 3 at (20.5, 100.9) starts at (20 - 2, 100 - 1) = (18, 99). At (5, 5) a 32 x 32 decal would
  // start at -11, so 11 source columns and rows are cut and 21 remain. A centre outside the canvas
  // is first clamped to its edge: x = 400 becomes 320, and a 32 wide decal starts at 304 with 16
  // columns left.
  const Case cases[] = {
      {"at the sprite's origin", 4, 6, WorldAtTexel(160, 80), 158, 77, 4, 6, 0, 0},
      {"odd size at a texel", 5, 3, WorldAtTexel(20.5f, 100.9f), 18, 99, 5, 3, 0, 0},
      {"over the right edge", 32, 32, WorldAtTexel(310, 80), 294, 64, 26, 32, 0, 0},
      {"over the lower left corner", 32, 32, WorldAtTexel(5, 5), 0, 0, 21, 21, 11, 11},
      {"beyond the right edge", 32, 8, WorldAtTexel(400, 80), 304, 76, 16, 8, 0, 0},
      {"beyond the lower left corner", 8, 8, WorldAtTexel(-90, -3), 0, 0, 4, 4, 4, 4},
      {"beyond the top edge", 6, 6, WorldAtTexel(100, 500), 97, 157, 6, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto& decal = MakeTexture(c.DecalWidth, c.DecalHeight, Pattern);
    // A fresh canvas per case: the decal layer keeps everything it was given.
    Engine::SceneObject& object = Engine::SceneObject::Create(c.Name);
    object.SetActive(false);
    object.GetTransform().SetPosition({3, 2, 0});
    // Points the fixture's members at the new canvas, since ExpectBlock reads through Renderer.
    Renderer = &object.AddComponent<Engine::SpriteRenderer>();
    Canvas = &object.AddComponent<DecalsCanvas>();
    Canvas->Size = {10, 5};
    Canvas->TargetSpriteRenderer = Renderer;
    object.SetActive(true);
    Frames(1);
    Canvas->Paint({&decal, c.Position});
    Frames(1);
    ExpectBlock(c.Left, c.Bottom, c.Width, c.Height,
                [&](int x, int y) { return Pattern(x + c.SourceX, y + c.SourceY); });
  }
}

TEST_P(DecalsCanvasTest, LaterRequestsCoverEarlierOnes) {
  Canvas->Paint({&MakeSolidTexture(8, 8, Red), WorldAtTexel(100, 50)});
  Canvas->Paint({&MakeSolidTexture(8, 8, Blue), WorldAtTexel(104, 50)});
  Frames(1);
  // Red covers columns 96 to 103 and blue 100 to 107. The shared four go to blue, the later
  // request, which leaves red only the first four of twelve.
  ExpectBlock(96, 46, 12, 8, [](int x, int) { return x < 4 ? Red : Blue; });
}

TEST_P(DecalsCanvasTest, DecalsStayAcrossFrames) {
  Canvas->Paint({&MakeSolidTexture(4, 4, Red), WorldAtTexel(10, 10)});
  Frames(1);
  Canvas->Paint({&MakeSolidTexture(4, 4, Blue), WorldAtTexel(14, 10)});
  // The first frame draws blue and the second has no request; neither may wipe the red decal drawn
  // before. The two decals lie side by side, columns 8 to 11 and 12 to 15.
  Frames(2);
  ExpectBlock(8, 8, 8, 4, [](int x, int) { return x < 4 ? Red : Blue; });
}

TEST_P(DecalsCanvasTest, FollowsTheRenderersPlacement) {
  Renderer->GetTransform().SetLocalScale({2, 2, 1});
  Renderer->GetTransform().SetEulerAngles({0, 0, 90});
  // With a quarter turn, local +x points along world +y; each local unit is two world units.
  Canvas->Paint({&MakeSolidTexture(2, 2, Red), Vector2(3, 2) + Vector2(0, 2)});
  Frames(1);
  // Two world units up are one local unit along +x, or 32 texels: the centre is (160 + 32, 80),
  // and a 2 x 2 decal starts one texel before it on each axis.
  ExpectBlock(191, 79, 2, 2, [](int, int) { return Red; });
}

TEST_P(DecalsCanvasTest, ChangesOnlyTheDeviceImageOfTheCanvas) {
  Canvas->Paint({&MakeSolidTexture(2, 2, Red), WorldAtTexel(50, 50)});
  Frames(1);
  auto* canvas = Renderer->Sprite()->Texture();
  EXPECT_EQ(TexelAt(canvas->ReadTexels(), 320, 50, 50), Red);
  // The CPU-side pixels keep their initial transparent content, so code that needs the decals has
  // to read the device image.
  EXPECT_EQ(canvas->GetPixels32(), std::vector<Color32>(320 * 160, Clear));
}

TEST_P(DecalsCanvasTest, NullDecalIsConsumedAndDrawsNothing) {
  Canvas->Paint({nullptr, WorldAtTexel(50, 50)});
  Frames(1);
  EXPECT_TRUE(Log.Errors().empty());
  EXPECT_EQ(CanvasTexels(), std::vector<Color32>(320 * 160, Clear));
  // A null request left at the head of the queue would hold this one back.
  Canvas->Paint({&MakeSolidTexture(2, 2, Red), WorldAtTexel(50, 50)});
  Frames(1);
  ExpectBlock(49, 49, 2, 2, [](int, int) { return Red; });
}

TEST_P(DecalsCanvasTest, ADecalOfAnotherFormatIsRefusedAndTheRestDrawNextFrame) {
  Canvas->Paint({&MakeSolidTexture(2, 2, Red, Engine::TextureFormat::RGBA32), WorldAtTexel(10, 10)});
  Canvas->Paint({&MakeSolidTexture(2, 2, Blue), WorldAtTexel(50, 50)});
  Frames(1);
  // The canvas is ARGB32, so the copy from an RGBA32 decal is refused with one error. The refused
  // request must be gone from the queue afterwards, or it would fail again ahead of the blue one.
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find("the source is RGBA32 and the destination ARGB32"), std::string::npos)
      << Log.Errors()[0];
  Frames(1);
  ExpectBlock(49, 49, 2, 2, [](int, int) { return Blue; });
}

TEST_P(DecalsCanvasTest, WithoutARendererRequestsWaitInTheQueue) {
  Canvas->TargetSpriteRenderer = nullptr;
  Canvas->Paint({&MakeSolidTexture(2, 2, Red), WorldAtTexel(50, 50)});
  // Two frames without a renderer must neither draw the request nor lose it; it is drawn in the
  // first frame after the renderer is back.
  Frames(2);
  EXPECT_EQ(CanvasTexels(), std::vector<Color32>(320 * 160, Clear));
  Canvas->TargetSpriteRenderer = Renderer;
  Frames(1);
  ExpectBlock(49, 49, 2, 2, [](int, int) { return Red; });
}

TEST_P(DecalsCanvasTest, BlitMaterialCompositesTheLayerOverTheCanvas) {
  Canvas->BlitMaterial = &Engine::AssetStore::Create<Engine::Material>("decal blend", "Blit/AlphaBlend");
  Canvas->Paint({&MakeSolidTexture(4, 4, Red), WorldAtTexel(50, 50)});
  Frames(1);
  Canvas->Paint({&MakeSolidTexture(4, 4, {0, 0, 255, 128}), WorldAtTexel(52, 50)});
  Frames(1);
  const auto texels = CanvasTexels();
  EXPECT_EQ(TexelAt(texels, 320, 48, 48), Red);
  // The blue decal covers columns 50 to 53 and overlaps red at 50 and 51. Its alpha of 128 keeps
  // 127/255 of the red, giving 127, and adds 255 * 128 / 255 = 128 of blue; the alpha becomes 128
  // + 127 = 255. The tolerance of 1 allows for rounding.
  EXPECT_TRUE(TestSupport::Near(TexelAt(texels, 320, 51, 48), {127, 0, 128, 255}, 1))
      << ::testing::PrintToString(TexelAt(texels, 320, 51, 48));
  // Over a transparent texel only the decal's own share remains: blue weighted to 128, with alpha
  // 128.
  EXPECT_TRUE(TestSupport::Near(TexelAt(texels, 320, 53, 48), {0, 0, 128, 128}, 1))
      << ::testing::PrintToString(TexelAt(texels, 320, 53, 48));
}

TEST_P(DecalsCanvasTest, DestroyingTheCanvasDestroysItsTextures) {
  // References taken beforehand turn false once their object is destroyed. After the destruction
  // Renderer must not be used to reach the textures, as it sat on the same object.
  Engine::Ref<Engine::Sprite> sprite = Renderer->Sprite();
  Engine::Ref<Engine::Texture2D> texture = sprite->Texture();
  Engine::Object::Destroy(&Canvas->GetSceneObject());
  Frames(1);
  EXPECT_FALSE(sprite);
  EXPECT_FALSE(texture);
}

// Runs without the device parameter and without a ready canvas, so each test controls the moment
// of creation itself.
class DecalsCanvasLifecycleTest : public TestSupport::RuntimeFixture {};

TEST_F(DecalsCanvasLifecycleTest, RequestsBeforeCreationAreDropped) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Wall");
  object.SetActive(false);
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  auto& canvas = object.AddComponent<DecalsCanvas>();
  canvas.Size = {1, 1};
  canvas.TargetSpriteRenderer = &renderer;
  // The component has not started yet, so there is no canvas to paint on. The request is dropped
  // rather than kept for later, and the 32 x 32 texels stay transparent.
  canvas.Paint({&MakeSolidTexture(2, 2, Red), {0, 0}});
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(renderer.Sprite()->Texture()->ReadTexels(), std::vector<Color32>(32 * 32, Clear));
}

TEST_F(DecalsCanvasLifecycleTest, ACanvasWithoutSizeStaysInert) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Wall");
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  auto& canvas = object.AddComponent<DecalsCanvas>();
  canvas.TargetSpriteRenderer = &renderer;
  Frames(1);
  // Size was never set, so the start fails in this frame.
  EXPECT_EQ(Log.Errors().size(), 1u) << "the failed start is logged";
  canvas.Paint({&MakeSolidTexture(2, 2, Red), {0, 0}});
  // Removes the start's error, so that the check below sees only what painting on the failed
  // canvas adds.
  Log.Clear();
  Frames(1);
  EXPECT_TRUE(Log.Errors().empty());
  EXPECT_EQ(renderer.Sprite(), nullptr);
}

// The drawing pass on the CPU against the plain one that blits the whole layer per decal, texel
// for texel: several frames of overlapping, half-transparent and clipped decals on a turned and
// scaled canvas, a null decal and frames with nothing drawn, for each way of compositing.
TEST_F(DecalsCanvasLifecycleTest, DrawsTheTexelsOfTheStraightforwardPass) {
  struct Case {
    const char* Name;
    const char* Shader;  // null: no material
    Engine::TextureFilterMode Filter;
  };
  const Case cases[] = {
      {"plain", nullptr, Engine::TextureFilterMode::Bilinear},
      {"plain, point filter", nullptr, Engine::TextureFilterMode::Point},
      {"copy material", "Blit/Copy", Engine::TextureFilterMode::Bilinear},
      {"alpha blend", "Blit/AlphaBlend", Engine::TextureFilterMode::Bilinear},
      {"blur", "Blit/Blur", Engine::TextureFilterMode::Point},
  };
  // Alpha varies from texel to texel and wraps at 256: (0, 0) gives 0 and (7, 0) gives 259 % 256 =
  // 3. Blending is thus tried over many weights, fully transparent included.
  auto translucent = [](int x, int y) {
    const Color32 pattern = Pattern(x, y);
    return Color32{pattern.r, pattern.g, pattern.b, static_cast<std::uint8_t>((x * 37 + y * 11) % 256)};
  };
  auto& opaque = MakeTexture(9, 7, Pattern);
  auto& seeThrough = MakeTexture(16, 12, translucent);
  // Each inner list is painted before a single frame. In the fourth, the first decal is cut by the
  // canvas's left edge and the second has its centre beyond the right one, once the turn and scale
  // are undone: (6, 3.5) lies about 4.4 local units from the centre, and half the width is 3.5.
  const std::vector<std::vector<DecalEntry>> frames = {
      {{&opaque, {0.2f, 0.1f}}, {&seeThrough, {0.4f, 0.0f}}, {&opaque, {0.5f, 0.3f}}},
      {},
      {{nullptr, {0, 0}}},
      {{&seeThrough, {-4.5f, -2.0f}}, {&opaque, {6.0f, 3.5f}}, {nullptr, {1, 1}}, {&seeThrough, {0.3f, 0.1f}}},
      {{&seeThrough, {2.1f, -1.4f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Engine::SceneObject& object = Engine::SceneObject::Create(c.Name);
    object.SetActive(false);
    Engine::Transform& placement = object.GetTransform();
    placement.SetPosition({0.5f, -0.25f, 0});
    placement.SetEulerAngles({0, 0, 30});
    placement.SetLocalScale({1.5f, 0.75f, 1});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& canvas = object.AddComponent<DecalsCanvas>();
    canvas.Size = {7, 4};
    canvas.PixelsPerUnit = 12;
    canvas.TextureFilterMode = c.Filter;
    canvas.TargetSpriteRenderer = &renderer;
    // Stays empty for the cases without a material; otherwise the reference uses the very shader
    // the canvas's material names.
    std::optional<Engine::BlitShader> shader;
    if (c.Shader != nullptr) {
      canvas.BlitMaterial = &Engine::AssetStore::Create<Engine::Material>(c.Name, c.Shader);
      shader = Engine::FindBlitShader(c.Shader);
    }
    object.SetActive(true);
    Frames(1);
    // The texture size follows from the canvas: 7 * 12 = 84 by 4 * 12 = 48 texels.
    TestSupport::StraightforwardDecalsCanvas expected(84, 48, 12, c.Filter, shader);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      for (const DecalEntry& entry : frames[frame]) canvas.Paint(entry);
      Frames(1);
      // A frame without requests is not drawn, so the reference sits it out too; under alpha
      // blending an extra pass would add the translucent layer once more. A list holding only a
      // null decal is not empty and does go to the reference.
      if (!frames[frame].empty()) expected.Draw(placement, frames[frame]);
      // Compared after each frame and without tolerance, so a difference is reported at the frame
      // where it first arises.
      ASSERT_EQ(renderer.Sprite()->Texture()->ReadTexels(), expected.Canvas().Texels) << "frame " << frame;
    }
  }
}

}  // namespace
