#include "engine/render/sky_gradient.h"

#include <cmath>

#include "engine/render/material.h"

namespace Engine {
namespace {

// The same curve as the sky shader: the top colour takes over quickly above the horizon, the
// ground colour a little faster below it.
constexpr float UpperExponent = 0.5f;
constexpr float LowerExponent = 0.35f;

Color Property(const Material& material, const char* name, Color fallback) {
  return material.Properties().HasColor(name) ? material.GetColor(name) : fallback;
}

}  // namespace

SkyGradient SkyGradient::FromMaterial(const Material* material) {
  SkyGradient sky;
  if (material == nullptr) return sky;
  sky.Top = Property(*material, "_TopColor", sky.Top);
  sky.Horizon = Property(*material, "_HorizonColor", sky.Horizon);
  sky.Ground = Property(*material, "_GroundColor", sky.Ground);
  return sky;
}

Color SkyGradient::Evaluate(Vector3 direction) const {
  const float length = glm::length(direction);
  const float height = length > 0 ? glm::clamp(direction.y / length, -1.0f, 1.0f) : 0.0f;
  if (height >= 0) return Lerp(Horizon, Top, std::pow(height, UpperExponent));
  return Lerp(Horizon, Ground, std::pow(-height, LowerExponent));
}

}  // namespace Engine
