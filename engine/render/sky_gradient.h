#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Material;

/// The sky drawn behind everything when a camera clears with the sky: a gradient from the ground
/// colour below the horizon through the horizon colour to the top colour overhead. A sky material
/// sets "_TopColor", "_HorizonColor" and "_GroundColor"; any it leaves out keep the default sky's.
struct SkyGradient {
  Color Top{0.32f, 0.5f, 0.82f, 1};
  Color Horizon{0.78f, 0.84f, 0.9f, 1};
  Color Ground{0.36f, 0.34f, 0.32f, 1};

  /// The gradient of a sky material, or the default one for null.
  static SkyGradient FromMaterial(const Material* material);
  /// The sky's colour seen along a direction (need not be normalised; zero reads as the horizon).
  Color Evaluate(Vector3 direction) const;
};

}  // namespace Engine
