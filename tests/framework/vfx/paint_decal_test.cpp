/*
 * Checks how PaintDecal places its textures on a DecalsCanvas. The fixture makes a live canvas
 * with a sprite renderer; each test fills a painter, calls Paint, lets a frame pass and reads the
 * texels of the renderer's sprite. The tests cover exact placement, random scatter, the off switch
 * and the component that carries a painter. World positions become texels as 64 + 32x and 32 +
 * 32y.
 */
#include "framework/vfx/paint_decal.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_device_fixture.h"
#include "engine/scene/scene_object.h"
#include "framework/vfx/paint_decal_component.h"

namespace {

using Engine::Color32;
using Orvane::RandomValueSelectionMode;
using Orvane::VFX::DecalsCanvas;
using Orvane::VFX::PaintDecal;
using TestSupport::MakeSolidTexture;
using TestSupport::TexelAt;

constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

/// A 4 x 2 unit canvas at 32 texels per unit, centred on the world origin (128 x 64 texels).
class PaintDecalTest : public TestSupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = Engine::SceneObject::Create("Wall");
    // The object stays inactive while it is put together, so that the canvas already has its size
    // and renderer when it becomes active.
    object.SetActive(false);
    Renderer = &object.AddComponent<Engine::SpriteRenderer>();
    Canvas = &object.AddComponent<DecalsCanvas>();
    Canvas->Size = {4, 2};
    Canvas->TargetSpriteRenderer = Renderer;
    object.SetActive(true);
    Frames(1);
  }

  // In this mode one Paint call uses all the textures, in list order, so a later one ends up on
  // top of an earlier one.
  static PaintDecal EveryTexture(std::initializer_list<Engine::Texture2D*> textures) {
    PaintDecal painter;
    painter.Textures.SelectionMode = RandomValueSelectionMode::Every;
    for (Engine::Texture2D* texture : textures) painter.Textures.Values.push_back({texture, false, 1.0f});
    return painter;
  }

  std::vector<Color32> CanvasTexels() const { return Renderer->Sprite()->Texture()->ReadTexels(); }

  Engine::SpriteRenderer* Renderer = nullptr;
  DecalsCanvas* Canvas = nullptr;
};

TEST_F(PaintDecalTest, WithoutSpreadEveryDecalLandsOnThePoint) {
  const PaintDecal painter = EveryTexture({&MakeSolidTexture(4, 4, Red), &MakeSolidTexture(4, 4, Blue)});
  // The z of 7 must make no difference, as x and y alone choose the texel.
  painter.Paint(*Canvas, {0.5f, 0.25f, 7.0f});
  Frames(1);
  const auto texels = CanvasTexels();
  // Centre texel (64 + 16, 32 + 8); the blue decal, queued second, covers the red one exactly.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      // A decal 4 texels wide centred on 80 covers columns 78 to 81, and around 40 it covers rows
      // 38 to 41.
      const bool inside = x >= 78 && x < 82 && y >= 38 && y < 42;
      ASSERT_EQ(TexelAt(texels, 128, x, y), inside ? Blue : Clear) << x << ", " << y;
    }
  }
}

TEST_F(PaintDecalTest, SpreadScattersEachDecalWithinItsRadius) {
  // A fixed seed makes the scatter repeatable, so the column count at the end doesn't depend on
  // luck.
  Engine::Random::Seed(7);
  PaintDecal painter = EveryTexture({&MakeSolidTexture(1, 1, Red)});
  // One unit is 32 texels, so columns may range from 32 to 96, while the zero radius along y keeps
  // each decal in row 32.
  painter.SpreadRadius = {1.0f, 0.0f};
  for (int i = 0; i < 20; ++i) painter.Paint(*Canvas, {0, 0, 0});
  Frames(1);
  const auto texels = CanvasTexels();
  std::set<int> columns;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      if (TexelAt(texels, 128, x, y) == Clear) continue;
      EXPECT_EQ(y, 32) << "no spread along y";
      EXPECT_GE(x, 64 - 32);
      EXPECT_LE(x, 64 + 32);
      columns.insert(x);
    }
  }
  // Decals may share a column, so fewer than 20 is fine, but a single offset used for all of them
  // would leave just one.
  EXPECT_GT(columns.size(), 5u);
}

TEST_F(PaintDecalTest, EachTextureOfARequestGetsItsOwnScatter) {
  Engine::Random::Seed(11);
  std::vector<Engine::Texture2D*> textures;
  for (int i = 0; i < 8; ++i) textures.push_back(&MakeSolidTexture(1, 1, Red));
  // The helper takes a braced list, so textures made in a loop are added here in the same form.
  PaintDecal painter = EveryTexture({});
  for (Engine::Texture2D* texture : textures) painter.Textures.Values.push_back({texture, false, 1.0f});
  painter.SpreadRadius = {1.0f, 1.0f};
  painter.Paint(*Canvas, {0, 0, 0});
  Frames(1);
  const auto texels = CanvasTexels();
  // The set counts a texel once however many decals fall on it. With one offset shared by the
  // whole request it would hold a single entry.
  std::set<std::pair<int, int>> marked;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      if (TexelAt(texels, 128, x, y) != Clear) marked.insert({x, y});
    }
  }
  EXPECT_GT(marked.size(), 4u) << "one request, eight textures, scattered apart";
}

TEST_F(PaintDecalTest, SwitchedOffItDrawsNothingAndTakesNoRandomNumbers) {
  PaintDecal painter = EveryTexture({&MakeSolidTexture(2, 2, Red)});
  painter.DoPaint = false;
  // The spread is set so that a painter that was on would need random numbers; with no spread, an
  // unchanged state would prove little.
  painter.SpreadRadius = {1, 1};
  const Engine::Random::State before = Engine::Random::GetState();
  painter.Paint(*Canvas, {0, 0, 0});
  // Compared before the frame runs, so the result concerns Paint alone.
  EXPECT_EQ(Engine::Random::GetState(), before);
  Frames(1);
  EXPECT_EQ(CanvasTexels(), std::vector<Color32>(128 * 64, Clear));
}

TEST_F(PaintDecalTest, ComponentCarriesAPainter) {
  // A new component paints by default and does so without spread.
  auto& holder = Engine::SceneObject::Create("Painter").AddComponent<Orvane::VFX::PaintDecalComponent>();
  EXPECT_TRUE(holder.Painter.DoPaint);
  EXPECT_EQ(holder.Painter.SpreadRadius, Engine::Vector2(0, 0));
  holder.Painter = EveryTexture({&MakeSolidTexture(2, 2, Red)});
  holder.Painter.Paint(*Canvas, {0, 0, 0});
  Frames(1);
  // The 2 x 2 decal is centred on texel (64, 32) and covers columns 63 and 64 and rows 31 and 32,
  // so this texel is inside it.
  EXPECT_EQ(TexelAt(CanvasTexels(), 128, 64, 32), Red);
}

}  // namespace
