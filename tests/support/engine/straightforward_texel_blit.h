/*
 * Computes a blit one destination texel at a time in floating point, as the plain result that the
 * fast blit is compared with. For each texel the shader picks a sampling step, which maps the
 * texel to the source and reads it through Fetch; AlphaBlend then mixes in the old destination
 * value, and ToByte rounds the result back to bytes. Channels run from 0 to 1 in between.
 */
#pragma once

// The CPU blit as first written, texel by texel through the general sampling and shading steps
// for every shader and size. The oracle and the measure for Engine::Texel::Blit; header-only so
// that the benchmarks share it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/texel/texel_blit.h"
#include "engine/render/texel/texel_image.h"

namespace TestSupport {
namespace StraightforwardTexel {

using Channels = std::array<float, 4>;

// Coordinates outside the image take the nearest edge texel, so x = -1 reads column 0. The
// samplers rely on this and do no bounds checks of their own.
inline Channels Fetch(const Engine::Texel::Image& image, int x, int y) {
  const Engine::Color32 texel = image.At(std::clamp(x, 0, image.Width - 1), std::clamp(y, 0, image.Height - 1));
  return {texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f, texel.a / 255.0f};
}

// Clamps before scaling so that the cast cannot wrap, and rounds halves up: 0.5 becomes 127.5 and
// then 128.
inline std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline Channels Mix(const Channels& a, const Channels& b, float t) {
  Channels mixed{};
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = a[i] * (1.0f - t) + b[i] * t;
  return mixed;
}

// Maps texel centres onto texel centres. Stretching 2 texels over 4, index 0 gives 0.5 * 2 / 4 -
// 0.5 = -0.25 and index 3 gives 1.25, so results can lie outside the source.
inline float BilinearCoordinate(int index, int sourceSize, int destinationSize) {
  return (static_cast<float>(index) + 0.5f) * static_cast<float>(sourceSize) / static_cast<float>(destinationSize) -
         0.5f;
}

inline Channels Sample(const Engine::Texel::Image& source, Engine::TextureFilterMode filter, int x, int y,
                       const Engine::Texel::Image& destination) {
  if (filter != Engine::TextureFilterMode::Bilinear) {
    return Fetch(source, Engine::Texel::PointTexel(x, source.Width, destination.Width),
                 Engine::Texel::PointTexel(y, source.Height, destination.Height));
  }
  const float sx = BilinearCoordinate(x, source.Width, destination.Width);
  const float sy = BilinearCoordinate(y, source.Height, destination.Height);
  // Floor and not a cast, which would round -0.25 towards zero. Floor gives texel -1 with fraction
  // 0.75, and clamping then makes both neighbours column 0.
  const float fx = std::floor(sx);
  const float fy = std::floor(sy);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const Channels bottom = Mix(Fetch(source, ix, iy), Fetch(source, ix + 1, iy), sx - fx);
  const Channels top = Mix(Fetch(source, ix, iy + 1), Fetch(source, ix + 1, iy + 1), sx - fx);
  return Mix(bottom, top, sy - fy);
}

// Averages the 3 by 3 source texels around the point-sampled one, whatever the filter. At a corner
// the clamping counts the corner texel four times out of nine.
inline Channels BoxAverage(const Engine::Texel::Image& source, int x, int y, const Engine::Texel::Image& destination) {
  const int cx = Engine::Texel::PointTexel(x, source.Width, destination.Width);
  const int cy = Engine::Texel::PointTexel(y, source.Height, destination.Height);
  Channels sum{};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Channels texel = Fetch(source, cx + dx, cy + dy);
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += texel[i];
    }
  }
  for (float& channel : sum) channel /= 9.0f;
  return sum;
}

inline Channels Over(const Channels& source, const Channels& destination) {
  const float alpha = source[3];
  Channels blended{};
  for (std::size_t i = 0; i < 3; ++i) blended[i] = source[i] * alpha + destination[i] * (1.0f - alpha);
  blended[3] = alpha + destination[3] * (1.0f - alpha);
  return blended;
}

}  // namespace StraightforwardTexel

/// Runs `shader` over every texel of the destination with the source stretched over it.
inline void StraightforwardBlit(const Engine::Texel::Image& source, Engine::TextureFilterMode filter,
                                Engine::Texel::Image& destination, Engine::BlitShader shader) {
  namespace Plain = StraightforwardTexel;
  for (int y = 0; y < destination.Height; ++y) {
    for (int x = 0; x < destination.Width; ++x) {
      Plain::Channels shaded{};
      switch (shader) {
        case Engine::BlitShader::Copy:
          shaded = Plain::Sample(source, filter, x, y, destination);
          break;
        case Engine::BlitShader::AlphaBlend:
          // The destination is read before this texel is overwritten, and no other texel's blend
          // reads it, so the loop order does not matter.
          shaded = Plain::Over(Plain::Sample(source, filter, x, y, destination), Plain::Fetch(destination, x, y));
          break;
        case Engine::BlitShader::Blur:
          shaded = Plain::BoxAverage(source, x, y, destination);
          break;
      }
      destination.At(x, y) = {Plain::ToByte(shaded[0]), Plain::ToByte(shaded[1]), Plain::ToByte(shaded[2]),
                              Plain::ToByte(shaded[3])};
    }
  }
}

}  // namespace TestSupport
