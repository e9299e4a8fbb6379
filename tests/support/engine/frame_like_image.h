#pragma once

// An image shaped like a frame of the game, for the encoders: a sky gradient, flat-shaded boxes,
// a noisy patch of particles and hard edges. Fixed by its seed.

#include <cstdint>
#include <random>
#include <vector>

namespace TestSupport {

/// `width` x `height` RGBA texels, bottom row first.
inline std::vector<std::uint8_t> FrameLikeImage(int width, int height, std::uint32_t seed = 1) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
      const bool box = (x / 96 + y / 64) % 3 == 0 && y < height / 2;
      const bool particles = x > width / 3 && x < width / 2 && y > height / 4 && y < height / 2;
      if (particles) {
        const auto noise = static_cast<std::uint8_t>(random() & 0xFF);
        texel[0] = 255;
        texel[1] = noise;
        texel[2] = static_cast<std::uint8_t>(noise / 4);
      } else if (box) {
        texel[0] = static_cast<std::uint8_t>(90 + (x / 96) * 7);
        texel[1] = 80;
        texel[2] = static_cast<std::uint8_t>(70 + (y / 64) * 5);
      } else {
        texel[0] = static_cast<std::uint8_t>(40 + y * 120 / height);
        texel[1] = static_cast<std::uint8_t>(90 + y * 100 / height);
        texel[2] = static_cast<std::uint8_t>(160 + y * 90 / height);
      }
      texel[3] = 255;
    }
  }
  return rgba;
}

}  // namespace TestSupport
