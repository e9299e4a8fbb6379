#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <exception>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"

namespace Engine {
namespace {

/// Reads null once the simulation's runtime (and with it the asset store that owns it) has ended.
Ref<ParticleSimulation>& CurrentSimulation() {
  static Ref<ParticleSimulation> simulation;
  return simulation;
}

}  // namespace

ParticleSimulation::ParticleSimulation() : Object("ParticleSimulation") {}

ParticleSimulation::~ParticleSimulation() { Unregister(); }

ParticleSimulation& ParticleSimulation::ForCurrentRuntime() {
  if (ParticleSimulation* existing = Existing()) return *existing;
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) throw InvalidOperationError("Particle systems need a running Runtime.");
  ParticleSimulation& made = AssetStore::Create<ParticleSimulation>();
  made._runtime = runtime;
  runtime->AddSystem(made);
  CurrentSimulation() = &made;
  return made;
}

ParticleSimulation* ParticleSimulation::Existing() { return CurrentSimulation().Get(); }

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

void ParticleSimulation::DestroyNow() {
  Unregister();
  Object::DestroyNow();
}

void ParticleSimulation::Unregister() {
  if (_runtime == nullptr) return;
  _runtime->RemoveSystem(*this);
  _runtime = nullptr;
}

}  // namespace Engine
