#pragma once

#include "engine/scene/component.h"
#include "framework/vfx/paint_decal.h"

namespace Orvane::VFX {

/// Holds a painter on its own scene object, so that content can set one up and share it.
class PaintDecalComponent : public Engine::Component {
 public:
  PaintDecal Painter;
};

}  // namespace Orvane::VFX
