#include "engine/particles/particle_system.h"

namespace Engine {

void ParticleSystem::Play() { _playing = true; }

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::onEnable() {
  if (_playOnEnable) Play();
}

void ParticleSystem::onDisable() { Stop(); }

}  // namespace Engine
