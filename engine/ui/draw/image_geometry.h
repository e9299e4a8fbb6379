#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Engine {

class Image;

/// A vertex in an element's own space with the texture coordinates it samples.
struct LocalVertex {
  Vector2 Position{0, 0};
  Vector2 Uv{0, 0};
};

/// Triangles in an element's own space.
struct LocalMesh {
  std::vector<LocalVertex> Vertices;
  std::vector<std::uint32_t> Triangles;
};

/// The shape an image covers in its rectangle: the whole rectangle, or for Filled images the part
/// that shows — a bar from the origin edge (horizontal: 0 left, 1 right; vertical: 0 bottom,
/// 1 top) or a pie slice around the centre starting at the origin side (0 bottom, 1 right, 2 top,
/// 3 left) and turning clockwise or not. Texture coordinates map the rectangle onto `uv`.
class ImageGeometry {
 public:
  ImageGeometry() = delete;

  /// `spriteSize` (texels) keeps the sprite's aspect when the image asks for it.
  static LocalMesh Build(const Image& image, Rect rect, Rect uv, std::optional<Vector2> spriteSize);

  /// The rectangle of a picture of `size` fitted inside `rect`, centred, keeping its aspect.
  static Rect FitKeepingAspect(Rect rect, Vector2 size);
};

}  // namespace Engine
