#pragma once

namespace Engine {

class SceneObject;

/// Implemented by components that want to hear when particles of the particle system on their
/// scene object meet another scene object's collider (with collision messages on). Called in the
/// physics step, once per other object per step, on every enabled listener of the object; the
/// step's records are then available from `ParticleSystem::GetCollisionEvents`. `other` is valid
/// only during the call: keep a Ref. An exception that escapes is logged as an error line.
class ParticleCollisionListener {
 public:
  virtual ~ParticleCollisionListener() = default;
  virtual void OnParticleCollision(SceneObject& other) = 0;
};

}  // namespace Engine
