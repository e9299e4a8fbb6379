#pragma once

// GL texture objects for the engine's textures: RGBA8, with the context generation they were made
// in, so that an object of a destroyed context is recognised and forgotten instead of deleted.
// Every function here needs a current context; bindings they change are restored.

#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/render/texture_sampling.h"

namespace Engine::Gl {

struct TextureObject {
  unsigned Name = 0;
  unsigned Generation = 0;

  /// Made in the context that is current now.
  bool IsLive() const;
};

/// A new texture of that size holding `texels` (width x height, bottom row first).
TextureObject CreateTexture(Vector2Int size, const std::vector<Color32>& texels);
void UploadTexels(const TextureObject& texture, Vector2Int size, const std::vector<Color32>& texels);
/// Mip level 0, bottom row first.
std::vector<Color32> ReadTexels(const TextureObject& texture, Vector2Int size);
/// The filter and wrap modes used when the texture is drawn; with `mipmaps` the minification
/// filter reads the mip chain.
void ApplySampling(const TextureObject& texture, TextureFilterMode filter, TextureWrapMode wrap, bool mipmaps);
/// Rebuilds the mip chain from level 0.
void GenerateMipmaps(const TextureObject& texture);
/// Deletes a live texture; one of a destroyed context is only forgotten. Leaves the handle empty.
void DeleteTexture(TextureObject& texture);

}  // namespace Engine::Gl
