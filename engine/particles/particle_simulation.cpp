/*
 * Keeps the list of enabled particle systems and steps each active one by the fixed time.
 * Callbacks run inside a step may enable or disable systems, so `Add` and `Remove` only queue
 * their change while a step runs, and the end of the step applies the queue in order.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

namespace Engine {
ParticleSimulation::ParticleSimulation(CreationKey) : RuntimeSubsystem("ParticleSimulation") {}

void ParticleSimulation::Add(ParticleSystem& system) {
  if (_runningSteps > 0) {
    _changesDuringStep.push_back({true, Ref<ParticleSystem>(system)});
    return;
  }
  Insert(system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
  if (_runningSteps > 0) {
    _changesDuringStep.push_back({false, Ref<ParticleSystem>(system)});
    return;
  }
  Erase(&system);
}

void ParticleSimulation::Insert(ParticleSystem& system) {
  const auto place = std::ranges::find_if(_systems, [&](const Ref<ParticleSystem>& held) {
    return held.Get() == nullptr || held->CreationNumber() >= system.CreationNumber();
  });
  if (place != _systems.end() && place->Get() == &system) return;
  _systems.insert(place, Ref<ParticleSystem>(system));
}

void ParticleSimulation::Erase(const ParticleSystem* system) {
  // A system destroyed meanwhile reads null, and goes too.
  std::erase_if(_systems,
                [&](const Ref<ParticleSystem>& held) { return held.Get() == nullptr || held.Get() == system; });
}

void ParticleSimulation::SimulateStep(float seconds) {
  // The list stays as it is while the step walks it (changes wait), so no copy of it is needed.
  ++_runningSteps;
  const std::size_t count = _systems.size();
  for (std::size_t index = 0; index < count; ++index) {
    ParticleSystem* system = _systems[index].Get();
    // A system disabled earlier in this step is still listed, because its leave is waiting, so it
    // has to be skipped here.
    if (system == nullptr || !system->IsActiveAndEnabled()) continue;
    try {
      system->Simulate(seconds);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
  // Steps are counted, not flagged: a step started inside another must not change the list the
  // outer one is still walking.
  if (--_runningSteps > 0) return;
  std::vector<Change> changes;
  changes.swap(_changesDuringStep);
  for (Change& change : changes) {
    if (!change.Joins) {
      // A system destroyed since it asked to leave reads null here, and `Erase` then sweeps out
      // the null entries. A destroyed system that asked to join is dropped.
      Erase(change.System.Get());
    } else if (ParticleSystem* system = change.System.Get()) {
      Insert(*system);
    }
  }
}

}  // namespace Engine
