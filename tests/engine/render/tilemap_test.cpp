/*
 * Checks that a tilemap's cell bounds grow to enclose each tile set, hold their size when a tile
 * is cleared and shrink only when compressed, and that cell positions follow the parent grid's
 * cell size. The fixture supplies a tilemap on an object of its own and a tile with a sprite; the
 * tests then change cells and read the bounds back.
 */
#include "engine/render/tilemap.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/grid.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::BoundsInt;
using Engine::Vector3Int;

class TilemapTest : public TestSupport::RuntimeFixture {
 protected:
  Engine::Tilemap& MakeTilemap() { return Engine::SceneObject::Create("Tilemap").AddComponent<Engine::Tilemap>(); }
  Engine::Tile& MakeTile() {
    auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(4, 4);
    return Engine::AssetStore::Create<Engine::Tile>("tile",
                                                    Engine::Sprite::Create(&texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
  }
};

TEST_F(TilemapTest, BoundsGrowToTakeInEveryTiledCell) {
  Engine::Tilemap& tilemap = MakeTilemap();
  EXPECT_EQ(tilemap.CellBounds(), BoundsInt{});
  Engine::Tile& tile = MakeTile();
  tilemap.SetTile({1, 1, 0}, &tile);
  // Bounds are a lowest corner and a size, so a lone tile has size 1 on each axis, z included.
  EXPECT_EQ(tilemap.CellBounds(), (BoundsInt{{1, 1, 0}, {1, 1, 1}}));
  tilemap.SetTile({-2, -1, 0}, &tile);
  EXPECT_EQ(tilemap.Origin(), Vector3Int(-2, -1, 0));
  // Both end cells count: x from -2 to 1 is 4 cells, y from -1 to 1 is 3.
  EXPECT_EQ(tilemap.Size(), Vector3Int(4, 3, 1));
  EXPECT_EQ(tilemap.GetTile({1, 1, 0}), &tile);
  EXPECT_EQ(tilemap.GetSprite({-2, -1, 0}), tile.Sprite());
  // This cell lies within the bounds but was never set: the bounds are a box, not a list of tiled
  // cells.
  EXPECT_EQ(tilemap.GetSprite({0, 0, 0}), nullptr);
}

TEST_F(TilemapTest, ClearingKeepsTheBoundsUntilCompressed) {
  Engine::Tilemap& tilemap = MakeTilemap();
  Engine::Tile& tile = MakeTile();
  tilemap.SetTile({0, 0, 0}, &tile);
  tilemap.SetTile({3, 2, 0}, &tile);
  tilemap.SetTile({3, 2, 0}, nullptr);
  EXPECT_FALSE(tilemap.HasTile({3, 2, 0}));
  EXPECT_EQ(tilemap.Size(), Vector3Int(4, 3, 1));
  tilemap.CompressBounds();
  EXPECT_EQ(tilemap.CellBounds(), (BoundsInt{{0, 0, 0}, {1, 1, 1}}));
  tilemap.SetTile({0, 0, 0}, nullptr);
  tilemap.CompressBounds();
  EXPECT_EQ(tilemap.CellBounds(), BoundsInt{});
}

TEST_F(TilemapTest, CellsAreLaidOutByTheParentGrid) {
  Engine::SceneObject& gridObject = Engine::SceneObject::Create("Grid");
  gridObject.AddComponent<Engine::Grid>().SetCellSize({2, 0.5f, 0});
  auto& tilemap = gridObject.CreateChild("Tilemap").AddComponent<Engine::Tilemap>();
  EXPECT_EQ(tilemap.CellToLocal({3, -2, 0}), Engine::Vector3(6, -1, 0));
  // With no grid above it, the map uses cells one unit wide and high.
  EXPECT_EQ(MakeTilemap().CellToLocal({3, -2, 0}), Engine::Vector3(3, -2, 0));
}

TEST_F(TilemapTest, BoundsCentreIsHalfTheSizeFromThePosition) {
  // Position plus half the size, with no rounding: -2 + 4/2 = 0, -1 + 3/2 = 0.5, 0 + 1/2 = 0.5.
  EXPECT_EQ((BoundsInt{{-2, -1, 0}, {4, 3, 1}}).Center(), Engine::Vector3(0, 0.5f, 0.5f));
}

}  // namespace
