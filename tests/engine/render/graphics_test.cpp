/*
 * Checks texture copies and blits by running them and reading the destination's texels back. Most
 * tests run once on the CPU device and once on the GPU device and must give the same answers on
 * both. Expected values come from a position-dependent pattern, from numbers worked out by hand,
 * or from the CPU blit used as a reference. Plain copies and point sampling must match exactly,
 * while blended or averaged results may differ by one step per channel. Requests that must be
 * refused are tested separately, without the device parameter.
 */
#include "engine/render/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texel/texel_blit.h"
#include "engine/render/texture_2d.h"
#include "texture_device_fixture.h"

namespace {

using Engine::Color32;
using Engine::Graphics;
using Engine::RenderTexture;
using Engine::TextureFilterMode;
using Engine::TextureFormat;
using TestSupport::MakeSolidTexture;
using TestSupport::MakeTexture;
using TestSupport::Near;
using TestSupport::Pattern;
using TestSupport::TexelAt;

class GraphicsTest : public TestSupport::TextureDeviceFixture {
 protected:
  // Creates the target right away, so tests that use it do not depend on Blit doing so; one test
  // further down covers that case.
  static RenderTexture& MakeTarget(int width, int height) {
    auto& target = Engine::AssetStore::Create<RenderTexture>(
        Engine::RenderTextureDescriptor{.Width = width, .Height = height, .Format = TextureFormat::ARGB32});
    target.Create();
    return target;
  }
  /// A render texture filled with one colour.
  static RenderTexture& MakeFilledTarget(int width, int height, Color32 color) {
    RenderTexture& target = MakeTarget(width, height);
    // Filling goes through a whole-texture copy, so the tests that use this helper rely on
    // CopyTexture working.
    Graphics::CopyTexture(&MakeSolidTexture(width, height, color), &target);
    return target;
  }
  static Engine::Material& BlitMaterial(const char* shader) {
    return Engine::AssetStore::Create<Engine::Material>("blit", shader);
  }
};

INSTANTIATE_TEST_SUITE_P(Devices, GraphicsTest,
                         ::testing::Values(TestSupport::TextureDevice::Cpu, TestSupport::TextureDevice::Gpu),
                         TestSupport::TextureDeviceName);

// Copies a 4 by 3 block from (2, 1) to (5, 6) and checks all 100 texels, so a write outside the
// block fails as well as a wrong one inside it.
TEST_P(GraphicsTest, CopyTextureMovesExactlyTheBlock) {
  auto& source = MakeTexture(8, 6, Pattern);
  const Color32 background{1, 2, 3, 4};
  auto& destination = MakeSolidTexture(10, 10, background);
  Graphics::CopyTexture(&source, 0, 0, 2, 1, 4, 3, &destination, 0, 0, 5, 6);

  const auto texels = destination.ReadTexels();
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The block covers x 5 to 8 and y 6 to 8. Undoing the offset gives the source texel: (5, 6)
      // holds Pattern(2, 1) and (8, 8) holds Pattern(5, 3).
      const bool inBlock = x >= 5 && x < 9 && y >= 6 && y < 9;
      EXPECT_EQ(TexelAt(texels, 10, x, y), inBlock ? Pattern(x - 5 + 2, y - 6 + 1) : background) << x << ", " << y;
    }
  }
  // Copies change the device image only; the texture's CPU side keeps what was set.
  EXPECT_EQ(destination.GetPixels32()[0], background);
  EXPECT_EQ(destination.IsOnGpu(), OnGpu());
}

// Source texels 0 to 3 go to 2 to 5, so the ranges overlap at 2 and 3. A simple left-to-right copy
// would overwrite texel 2 before reading it, and texel 4 would end up with Pattern(0, 0) instead
// of Pattern(2, 0).
TEST_P(GraphicsTest, CopyTextureWithinOneTextureReadsTheOldTexels) {
  auto& texture = MakeTexture(6, 1, Pattern);
  Graphics::CopyTexture(&texture, 0, 0, 0, 0, 4, 1, &texture, 0, 0, 2, 0);
  const auto texels = texture.ReadTexels();
  for (int x = 2; x < 6; ++x) EXPECT_EQ(texels[x], Pattern(x - 2, 0)) << x;
}

TEST_P(GraphicsTest, EmptyBlockAtTheFarEdgeCopiesNothing) {
  auto& source = MakeSolidTexture(4, 4, {9, 9, 9, 9});
  auto& destination = MakeSolidTexture(4, 4, {0, 0, 0, 0});
  // The block has zero width and starts at x = 4, one past the last column. Since 4 + 0 does not
  // exceed 4, this is a valid request that must neither throw nor write.
  Graphics::CopyTexture(&source, 0, 0, 0, 0, 0, 4, &destination, 0, 0, 4, 0);
  for (const Color32& texel : destination.ReadTexels()) EXPECT_EQ(texel, (Color32{0, 0, 0, 0}));
}

