#pragma once

#include "engine/animation/animation_curve.h"

namespace Engine {

/// Scales each particle's start size by a curve over its normalized age (0 at birth, 1 at death).
struct ParticleSizeOverLifetimeModule {
  bool Enabled = false;
  AnimationCurve Size = AnimationCurve::Line(0, 1, 1, 1);
};

}  // namespace Engine
