#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/texture_2d.h"

namespace Engine {

/// A rectangle of a texture drawn as a quad: `TextureRect` in texels, placed around `Pivot` (0..1
/// within the rectangle), `PixelsPerUnit` texels to one world unit. The texture is not owned.
class Sprite : public Object {
 public:
  /// Use Create; public for the asset store.
  Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name = {});

  /// A sprite owned by the asset store. Throws NullReferenceError without a texture and
  /// ArgumentOutOfRangeError for a rectangle outside the texture or pixels per unit that are not
  /// positive.
  static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

  /// Null once the texture is destroyed.
  Texture2D* Texture() const { return _texture.Get(); }
  Rect TextureRect() const { return _rect; }
  Vector2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }

  /// The quad in the sprite's local space (world units, the pivot at the origin).
  Rect LocalRect() const;
  /// The texture rectangle in texture coordinates (0..1, origin bottom-left).
  Rect UvRect() const;

 private:
  Ref<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
};

}  // namespace Engine
