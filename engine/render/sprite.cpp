/*
 * Describes a texel rectangle of a texture and converts it to a local quad and to texture
 * coordinates. Both are computed on each call from values fixed at construction.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

// The rectangle may touch the texture's edges but must have a positive area.
void RequireValid(const Texture2D& texture, Rect rect, float pixelsPerUnit) {
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.XMax() <= static_cast<float>(texture.Width()) &&
                      rect.YMax() <= static_cast<float>(texture.Height());
  if (!inside)
    throw ArgumentOutOfRangeError("A sprite's rectangle must lie inside its texture \"" + texture.Name() + "\".");
  // Written as a negated comparison so that NaN is refused too.
  if (!(pixelsPerUnit > 0)) throw ArgumentOutOfRangeError("A sprite needs a positive number of pixels per unit.");
}

}  // namespace

Sprite::Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : Object(std::move(name)), _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {
  RequireValid(texture, rect, pixelsPerUnit);
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  // Must come before the dereferences below.
  if (texture == nullptr) throw NullReferenceError("Sprite.Create: the texture is null.");
  return &AssetStore::Create<Sprite>(*texture, rect, pivot, pixelsPerUnit, texture->Name());
}

// For example, 64 x 32 texels at 32 per unit with pivot (0.5, 0.5) give {-1, -0.5, 2, 1}.
Rect Sprite::LocalRect() const {
  const Vector2 size = _rect.Size() / _pixelsPerUnit;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect Sprite::UvRect() const {
  // Once the texture is gone the divisor is 1, so the rectangle comes back in texels.
  const auto width = static_cast<float>(_texture ? _texture->Width() : 1);
  const auto height = static_cast<float>(_texture ? _texture->Height() : 1);
  return {_rect.x / width, _rect.y / height, _rect.width / width, _rect.height / height};
}

}  // namespace Engine
