#pragma once

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Content {

/// How big one fire level's flames are drawn, in world units: the width of their base and how
/// high the tongues reach above it.
struct FlameShape {
  float Width = 1;
  float Height = 1.5f;
};

/// Gives one fire level its flames, rising from `baseHeight` below the level's origin: a bright
/// additive core (the system returned, which the fire plays and stops), orange-to-dark-red flame
/// tongues that stay readable against a bright sky, rising embers and dark smoke puffs above. The
/// other layers follow the core through `FlameLayers`.
Engine::ParticleSystem& AddFlames(Engine::SceneObject& level, float baseHeight, FlameShape shape);

}  // namespace Content
