#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/texture_2d.h"
#include "framework/randomised_set.h"
#include "framework/vfx/decals_canvas.h"

namespace Orvane::VFX {

/// Turns one paint request at a world point into decals on a canvas: the textures the random set
/// picks, each scattered at random within `SpreadRadius` of the point.
class PaintDecal {
 public:
  /// Painting on or off.
  bool DoPaint = true;
  /// Half-extents of the random scatter around the requested point, world units.
  Engine::Vector2 SpreadRadius{0, 0};
  /// Which decals to stamp per request.
  RandomisedSet<Engine::Ref<Engine::Texture2D>> Textures;

  /// Queues this request's decals on `host`, in the order the set returns them. The point's z
  /// plays no part.
  void Paint(DecalsCanvas& host, Engine::Vector3 worldPosition) const;
};

}  // namespace Orvane::VFX