// Point blits take the source texel under each destination texel's centre.
TEST_P(GraphicsTest, PointBlitTakesTheTexelUnderEachCentre) {
  struct Case {
    int SourceWidth, SourceHeight, DestinationWidth, DestinationHeight;
  };
  // The sizes cover halving, doubling, uneven ratios that differ per axis, and no scaling. When
  // halving 64 to 32, the centres fall exactly on texel borders, which pins down the rounding.
  for (const Case c :
       {Case{64, 64, 32, 32}, Case{16, 16, 32, 32}, Case{5, 3, 7, 8}, Case{9, 4, 4, 9}, Case{6, 6, 6, 6}}) {
    auto& source = MakeTexture(c.SourceWidth, c.SourceHeight, Pattern);
    auto& destination = MakeTarget(c.DestinationWidth, c.DestinationHeight);
    Graphics::Blit(&source, &destination);
    const auto texels = destination.ReadTexels();
    for (int y = 0; y < c.DestinationHeight; ++y) {
      for (int x = 0; x < c.DestinationWidth; ++x) {
        // Maps the destination centre into the source and rounds down. From 5 to 7 texels, x = 3
        // gives 3.5 * 5 / 7 = 2.5, so texel 2; from 64 to 32, x = 0 gives exactly 1.0, so texel 1
        // and not 0.
        const auto sx = static_cast<int>(std::floor((x + 0.5) * c.SourceWidth / c.DestinationWidth));
        const auto sy = static_cast<int>(std::floor((y + 0.5) * c.SourceHeight / c.DestinationHeight));
        ASSERT_EQ(TexelAt(texels, c.DestinationWidth, x, y), Pattern(sx, sy))
            << c.SourceWidth << "x" << c.SourceHeight << " -> " << c.DestinationWidth << "x" << c.DestinationHeight
            << " at " << x << ", " << y;
      }
    }
  }
}

TEST_P(GraphicsTest, BilinearBlitBlendsNeighboursAndClampsAtTheEdges) {
  auto& source = MakeTexture(
      2, 1,
      [](int x, int) {
        return Color32{static_cast<std::uint8_t>(x * 255), 0, 0, 255};
      },
      TextureFormat::ARGB32, TextureFilterMode::Bilinear);
  auto& destination = MakeTarget(4, 1);
  Graphics::Blit(&source, &destination);
  const auto texels = destination.ReadTexels();
  // The four centres land at -0.25, 0.25, 0.75 and 1.25 when measured from the first source
  // texel's centre. The outer two clamp to the end texels; the inner two give 0.25 * 255 = 63.75
  // and 0.75 * 255 = 191.25.
  const std::uint8_t expected[] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(Near(texels[x], {expected[x], 0, 0, 255}, 1)) << x;
}

// At equal sizes each sample falls on a texel centre, where the neighbours have no weight. That is
// why the comparison is exact, although the filter is bilinear.
TEST_P(GraphicsTest, BilinearBlitAtTheSameSizeIsAnExactCopy) {
  auto& source = MakeTexture(7, 5, Pattern, TextureFormat::ARGB32, TextureFilterMode::Bilinear);
  auto& destination = MakeTarget(7, 5);
  Graphics::Blit(&source, &destination);
  EXPECT_EQ(destination.ReadTexels(), source.GetPixels32());
}

