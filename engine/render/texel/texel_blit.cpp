#include "engine/render/texel/texel_blit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::Texel {
namespace {

using Channels = std::array<float, 4>;

Channels ToChannels(Color32 texel) { return {texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f, texel.a / 255.0f}; }

Channels Fetch(const Image& image, int x, int y) {
  return ToChannels(image.At(std::clamp(x, 0, image.Width - 1), std::clamp(y, 0, image.Height - 1)));
}

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color32 ToColor32(const Channels& c) { return {ToByte(c[0]), ToByte(c[1]), ToByte(c[2]), ToByte(c[3])}; }

Channels Mix(const Channels& a, const Channels& b, float t) {
  Channels mixed{};
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = a[i] * (1.0f - t) + b[i] * t;
  return mixed;
}

float BilinearCoordinate(int index, int sourceSize, int destinationSize) {
  return (static_cast<float>(index) + 0.5f) * static_cast<float>(sourceSize) / static_cast<float>(destinationSize) -
         0.5f;
}

Channels SampleBilinear(const Image& source, int x, int y, const Image& destination) {
  const float sx = BilinearCoordinate(x, source.Width, destination.Width);
  const float sy = BilinearCoordinate(y, source.Height, destination.Height);
  const float fx = std::floor(sx);
  const float fy = std::floor(sy);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const Channels bottom = Mix(Fetch(source, ix, iy), Fetch(source, ix + 1, iy), sx - fx);
  const Channels top = Mix(Fetch(source, ix, iy + 1), Fetch(source, ix + 1, iy + 1), sx - fx);
  return Mix(bottom, top, sy - fy);
}

Channels SamplePoint(const Image& source, int x, int y, const Image& destination) {
  return Fetch(source, PointTexel(x, source.Width, destination.Width),
               PointTexel(y, source.Height, destination.Height));
}

Channels Sample(const Image& source, TextureFilterMode filter, int x, int y, const Image& destination) {
  return filter == TextureFilterMode::Bilinear ? SampleBilinear(source, x, y, destination)
                                               : SamplePoint(source, x, y, destination);
}

Channels BoxAverage(const Image& source, int x, int y, const Image& destination) {
  const int cx = PointTexel(x, source.Width, destination.Width);
  const int cy = PointTexel(y, source.Height, destination.Height);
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

// Straight-alpha "over": the colour weighted by the source's alpha, the alphas combined.
Channels Over(const Channels& source, const Channels& destination) {
  const float alpha = source[3];
  Channels blended{};
  for (std::size_t i = 0; i < 3; ++i) blended[i] = source[i] * alpha + destination[i] * (1.0f - alpha);
  blended[3] = alpha + destination[3] * (1.0f - alpha);
  return blended;
}

Channels Shade(const Image& source, TextureFilterMode filter, int x, int y, const Image& destination,
               BlitShader shader) {
  switch (shader) {
    case BlitShader::Copy:
      break;
    case BlitShader::AlphaBlend:
      return Over(Sample(source, filter, x, y, destination), Fetch(destination, x, y));
    case BlitShader::Blur:
      return BoxAverage(source, x, y, destination);
  }
  return Sample(source, filter, x, y, destination);
}

// Below this size a source covering a destination of its own size puts every bilinear sample
// exactly on a texel centre: (x + 0.5) * size stays within float's 24 bits, so the coordinate
// comes out as x and the neighbours weigh exactly zero. Point sampling maps x to x at any size.
constexpr int ExactTexelForTexelSize = 4096;

bool MapsTexelForTexel(const Image& source, const Image& destination) {
  return source.Width == destination.Width && source.Height == destination.Height &&
         source.Width <= ExactTexelForTexelSize && source.Height <= ExactTexelForTexelSize;
}

// A texel taken to float channels and back is the same texel, so a texel-for-texel copy is a
// copy of the texels, and laying a fully transparent texel over another leaves it as it was.
void BlendTexelForTexel(const Image& source, Image& destination) {
  for (std::size_t i = 0; i < source.Texels.size(); ++i) {
    const Color32 texel = source.Texels[i];
    if (texel.a == 0) continue;
    destination.Texels[i] = ToColor32(Over(ToChannels(texel), ToChannels(destination.Texels[i])));
  }
}

}  // namespace

int PointTexel(int index, int sourceSize, int destinationSize) {
  const std::int64_t scaled = (2 * static_cast<std::int64_t>(index) + 1) * sourceSize;
  return static_cast<int>(scaled / (2 * static_cast<std::int64_t>(destinationSize)));
}

void Blit(const Image& source, TextureFilterMode filter, Image& destination, BlitShader shader) {
  if (shader != BlitShader::Blur && MapsTexelForTexel(source, destination)) {
    if (shader == BlitShader::Copy) {
      std::copy(source.Texels.begin(), source.Texels.end(), destination.Texels.begin());
    } else {
      BlendTexelForTexel(source, destination);
    }
    return;
  }
  for (int y = 0; y < destination.Height; ++y) {
    for (int x = 0; x < destination.Width; ++x) {
      destination.At(x, y) = ToColor32(Shade(source, filter, x, y, destination, shader));
    }
  }
}

}  // namespace Engine::Texel
