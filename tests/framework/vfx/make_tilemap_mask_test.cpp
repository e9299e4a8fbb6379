/*
 * Checks that a MakeTilemapMask component turns its target tilemap into one texture and gives that
 * texture to the sprite mask beside it. The main fixture builds a grid with a tilemap child and a
 * mask child. A test then sets tiles, runs one frame and compares the mask's texels with values
 * worked out by hand or by a small bilinear sampler. These tests run on a CPU and a GPU texture
 * device, while the setup checks at the end read no texels and use the plain runtime fixture.
 */
#include "framework/vfx/make_tilemap_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/assets/asset_store.h"
#include "engine/render/grid.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture_device_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

using Engine::Color32;
using Engine::Vector3Int;
using Orvane::VFX::MakeTilemapMask;
using TestSupport::MakeSolidTexture;
using TestSupport::MakeTexture;
using TestSupport::Pattern;
using TestSupport::TexelAt;

constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};

class MakeTilemapMaskTest : public TestSupport::TextureDeviceFixture {
 protected:
  void SetUp() override {
    TextureDeviceFixture::SetUp();
    // On a skipped device the three pointers stay null. That does no harm, because GoogleTest
    // doesn't run the test body after a skip in SetUp.
    if (!IsSkipped()) Build();
  }

  /// A grid with a tilemap and, beside it, a sprite mask made from that tilemap.
  void Build() {
    Engine::SceneObject& grid = Engine::SceneObject::Create("Grid");
    grid.AddComponent<Engine::Grid>();
    Tilemap = &grid.CreateChild("Tiles").AddComponent<Engine::Tilemap>();
    Engine::SceneObject& maskObject = grid.CreateChild("Mask");
    Mask = &maskObject.AddComponent<Engine::SpriteMask>();
    Maker = &maskObject.AddComponent<MakeTilemapMask>();
    // The target is assigned before any frame has run, so a test can still add tiles or clear the
    // target first.
    Maker->TargetTilemap = Tilemap;
  }

  // The rect is in texels of the sheet. At 32 pixels per unit a 32 x 32 cut-out is exactly one
  // unit wide, the size of one cell.
  static Engine::Tile& TileOf(Engine::Texture2D& texture, Engine::Rect rect) {
    return Engine::AssetStore::Create<Engine::Tile>("tile", Engine::Sprite::Create(&texture, rect, {0.5f, 0.5f}, 32));
  }
  static Engine::Tile& SolidTile(Color32 color) { return TileOf(MakeSolidTexture(32, 32, color), {0, 0, 32, 32}); }

  // Needs a mask that already has a sprite, so call it after the frame that makes one.
  std::vector<Color32> MaskTexels() const { return Mask->Sprite()->Texture()->ReadTexels(); }

  Engine::Tilemap* Tilemap = nullptr;
  Engine::SpriteMask* Mask = nullptr;
  MakeTilemapMask* Maker = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Devices, MakeTilemapMaskTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

// The two tiles sit in opposite corners of the used area: cells -2 to 1 make 4 columns and -1 to 1
// make 3 rows. At 32 texels a cell this gives a texture of 128 x 96.
TEST_P(MakeTilemapMaskTest, EveryCellBecomesABlockOfTheMask) {
  Tilemap->SetTile({-2, -1, 0}, &SolidTile(Red));
  Tilemap->SetTile({1, 1, 0}, &SolidTile(Green));
  ASSERT_EQ(Tilemap->Origin(), Vector3Int(-2, -1, 0));
  ASSERT_EQ(Tilemap->Size(), Vector3Int(4, 3, 1));
  Frames(1);

  Engine::Sprite* sprite = Mask->Sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Texture()->Width(), 128);
  EXPECT_EQ(sprite->Texture()->Height(), 96);
  EXPECT_EQ(sprite->Pivot(), Engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->PixelsPerUnit(), 32.0f);
  // With the pivot in the middle, the mask object has to move to the centre of the cells. They
  // cover x from -2 to 2 and y from -1 to 2, so the centre is (0, 0.5).
  EXPECT_EQ(Mask->GetTransform().LocalPosition(), Engine::Vector3(0, 0.5f, 0));
  const auto texels = MaskTexels();
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 128; ++x) {
      // Cell (-2, -1) is the origin and fills the block at texel (0, 0). Cell (1, 1) lies 3
      // columns and 2 rows further on, so its block starts at (96, 64). Cells without a tile stay
      // transparent.
      const Color32 expected = x < 32 && y < 32 ? Red : x >= 96 && y >= 64 ? Green : Clear;
      ASSERT_EQ(TexelAt(texels, 128, x, y), expected) << x << ", " << y;
    }
  }
}

/// Channel `channel` of the cut-out tile image `rect` of a Pattern sheet, sampled bilinearly at
/// mask texel (x, y) of one 32-texel cell; reads beyond the cut-out repeat its border texels.
float BilinearTileChannel(Engine::Rect rect, int x, int y, int channel) {
  const auto width = static_cast<int>(rect.width);
  const auto height = static_cast<int>(rect.height);
  // Maps the centre of a mask texel to the cut-out, counted from texel centres. With width 64, x =
  // 0 gives 0.5, halfway between columns 0 and 1. With width 16 it gives -0.25, just outside the
  // image.
  const double sx = (x + 0.5) * width / 32 - 0.5;
  const double sy = (y + 0.5) * height / 32 - 0.5;
  // The floor matters for negative positions: -0.25 becomes column -1 with a fraction of 0.75,
  // where a bare cast would give column 0 and a fraction of -0.25.
  const int ix = static_cast<int>(std::floor(sx));
  const int iy = static_cast<int>(std::floor(sy));
  const double fx = sx - ix;
  const double fy = sy - iy;
  const auto at = [&](int tx, int ty) {
    // Clamping comes before the rect's offset is added, so a read stays inside the cut-out and
    // never picks up neighbouring texels of the sheet. For the rect {3, 7, 20, 40} the columns run
    // from 3 to 22.
    const Color32 texel = Pattern(std::clamp(tx, 0, width - 1) + static_cast<int>(rect.x),
                                  std::clamp(ty, 0, height - 1) + static_cast<int>(rect.y));
    const std::uint8_t channels[] = {texel.r, texel.g, texel.b, texel.a};
    return static_cast<double>(channels[channel]);
  };
  // Blends along x within two neighbouring rows, then along y between those rows.
  const double bottom = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
  const double top = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
  return static_cast<float>(bottom * (1 - fy) + top * fy);
}