TEST_P(GraphicsTest, AlphaBlendLaysTheSourceOverTheDestination) {
  struct Case {
    Color32 Destination, Source, Expected;
  };
  // An alpha of 128 weighs the source by 128 / 255, about 0.502. Red over opaque blue gives 128
  // red and 127 blue, and alpha 128 + 127 = 255. Over a clear destination, 200 becomes 100 while
  // alpha stays 128, so alpha is not multiplied by itself. Source alpha 0 must leave the
  // destination as it was, and 255 must replace it.
  for (const Case c : {Case{{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
                       Case{{0, 0, 0, 0}, {200, 100, 50, 128}, {100, 50, 25, 128}},
                       Case{{10, 20, 30, 40}, {1, 2, 3, 0}, {10, 20, 30, 40}},
                       Case{{10, 20, 30, 40}, {1, 2, 3, 255}, {1, 2, 3, 255}}}) {
    RenderTexture& destination = MakeFilledTarget(3, 2, c.Destination);
    Graphics::Blit(&MakeSolidTexture(3, 2, c.Source), &destination, &BlitMaterial("Blit/AlphaBlend"));
    for (const Color32& texel : destination.ReadTexels()) {
      EXPECT_TRUE(Near(texel, c.Expected, 1))
          << ::testing::PrintToString(texel) << " vs " << ::testing::PrintToString(c.Expected);
    }
  }
}

TEST_P(GraphicsTest, BlurAveragesTheClampedNeighbourhood) {
  auto& source = MakeTexture(5, 5, [](int x, int y) {
    return x == 0 && y == 0 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
  });
  auto& destination = MakeTarget(5, 5);
  Graphics::Blit(&source, &destination, &BlitMaterial("Blit/Blur"));
  const auto texels = destination.ReadTexels();
  struct Expectation {
    int X, Y;
    std::uint8_t Value;
  };
  // The blur averages 3 by 3 texels, with coordinates clamped at the edges. At (0, 0) the white
  // corner counts 4 times out of 9, giving 113; at (1, 0) and (0, 1) twice, giving 57; at (1, 1)
  // once, giving 28. The far corner (4, 4) must stay black, which it would not if sampling wrapped
  // around.
  for (const Expectation e : {Expectation{0, 0, 113}, Expectation{1, 0, 57}, Expectation{0, 1, 57},
                              Expectation{1, 1, 28}, Expectation{2, 2, 0}, Expectation{4, 4, 0}}) {
    EXPECT_TRUE(Near(TexelAt(texels, 5, e.X, e.Y), {e.Value, e.Value, e.Value, 255}, 1)) << e.X << ", " << e.Y;
  }
}

// Source and destination are the same texture, and the corner must still get the 113 that the blur
// gives with a separate source. Sampling a texture while rendering into it is undefined on a GPU,
// so the blit has to read the content from before the call.
TEST_P(GraphicsTest, BlitIntoItselfFiltersTheOldContent) {
  RenderTexture& target = MakeTarget(5, 5);
  Graphics::CopyTexture(&MakeTexture(5, 5,
                                     [](int x, int y) {
                                       return x == 0 && y == 0 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
                                     }),
                        &target);
  Graphics::Blit(&target, &target, &BlitMaterial("Blit/Blur"));
  EXPECT_TRUE(Near(TexelAt(target.ReadTexels(), 5, 0, 0), {113, 113, 113, 255}, 1));
}

// The device's result against the CPU blit of the same texels: one step of rounding apart at most.
TEST_P(GraphicsTest, FilteredBlitsAgreeWithTheCpuBlits) {
  struct Case {
    const char* Shader;
    TextureFilterMode Filter;
    int SourceWidth, SourceHeight, DestinationWidth, DestinationHeight;
  };
  // Gives the four channels different slopes so that swapped axes or channels show up. Colour
  // values may pass 255 and wrap in the cast: x = 12, y = 10 gives 554, stored as 42. Alpha stays
  // within range and varies, so the blend case meets many different weights.
  const auto texel = [](int x, int y) {
    return Color32{static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * 5 + y * 61),
                   static_cast<std::uint8_t>(x * y * 3), static_cast<std::uint8_t>(128 + x * 9 - y * 4)};
  };
  // Covers enlarging one axis while shrinking the other, shrinking both, blurring with and without
  // a change of size, and blending a filtered source.
  for (const Case& c : {Case{"Blit/Copy", TextureFilterMode::Bilinear, 7, 5, 19, 3},
                        Case{"Blit/Copy", TextureFilterMode::Bilinear, 13, 11, 4, 6},
                        Case{"Blit/Blur", TextureFilterMode::Point, 9, 7, 9, 7},
                        Case{"Blit/Blur", TextureFilterMode::Point, 9, 7, 5, 12},
                        Case{"Blit/AlphaBlend", TextureFilterMode::Bilinear, 6, 6, 10, 8}}) {
    SCOPED_TRACE(std::string(c.Shader) + " " + std::to_string(c.DestinationWidth) + "x" +
                 std::to_string(c.DestinationHeight));
    auto& source = MakeTexture(c.SourceWidth, c.SourceHeight, texel, TextureFormat::ARGB32, c.Filter);
    const Color32 background{30, 60, 90, 200};
    RenderTexture& destination = MakeFilledTarget(c.DestinationWidth, c.DestinationHeight, background);
    Graphics::Blit(&source, &destination, &BlitMaterial(c.Shader));

    Engine::Texel::Image expected(c.DestinationWidth, c.DestinationHeight);
    // The reference starts from the same background as the device's target, because alpha blending
    // reads what is already there.
    std::fill(expected.Texels.begin(), expected.Texels.end(), background);
    Engine::Texel::Image input(c.SourceWidth, c.SourceHeight);
    input.Texels = source.GetPixels32();
    // The lookup result is dereferenced without a check, so the shader names in the table must be
    // ones that FindBlitShader knows.
    Engine::Texel::Blit(input, c.Filter, expected, *Engine::FindBlitShader(c.Shader));
    const auto texels = destination.ReadTexels();
    for (std::size_t i = 0; i < texels.size(); ++i) {
      // ASSERT ends the whole test at the first bad texel, so the later cases do not run and the
      // log shows one mismatch instead of hundreds.
      ASSERT_TRUE(Near(texels[i], expected.Texels[i], 1))
          << i << ": " << ::testing::PrintToString(texels[i]) << " vs " << ::testing::PrintToString(expected.Texels[i]);
    }
  }
}

TEST_P(GraphicsTest, CopyShaderMatchesThePlainBlit) {
  auto& source = MakeTexture(6, 4, Pattern);
  auto& plain = MakeTarget(9, 3);
  auto& shaded = MakeTarget(9, 3);
  Graphics::Blit(&source, &plain);
  Graphics::Blit(&source, &shaded, &BlitMaterial("Blit/Copy"));
  // Compared without tolerance: naming the copy shader must select the same sampling as passing no
  // material. Going from 6 by 4 to 9 by 3 stretches one axis and shrinks the other.
  EXPECT_EQ(plain.ReadTexels(), shaded.ReadTexels());
}

TEST_P(GraphicsTest, BlitCreatesADestinationThatIsNotCreated) {
  // Only the descriptor is given and Create is not called, so the blit itself has to bring the
  // target into being.
  auto& destination =
      Engine::AssetStore::Create<RenderTexture>(Engine::RenderTextureDescriptor{.Width = 2, .Height = 2});
  ASSERT_FALSE(destination.IsCreated());
  Graphics::Blit(&MakeSolidTexture(1, 1, {5, 6, 7, 8}), &destination);
  EXPECT_TRUE(destination.IsCreated());
  // With a one-texel source, all four destination centres map to texel (0, 0), so the whole target
  // takes its colour.
  EXPECT_EQ(destination.ReadTexels(), std::vector<Color32>(4, Color32{5, 6, 7, 8}));
}

class GraphicsRefusalTest : public TestSupport::RuntimeFixture {};

TEST_F(GraphicsRefusalTest, CopyTextureRefusesBadRequests) {
  auto& source = MakeSolidTexture(8, 8, {1, 1, 1, 1});
  auto& destination = MakeSolidTexture(4, 4, {0, 0, 0, 0});
  // Has the same size as the source, so the format is what the copy below must object to.
  auto& otherFormat = MakeSolidTexture(8, 8, {0, 0, 0, 0}, TextureFormat::RGBA32);
  using Copy = std::function<void()>;
  // Each request breaks one rule: a source block ending at 6 + 3 = 9 of 8, a negative start, a
  // destination block ending at 3 + 2 = 5 of 4, a negative height, a 1 in either of the two
  // arguments after the source, and a whole 8 by 8 copy into a 4 by 4 texture.
  const Copy outOfRange[] = {
      [&] { Graphics::CopyTexture(&source, 0, 0, 6, 0, 3, 1, &destination, 0, 0, 0, 0); },
      [&] { Graphics::CopyTexture(&source, 0, 0, -1, 0, 2, 2, &destination, 0, 0, 0, 0); },
      [&] { Graphics::CopyTexture(&source, 0, 0, 0, 0, 2, 2, &destination, 0, 0, 3, 0); },
      [&] { Graphics::CopyTexture(&source, 0, 0, 0, 0, 2, -2, &destination, 0, 0, 0, 0); },
      [&] { Graphics::CopyTexture(&source, 1, 0, 0, 0, 2, 2, &destination, 0, 0, 0, 0); },
      [&] { Graphics::CopyTexture(&source, 0, 1, 0, 0, 2, 2, &destination, 0, 0, 0, 0); },
      [&] { Graphics::CopyTexture(&source, &destination); },
  };
  for (const Copy& copy : outOfRange) EXPECT_THROW(copy(), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Graphics::CopyTexture(&source, &otherFormat), Engine::InvalidOperationError);
  EXPECT_THROW(Graphics::CopyTexture(nullptr, &destination), Engine::NullReferenceError);
  EXPECT_THROW(Graphics::Blit(&source, nullptr), Engine::NullReferenceError);
  // This material exists, but its shader is not one for blits; the refusal must come from that, as
  // source and target are both given.
  auto& lit = Engine::AssetStore::Create<Engine::Material>("lit", "Lit");
  auto& target = Engine::AssetStore::Create<RenderTexture>(Engine::RenderTextureDescriptor{.Width = 2, .Height = 2});
  EXPECT_THROW(Graphics::Blit(&source, &target, &lit), Engine::InvalidOperationError);
}

}  // namespace
