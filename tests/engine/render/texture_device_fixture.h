#pragma once

// Runs a texture test once on the CPU (no GL context) and once on the GPU (a hidden offscreen
// window made for the test), so that both sides are held to the same texels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/math/color32.h"
#include "engine/platform/gl_window.h"
#include "engine/render/texture_2d.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

enum class TextureDevice { Cpu, Gpu };

inline std::string TextureDeviceName(const ::testing::TestParamInfo<TextureDevice>& info) {
  return info.param == TextureDevice::Cpu ? "Cpu" : "Gpu";
}

class TextureDeviceFixture : public RuntimeFixture, public ::testing::WithParamInterface<TextureDevice> {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    if (GetParam() != TextureDevice::Gpu) return;
    std::string error;
    _window = Engine::GlWindow::Create({.Size = {64, 64}, .Hidden = true, .ForceOffscreen = true}, &error);
    if (!_window) GTEST_SKIP() << "no OpenGL context here: " << error;
  }
  void TearDown() override {
    // The runtime's textures go first, while their context still exists.
    RuntimeFixture::TearDown();
    _window.reset();
  }

  bool OnGpu() const { return _window != nullptr; }

 private:
  std::unique_ptr<Engine::GlWindow> _window;
};

/// A texture whose texels come from `texel(x, y)`, applied to its device image.
inline Engine::Texture2D& MakeTexture(int width, int height, const std::function<Engine::Color32(int, int)>& texel,
                                      Engine::TextureFormat format = Engine::TextureFormat::ARGB32,
                                      Engine::TextureFilterMode filter = Engine::TextureFilterMode::Point) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(width, height, format);
  std::vector<Engine::Color32> texels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texels.push_back(texel(x, y));
  }
  texture.SetPixels32(texels);
  texture.SetFilterMode(filter);
  texture.Apply();
  return texture;
}

inline Engine::Texture2D& MakeSolidTexture(int width, int height, Engine::Color32 color,
                                           Engine::TextureFormat format = Engine::TextureFormat::ARGB32) {
  return MakeTexture(
      width, height, [color](int, int) { return color; }, format);
}

/// A texel value that differs from its neighbours, to see which source texel landed where.
inline Engine::Color32 Pattern(int x, int y) {
  return {static_cast<std::uint8_t>(x * 7 % 256), static_cast<std::uint8_t>(y * 13 % 256),
          static_cast<std::uint8_t>((x + y) * 3 % 256), 255};
}

/// The texel at (x, y) of an image `width` texels wide, bottom row first.
inline Engine::Color32 TexelAt(const std::vector<Engine::Color32>& texels, int width, int x, int y) {
  return texels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
}

/// Whether every channel differs by at most `tolerance`.
inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

}  // namespace TestSupport

namespace Engine {
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace Engine
