#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture with a CPU-side copy of its texels that code writes (SetPixel, SetPixels32) and
/// `Apply` hands to the device image. Copies and blits into the texture change only the device
/// image; the CPU side keeps what was last set. A new texture is transparent black on both sides.
class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
            std::string name = {});

  /// Whether the GPU image keeps a mip chain (rebuilt by Apply and after copies and blits).
  bool MipChain() const { return _mipChain; }

  /// The CPU side. Coordinates outside the texture throw ArgumentOutOfRangeError.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  const std::vector<Color32>& GetPixels32() const { return _pixels; }
  /// Width x height texels, bottom row first; another count throws ArgumentOutOfRangeError.
  void SetPixels32(std::span<const Color32> pixels);
  /// Every texel set to one colour.
  void Fill(Color32 color);

  /// Copies the CPU side into the device image.
  void Apply();

 protected:
  /// A lost GPU image comes back from the CPU side.
  std::vector<Color32> RestoredTexels() const override { return _pixels; }
  bool HasMipChain() const override { return _mipChain; }

 private:
  std::size_t Index(int x, int y) const;

  bool _mipChain;
  std::vector<Color32> _pixels;
};

}  // namespace Engine
