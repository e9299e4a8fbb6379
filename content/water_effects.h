#pragma once

namespace Engine {
class Scene;
}
namespace Orvane::VFX {
class VFXParticles;
}

namespace Content {

/// The "Water Spray" template: a short stream of droplets launched along the emitter's forward axis
/// under full gravity, so that with the jet's launch speed they fly its arc. Droplets die where they
/// hit and leave small wet marks on decal canvases. Made on first use, then found again.
Orvane::VFX::VFXParticles& WaterSprayTemplate();

/// The "Water Splash" template: one burst thrown in a wide cone along the emitter's forward axis,
/// meant to be placed just before the point the jet hits and turned along the jet. Its drops bounce
/// off the building and leave larger wet blotches there. Made on first use, then found again.
Orvane::VFX::VFXParticles& WaterSplashTemplate();

/// Makes the pooled water effects (spray droplets and hit splash, `Orvane::VFX::VFXParticles`
/// templates that paint wet decals where they collide) and a `TheGame::MassSpawner` in the scene
/// that preloads them, as many of each as a water jet keeps alive at once.
void AddWaterEffects(Engine::Scene& scene);

/// The most spray and splash effects one water jet keeps alive at once; the spawner preloads this
/// many, so that a jet spraying without pause never makes its pools grow.
inline constexpr int MaxLiveSprays = 24;
inline constexpr int MaxLiveSplashes = 12;

}  // namespace Content
