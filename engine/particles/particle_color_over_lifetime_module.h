#pragma once

#include "engine/particles/color_gradient.h"

namespace Engine {

/// Tints each particle's start colour by a gradient over its normalized age (0 at birth, 1 at death).
struct ParticleColorOverLifetimeModule {
  bool Enabled = false;
  ColorGradient Color;
};

}  // namespace Engine
