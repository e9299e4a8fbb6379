#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

namespace Engine {
ParticleSimulation::ParticleSimulation(CreationKey) : RuntimeSubsystem("ParticleSimulation") {}

void ParticleSimulation::Add(ParticleSystem& system) {
  const auto place = std::ranges::find_if(_systems, [&](const Ref<ParticleSystem>& held) {
    return held.Get() == nullptr || held->CreationNumber() >= system.CreationNumber();
  });
  if (place != _systems.end() && place->Get() == &system) return;
  _systems.insert(place, Ref<ParticleSystem>(system));
}

void ParticleSimulation::Remove(ParticleSystem& system) {
  std::erase_if(_systems,
                [&](const Ref<ParticleSystem>& held) { return held.Get() == nullptr || held.Get() == &system; });
}

void ParticleSimulation::SimulateStep(float seconds) {
  const std::vector<Ref<ParticleSystem>> systems = _systems;  // systems may join or leave meanwhile
  for (const Ref<ParticleSystem>& held : systems) {
    ParticleSystem* system = held.Get();
    if (system == nullptr || !system->IsActiveAndEnabled()) continue;
    try {
      system->Simulate(seconds);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
}

}  // namespace Engine
