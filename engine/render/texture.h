#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/texel/texel_image.h"
#include "engine/render/texture_format.h"
#include "engine/render/texture_sampling.h"

namespace Engine {

/// Base of the engine's textures: a size, a format, sampling modes and the device image, the
/// texels as the device holds them. The device image lives on the GPU when a GL context is
/// current where it is made (or first drawn from), otherwise on the CPU; every texture operation
/// works on either. When its context is destroyed a GPU image is lost and the texture starts again
/// from what `RestoredTexels` gives. Texels are ordered bottom row first.
class Texture : public Object {
 public:
  /// Largest width or height a texture may have.
  static constexpr int MaxSize = 16384;

  ~Texture() override;

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vector2Int Size() const { return _size; }
  TextureFormat Format() const { return _format; }

  TextureFilterMode FilterMode() const { return _filterMode; }
  void SetFilterMode(TextureFilterMode mode);
  TextureWrapMode WrapMode() const { return _wrapMode; }
  void SetWrapMode(TextureWrapMode mode);

  /// The GL texture holding the device image, made (and filled) on demand; 0 when no context is
  /// current. Valid until the texture or the context goes.
  unsigned GpuTextureName();
  /// Whether the device image lives on the GPU of the current context.
  bool IsOnGpu() const { return _gpu.IsLive(); }
  /// The device image, read back from the GPU when it lives there. Empty while the texture has no
  /// device image (a render texture that is not created).
  std::vector<Color32> ReadTexels() const;

 protected:
  Texture(std::string name, Vector2Int size, TextureFormat format);

  /// A new device image holding `texels`: on the GPU when a context is current, else on the CPU.
  void AllocateImage(std::vector<Color32> texels);
  void FreeImage();
  bool HasImage() const { return _hasImage; }
  /// Replaces every texel of the device image.
  void WriteImage(const std::vector<Color32>& texels);
  /// Only while there is no device image.
  void SetSize(Vector2Int size);

  /// What a device image lost with its context starts again from; transparent black by default.
  virtual std::vector<Color32> RestoredTexels() const;
  /// Whether GPU images keep a mip chain built from level 0.
  virtual bool HasMipChain() const { return false; }
  /// Gives the texture a device image if it has none and may have one made on demand.
  virtual void PrepareImage() {}

  void DestroyNow() override;

 private:
  friend class Graphics;

  /// Moves the device image to where work happens now: the GPU while a context is current.
  void Settle() const;
  /// The CPU device image, for work without a context.
  Texel::Image& CpuImage();
  /// After the device image was written on the GPU: rebuilds the mip chain.
  void NoteImageChanged() const;

  Vector2Int _size;
  TextureFormat _format;
  TextureFilterMode _filterMode = TextureFilterMode::Bilinear;
  TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
  bool _hasImage = false;
  mutable bool _samplingChanged = true;
  mutable Texel::Image _cpu;
  mutable Gl::TextureObject _gpu;
};

/// Throws ArgumentOutOfRangeError unless both sides lie in [1, Texture::MaxSize].
void RequireTextureSize(Vector2Int size);

}  // namespace Engine
