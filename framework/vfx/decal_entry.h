#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace Orvane::VFX {

/// One decal waiting to be stamped on a canvas.
struct DecalEntry {
  /// The decal to stamp.
  Engine::Ref<Engine::Texture> Tex;
  /// World position (x, y) of the decal's centre.
  Engine::Vector2 WPos{0, 0};
};

}  // namespace Orvane::VFX
