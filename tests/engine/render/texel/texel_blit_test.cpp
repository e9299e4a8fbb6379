#include "engine/render/texel/texel_blit.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/random.h"
#include "support/engine/straightforward_texel_blit.h"

namespace {

using Engine::BlitShader;
using Engine::Color32;
using Engine::TextureFilterMode;
using Engine::Texel::Image;

std::uint8_t RandomByte() { return static_cast<std::uint8_t>(Engine::Random::Range(0, 256)); }

/// Random texels, with every byte value in each channel of the first texels and alphas of 0 and
/// 255 (the values a blend takes shortcuts on) among them.
Image Noise(int width, int height) {
  Image image(width, height);
  for (std::size_t i = 0; i < image.Texels.size(); ++i) {
    const auto ramp = static_cast<std::uint8_t>(i % 256);
    const std::uint8_t alphas[] = {0, 255, ramp, RandomByte()};
    image.Texels[i] = i < 256 ? Color32{ramp, static_cast<std::uint8_t>(255 - ramp), RandomByte(), alphas[i % 4]}
                              : Color32{RandomByte(), RandomByte(), RandomByte(), alphas[i % 4]};
  }
  return image;
}

// Each blit against the plain texel-by-texel one: the same texels, bit for bit, at the same size
// (where shortcuts apply), scaled up and down, and past the size where they stop applying.
TEST(TexelBlitTest, GivesTheTexelsOfTheStraightforwardBlit) {
  struct Size {
    int SourceWidth, SourceHeight, Width, Height;
  };
  const Size sizes[] = {{37, 23, 37, 23}, {1, 1, 1, 1}, {19, 11, 37, 23}, {40, 30, 13, 7}, {4097, 2, 4097, 2}};
  Engine::Random::Seed(11);
  for (const Size& size : sizes) {
    for (const BlitShader shader : {BlitShader::Copy, BlitShader::AlphaBlend, BlitShader::Blur}) {
      for (const TextureFilterMode filter : {TextureFilterMode::Point, TextureFilterMode::Bilinear}) {
        SCOPED_TRACE(::testing::Message()
                     << size.SourceWidth << " x " << size.SourceHeight << " to " << size.Width << " x " << size.Height
                     << ", shader " << static_cast<int>(shader) << ", filter " << static_cast<int>(filter));
        const Image source = Noise(size.SourceWidth, size.SourceHeight);
        Image blitted = Noise(size.Width, size.Height);
        Image expected = blitted;
        Engine::Texel::Blit(source, filter, blitted, shader);
        TestSupport::StraightforwardBlit(source, filter, expected, shader);
        ASSERT_EQ(blitted.Texels, expected.Texels);
      }
    }
  }
}

}  // namespace
