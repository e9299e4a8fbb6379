/*
 * Offsets each picked texture by its own random point in the unit circle, scaled per axis, so
 * unequal radii scatter decals over an ellipse.
 */
#include "framework/vfx/paint_decal.h"

#include "engine/core/random.h"

namespace Orvane::VFX {

void PaintDecal::Paint(DecalsCanvas& host, Engine::Vector3 worldPosition) const {
  if (!DoPaint) return;
  for (const Engine::Ref<Engine::Texture2D>& texture : Textures.SelectRandomValues()) {
    const Engine::Vector2 scatter = Engine::Random::InsideUnitCircle();
    host.Paint({texture, {worldPosition.x + scatter.x * SpreadRadius.x, worldPosition.y + scatter.y * SpreadRadius.y}});
  }
}

}  // namespace Orvane::VFX
