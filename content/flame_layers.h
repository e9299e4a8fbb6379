#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Content {

/// Keeps a fire level's extra particle layers (tongues, embers, smoke puffs) playing exactly while
/// its lead system plays. The fire turns only the lead system on and off; the layers follow it by
/// the end of the same frame, and their live particles run out after a stop as the lead's do.
class FlameLayers : public Engine::Component {
 public:
  /// The system the fire plays and stops.
  Engine::Ref<Engine::ParticleSystem> Lead;
  std::vector<Engine::Ref<Engine::ParticleSystem>> Layers;

 protected:
  void onLateFrame() override;
};

}  // namespace Content
