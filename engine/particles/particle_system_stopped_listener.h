#pragma once

namespace Engine {

/// Implemented by components that want to hear when the particle system on their scene object has
/// finished (with its stop action set to `Callback`). Called in the physics step on every enabled
/// listener of the object. An exception that escapes is logged as an error line.
class ParticleSystemStoppedListener {
 public:
  virtual ~ParticleSystemStoppedListener() = default;
  virtual void OnParticleSystemStopped() = 0;
};

}  // namespace Engine
