#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_system.h"

namespace Engine {

class ParticleSystem;
class Runtime;

/// Advances the particle systems of the current runtime in each physics step: every system enabled
/// on an active object, in creation order, by the fixed step, so that particle collisions and their
/// callbacks come in the physics step like the other physics callbacks. An exception escaping one
/// system is logged as an error line and the others go on.
///
/// One exists per runtime, made when the first particle system is enabled. The asset store owns
/// it, so it ends with the runtime (and a later runtime gets a fresh one).
class ParticleSimulation final : public Object, public RuntimeSystem {
 public:
  /// Use `ForCurrentRuntime`; public only so that the asset store can make it.
  ParticleSimulation();
  ~ParticleSimulation() override;

  /// The current runtime's simulation, made and registered with the runtime on first use. Without
  /// a runtime it throws InvalidOperationError.
  static ParticleSimulation& ForCurrentRuntime();
  /// The current runtime's simulation, or null when none was made.
  static ParticleSimulation* Existing();

  /// Enabled systems join, disabled ones leave.
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  void SimulateStep(float seconds) override;

 protected:
  void DestroyNow() override;

 private:
  void Unregister();

  Runtime* _runtime = nullptr;  // the runtime that owns this simulation through its asset store
  std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace Engine
