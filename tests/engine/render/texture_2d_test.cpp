/*
 * Checks the two sides of a texture: the texels that SetPixel and GetPixel work on, and the device
 * image that Apply updates and ReadTexels returns. The first group runs on the CPU and on the GPU.
 * The second covers refused arguments and textures whose OpenGL context disappears, or appears
 * after they were made.
 */
#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/platform/gl_window.h"
#include "engine/render/graphics.h"
#include "texture_device_fixture.h"

namespace {

using Engine::Color32;
using Engine::Texture2D;
using TestSupport::MakeSolidTexture;
using TestSupport::MakeTexture;
using TestSupport::Pattern;

class Texture2DTest : public TestSupport::TextureDeviceFixture {};

// Every TEST_P below runs once per device, with the device's name in the test name.
INSTANTIATE_TEST_SUITE_P(Devices, Texture2DTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

TEST_P(Texture2DTest, NewTextureIsTransparentAndLivesWhereItWasMade) {
  auto& texture = Engine::AssetStore::Create<Texture2D>(3, 2);
  EXPECT_EQ(texture.ReadTexels(), std::vector<Color32>(6, Color32{0, 0, 0, 0}));
  EXPECT_EQ(texture.IsOnGpu(), OnGpu());
  EXPECT_EQ(texture.GpuTextureName() != 0, OnGpu());
}

TEST_P(Texture2DTest, ApplyHandsTheCpuSideToTheDeviceImage) {
  auto& texture = Engine::AssetStore::Create<Texture2D>(4, 3);
  texture.SetPixel(1, 2, Engine::Color::Red());
  EXPECT_EQ(texture.GetPixel(1, 2), Engine::Color::Red());
  // Texels are stored row by row, so (1, 2) in a texture 4 wide is at index 9. GetPixel already
  // sees the red while the device image is still empty.
  EXPECT_EQ(texture.ReadTexels()[2 * 4 + 1], (Color32{0, 0, 0, 0})) << "not applied yet";
  texture.Apply();
  EXPECT_EQ(texture.ReadTexels()[2 * 4 + 1], (Color32{255, 0, 0, 255}));
}

TEST_P(Texture2DTest, MipChainDoesNotChangeLevelZero) {
  auto& texture = Engine::AssetStore::Create<Texture2D>(8, 4, Engine::TextureFormat::RGBA32, true);
  std::vector<Color32> texels;
  for (int y = 0; y < 4; ++y) {
    // x runs fastest, to match the row order SetPixels32 takes and ReadTexels returns.
    for (int x = 0; x < 8; ++x) texels.push_back(Pattern(x, y));
  }
  texture.SetPixels32(texels);
  texture.Apply();
  EXPECT_TRUE(texture.MipChain());
  EXPECT_EQ(texture.ReadTexels(), texels);
}

class Texture2DChecksTest : public TestSupport::RuntimeFixture {};

TEST_F(Texture2DChecksTest, RefusesTexelsOutsideAndWrongCounts) {
  auto& texture = Engine::AssetStore::Create<Texture2D>(4, 3);
  EXPECT_THROW(texture.SetPixel(4, 0, Engine::Color::Red()), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(texture.GetPixel(0, -1), Engine::ArgumentOutOfRangeError);
  // A 4 x 3 texture needs 12 texels, so this is one short.
  const std::vector<Color32> tooFew(11);
  EXPECT_THROW(texture.SetPixels32(tooFew), Engine::ArgumentOutOfRangeError);
}

TEST_F(Texture2DChecksTest, RefusesSizesThatAreNotPositiveOrTooLarge) {
  for (const Engine::Vector2Int& size :
       {Engine::Vector2Int{0, 4}, Engine::Vector2Int{4, -1}, Engine::Vector2Int{Engine::Texture::MaxSize + 1, 1}}) {
    EXPECT_THROW(Texture2D(size.x, size.y), Engine::ArgumentOutOfRangeError) << size.x << " x " << size.y;
  }
}

TEST_F(Texture2DChecksTest, ALostContextTakesTheGpuImageWithIt) {
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {16, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  auto& texture = MakeSolidTexture(2, 2, {10, 20, 30, 40});
  // Changes the GPU image alone, so the two sides now differ: 99s on the GPU, the original colour
  // on the CPU. That makes it visible below which side is read.
  Engine::Graphics::CopyTexture(&MakeSolidTexture(2, 2, {99, 99, 99, 99}), &texture);
  ASSERT_TRUE(texture.IsOnGpu());
  window.reset();

  EXPECT_FALSE(texture.IsOnGpu());
  EXPECT_EQ(texture.GpuTextureName(), 0u);
  // The copied texels were on the GPU only; the texture starts again from its CPU side.
  EXPECT_EQ(texture.ReadTexels(), std::vector<Color32>(4, Color32{10, 20, 30, 40}));
}

TEST_F(Texture2DChecksTest, ACpuTextureMovesToTheGpuWhenDrawnFrom) {
  auto& texture = MakeTexture(3, 3, Pattern);
  // No window exists yet, so the texture has to start on the CPU.
  ASSERT_FALSE(texture.IsOnGpu());
  std::string error;
  auto window = Engine::GlWindow::Create({.Size = {16, 16}, .Hidden = true, .ForceOffscreen = true}, &error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  // Asking for the name is what moves the texture, so this must come before the IsOnGpu check.
  EXPECT_NE(texture.GpuTextureName(), 0u);
  EXPECT_TRUE(texture.IsOnGpu());
  // The upload must carry over the texels set while there was no context.
  EXPECT_EQ(texture.ReadTexels(), texture.GetPixels32());
}

}  // namespace