// Tile images are cut out of their sheets and scaled to one cell with the bilinear filtering of a
// fresh texture, whatever filter the sheet itself has (the Pattern sheets here are point-filtered).
TEST_P(MakeTilemapMaskTest, TileImagesAreScaledToOneCell) {
  struct Case {
    int SheetWidth, SheetHeight;
    Engine::Rect SpriteRect;
    Engine::TextureFormat Format;
  };
  // The cases cover a whole sheet shrunk to half, a 16 x 16 part doubled, and a 20 x 40 part
  // enlarged along x but reduced along y, cut at an offset on both axes.
  for (const Case& c : {Case{64, 64, {0, 0, 64, 64}, Engine::TextureFormat::ARGB32},
                        Case{48, 16, {16, 0, 16, 16}, Engine::TextureFormat::ARGB32},
                        Case{40, 50, {3, 7, 20, 40}, Engine::TextureFormat::RGBA32}}) {
    // Each case gets a new grid, and the member pointers move on to it, so the tile of the case
    // before can't show up in this mask.
    Build();
    auto& sheet = MakeTexture(c.SheetWidth, c.SheetHeight, Pattern, c.Format);
    // A point-filtered sheet is a precondition: if its own filter were used, the texels would not
    // match the bilinear values below.
    ASSERT_EQ(sheet.FilterMode(), Engine::TextureFilterMode::Point);
    Tilemap->SetTile({0, 0, 0}, &TileOf(sheet, c.SpriteRect));
    Frames(1);
    const auto texels = MaskTexels();
    ASSERT_EQ(texels.size(), 32u * 32u);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const Color32 texel = TexelAt(texels, 32, x, y);
        const std::uint8_t channels[] = {texel.r, texel.g, texel.b, texel.a};
        for (int channel = 0; channel < 4; ++channel) {
          // The expected value is an unrounded float, so two levels out of 255 are allowed for
          // rounding and for differences between devices.
          ASSERT_NEAR(channels[channel], BilinearTileChannel(c.SpriteRect, x, y, channel), 2.0f)
              << c.SheetWidth << " sheet at " << x << ", " << y << ", channel " << channel;
        }
      }
    }
  }
}

TEST_P(MakeTilemapMaskTest, WithoutATilemapTheMaskKeepsItsSprite) {
  Engine::Sprite* previous = Engine::Sprite::Create(&MakeSolidTexture(4, 4, Red), {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
  Mask->SetSprite(previous);
  // SetUp has assigned a tilemap, so it is cleared before the first frame. A missing target is
  // accepted quietly: the same sprite stays and no error is logged.
  Maker->TargetTilemap = nullptr;
  Frames(1);
  EXPECT_EQ(Mask->Sprite(), previous);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_P(MakeTilemapMaskTest, DestroyingItDestroysTheMask) {
  Tilemap->SetTile({0, 0, 0}, &SolidTile(Red));
  Frames(1);
  // The references are taken while the sprite is still there, and they turn false once their
  // objects are destroyed. Sprite and texture are checked apart, since losing one doesn't prove
  // that the other went too.
  Engine::Ref<Engine::Sprite> sprite = Mask->Sprite();
  Engine::Ref<Engine::Texture2D> texture = sprite->Texture();
  Engine::Object::Destroy(Maker);
  Frames(1);
  EXPECT_FALSE(sprite);
  EXPECT_FALSE(texture);
}

class MakeTilemapMaskSetupTest : public TestSupport::RuntimeFixture {};

TEST_F(MakeTilemapMaskSetupTest, WithoutASpriteMaskItSaysSo) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Mask");
  auto& tilemap = Engine::SceneObject::Create("Tiles").AddComponent<Engine::Tilemap>();
  // The tilemap isn't empty, so the missing sprite mask is what stands in the way, and it is
  // reported once under the object's name.
  tilemap.SetTile({0, 0, 0}, &Engine::AssetStore::Create<Engine::Tile>());
  object.AddComponent<MakeTilemapMask>().TargetTilemap = &tilemap;
  Frames(1);
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_EQ(Log.Errors()[0], "MakeTilemapMask: there is no sprite mask on \"Mask\" to receive the mask.");
}

TEST_F(MakeTilemapMaskSetupTest, ResetFindsTheSpriteMask) {
  Engine::SceneObject& authored = Engine::AssetStore::CreateTemplate("Mask");
  // The sprite mask has to be there first, because adding MakeTilemapMask looks it up at once; no
  // frame runs in this test.
  auto& mask = authored.AddComponent<Engine::SpriteMask>();
  EXPECT_EQ(authored.AddComponent<MakeTilemapMask>().CachedSpriteMask, &mask);
}

}  // namespace
