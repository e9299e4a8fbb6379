#pragma once

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Content {

/// Gives one fire level its flames: an additive particle system rising from the level's base, its
/// size, rate and height following the level's size. The flames play while the level is on.
Engine::ParticleSystem& AddFlames(Engine::SceneObject& level, float size);

}  // namespace Content
