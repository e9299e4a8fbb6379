#pragma once

// The canvas's drawing pass as first written: the canvas copied into the combined image, then for
// every decal a copy into the layer and a composite of the whole layer, each blit texel by texel,
// and the combined image copied back. The oracle and the measure for Orvane::VFX::DecalsCanvas on
// the CPU; header-only so that the benchmarks share it.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/texel/texel_image.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decal_entry.h"
#include "tests/support/engine/straightforward_texel_blit.h"

namespace TestSupport {

class StraightforwardDecalsCanvas {
 public:
  /// `composite` is the blit shader of the canvas's material; nothing for a plain blit.
  StraightforwardDecalsCanvas(int width, int height, int pixelsPerUnit, Engine::TextureFilterMode canvasFilter,
                              std::optional<Engine::BlitShader> composite)
      : _canvas(width, height),
        _layer(width, height),
        _combined(width, height),
        _pixelsPerUnit(pixelsPerUnit),
        _canvasFilter(canvasFilter),
        _composite(composite.value_or(Engine::BlitShader::Copy)) {}

  /// One drawing pass over `entries`, placed by the canvas's sprite renderer at `placement`.
  void Draw(const Engine::Transform& placement, const std::vector<Orvane::VFX::DecalEntry>& entries) {
    StraightforwardBlit(_canvas, _canvasFilter, _combined, Engine::BlitShader::Copy);
    for (const Orvane::VFX::DecalEntry& entry : entries) {
      const Engine::Vector3 local = placement.InverseTransformPoint({entry.WPos.x, entry.WPos.y, 0.0f});
      const int px =
          Clamped(static_cast<float>(_canvas.Width / 2) + local.x * static_cast<float>(_pixelsPerUnit), _canvas.Width);
      const int py = Clamped(static_cast<float>(_canvas.Height / 2) + local.y * static_cast<float>(_pixelsPerUnit),
                             _canvas.Height);
      if (entry.Tex) Stamp(*entry.Tex, px, py);
    }
    _canvas = _combined;
  }

  const Engine::Texel::Image& Canvas() const { return _canvas; }

 private:
  static int Clamped(float position, int limit) {
    if (!(position > 0.0f)) return 0;
    if (position >= static_cast<float>(limit)) return limit;
    return static_cast<int>(position);
  }

  void Stamp(const Engine::Texture& decal, int px, int py) {
    const std::vector<Engine::Color32> texels = decal.ReadTexels();
    const int left = px - decal.Width() / 2;
    const int bottom = py - decal.Height() / 2;
    for (int y = std::max(bottom, 0); y < std::min(bottom + decal.Height(), _layer.Height); ++y) {
      for (int x = std::max(left, 0); x < std::min(left + decal.Width(), _layer.Width); ++x) {
        _layer.At(x, y) = texels[static_cast<std::size_t>(y - bottom) * static_cast<std::size_t>(decal.Width()) +
                                 static_cast<std::size_t>(x - left)];
      }
    }
    // The layer is a render texture, which filters bilinearly.
    StraightforwardBlit(_layer, Engine::TextureFilterMode::Bilinear, _combined, _composite);
  }

  Engine::Texel::Image _canvas;
  Engine::Texel::Image _layer;
  Engine::Texel::Image _combined;
  int _pixelsPerUnit;
  Engine::TextureFilterMode _canvasFilter;
  Engine::BlitShader _composite;
};

}  // namespace TestSupport
