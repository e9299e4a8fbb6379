/*
 * Checks how a sprite turns a pixel rectangle, a pivot and a scale into world and texture
 * coordinates, and what it refuses.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::Rect;

class SpriteTest : public TestSupport::RuntimeFixture {};

TEST_F(SpriteTest, PlacesTheRectangleAroundThePivotInWorldUnits) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(64, 32);
  Engine::Sprite* sprite = Engine::Sprite::Create(&texture, {16, 8, 32, 16}, {0.25f, 0.5f}, 16);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Texture(), &texture);
  // At 16 pixels per unit, 32 x 16 pixels measure 2 x 1. The pivot lies 0.25 * 2 and 0.5 * 1 from
  // the lower corner, which puts that corner at (-0.5, -0.5).
  EXPECT_EQ(sprite->LocalRect(), (Rect{-0.5f, -0.5f, 2, 1}));
  EXPECT_EQ(sprite->UvRect(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
}

TEST_F(SpriteTest, RefusesRectanglesOutsideTheTextureAndBadScales) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(8, 8);
  // One starts left of the texture, one ends at 4 + 5 = 9 of 8 pixels, and one has no width.
  for (const Rect rect : {Rect{-1, 0, 4, 4}, Rect{4, 4, 5, 4}, Rect{0, 0, 0, 4}}) {
    EXPECT_THROW(Engine::Sprite::Create(&texture, rect, {0.5f, 0.5f}, 8), Engine::ArgumentOutOfRangeError);
  }
  EXPECT_THROW(Engine::Sprite::Create(&texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Engine::Sprite::Create(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f}, 8), Engine::NullReferenceError);
}

TEST_F(SpriteTest, ReadsNoTextureOnceItIsDestroyed) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(8, 8);
  Engine::Sprite* sprite = Engine::Sprite::Create(&texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8);
  Engine::Object::Destroy(&texture);
  EXPECT_EQ(sprite->Texture(), nullptr);
}

}  // namespace
