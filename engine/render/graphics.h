#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace Engine {

class Material;

/// Texture-to-texture work: blits (the source stretched over the whole destination through a
/// blit shader) and raw copies of texel blocks. Each runs on the GPU when a GL context is current
/// and on the CPU otherwise, with the same texels. Render textures that are not created are
/// created first. A texture may be both source and destination.
class Graphics {
 public:
  Graphics() = delete;

  /// The "Blit/Copy" shader: the source scaled over the destination with the source's filter,
  /// sampled at texel centres.
  static void Blit(Texture* source, RenderTexture* destination);
  /// Through the material's shader, one of the built-in blit shaders ("Blit/Copy",
  /// "Blit/AlphaBlend", "Blit/Blur"); the source stands in as the material's "_MainTex". A null material
  /// blits plainly; any other shader throws InvalidOperationError.
  static void Blit(Texture* source, RenderTexture* destination, Material* material);

  /// Copies the width x height block at (srcX, srcY) of the source into the destination at
  /// (dstX, dstY), texel for texel. Only element 0 and mip level 0 exist; blocks reaching outside
  /// either texture throw ArgumentOutOfRangeError, differing formats InvalidOperationError, null
  /// textures NullReferenceError. An empty block copies nothing.
  static void CopyTexture(Texture* source, int srcElement, int srcMip, int srcX, int srcY, int width, int height,
                          Texture* destination, int dstElement, int dstMip, int dstX, int dstY);
  /// The whole of the source into a destination of the same size.
  static void CopyTexture(Texture* source, Texture* destination);
};

}  // namespace Engine
