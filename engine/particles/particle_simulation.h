#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

class ParticleSystem;

/// Advances the particle systems of the current runtime in each physics step: every system enabled
/// on an active object, in creation order, by the fixed step, so that particle collisions and their
/// callbacks come in the physics step like the other physics callbacks. An exception escaping one
/// system is logged as an error line and the others go on.
///
/// One exists per runtime, made when the first particle system is enabled. The asset store owns
/// it, so it ends with the runtime (and a later runtime gets a fresh one).
class ParticleSimulation final : public RuntimeSubsystem<ParticleSimulation> {
 public:
  static constexpr const char* MissingRuntimeError = "Particle systems need a running Runtime.";

  explicit ParticleSimulation(CreationKey);

  /// Enabled systems join, disabled ones leave.
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  void SimulateStep(float seconds) override;

 private:
  std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace Engine
