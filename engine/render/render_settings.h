#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace Engine {

/// The scene-wide look: the sky, three-colour ambient light (from above, the horizon and below),
/// fog and the main light. Reset to the defaults with each runtime (the post-processing profile too).
class RenderSettings {
 public:
  /// The sky's material; null draws the default gradient sky.
  static Material* SkyMaterial();
  static void SetSkyMaterial(Material* material);

  static Color AmbientSkyColor();
  static void SetAmbientSkyColor(Color color);
  static Color AmbientEquatorColor();
  static void SetAmbientEquatorColor(Color color);
  static Color AmbientGroundColor();
  static void SetAmbientGroundColor(Color color);

  static bool Fog();
  static void SetFog(bool enabled);
  static Color FogColor();
  static void SetFogColor(Color color);
  /// Exponential-squared fog density.
  static float FogDensity();
  static void SetFogDensity(float density);

  /// The light that plays the sun; null uses the brightest directional light.
  static Light* Sun();
  static void SetSun(Light* light);

  static void Reset();
};

}  // namespace Engine
