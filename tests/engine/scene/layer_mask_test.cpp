/*
 * Checks building a layer mask from layer numbers, testing membership and looking up layer names.
 * The valid range is 0 to 31, one bit per layer: building from a number outside it throws, while
 * asking about one just answers false.
 */
#include "engine/scene/layer_mask.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

using Engine::LayerMask;

TEST(LayerMaskTest, FromLayersSetsExactlyTheGivenBits) {
  const LayerMask mask = LayerMask::FromLayers({0, 8, 31});
  // Layers 0, 8 and 31 give 0x1 + 0x100 + 0x80000000.
  EXPECT_EQ(mask.Value, 0x80000101u);
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_TRUE(mask.Contains(31));
  EXPECT_FALSE(mask.Contains(9));
  EXPECT_EQ(LayerMask::FromLayers({}).Value, 0u);
}

TEST(LayerMaskTest, LayersOutsideTheRangeAreNeverContainedAndRefusedWhenBuilding) {
  EXPECT_FALSE(LayerMask::Everything().Contains(-1));
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
  EXPECT_THROW(LayerMask::FromLayers({32}), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(LayerMask::FromLayers({-1}), Engine::ArgumentOutOfRangeError);
}

TEST(LayerMaskTest, DefaultRaycastLayersSkipOnlyIgnoreRaycast) {
  const LayerMask mask = LayerMask::DefaultRaycastLayers();
  for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(mask.Contains(layer), layer != 2) << layer;
}

TEST(LayerMaskTest, NameToLayerKnowsTheBuiltInNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // Names match by exact case, and an unknown or empty name yields -1, which FromLayers would
  // refuse.
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}
