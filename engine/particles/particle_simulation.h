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

  /// Enabled systems join, disabled ones leave. During a step the change waits until the step
  /// ends, so the step goes through the systems it began with.
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  void SimulateStep(float seconds) override;

 private:
  struct Change {
    bool Joins;
    Ref<ParticleSystem> System;
  };

  void Insert(ParticleSystem& system);
  void Erase(const ParticleSystem* system);

  /// In creation order.
  std::vector<Ref<ParticleSystem>> _systems;
  /// Joins and leaves asked for during a step, in the order asked.
  std::vector<Change> _changesDuringStep;
  int _runningSteps = 0;
};

}  // namespace Engine
