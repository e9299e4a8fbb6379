#pragma once

#include "engine/particles/min_max_value.h"

namespace Engine {

/// Where particles move once born: `Local` particles follow their system's transform as it moves
/// and turns; `World` particles stay where they were left.
enum class ParticleSimulationSpace { Local, World };

/// What happens once a system has finished: it stopped emitting (its cycle ended or it was
/// stopped) and its last particle died.
enum class ParticleStopAction {
  None,
  /// The system's scene object is switched off.
  Disable,
  /// The system's scene object is destroyed at the end of the frame.
  Destroy,
  /// Components of the system's scene object that implement `ParticleSystemStoppedListener` hear it.
  Callback,
};

/// The settings every particle system has: its emission cycle and what its particles start with.
struct ParticleMainModule {
  /// Shortest cycle the system runs: a shorter `Duration` counts as this.
  static constexpr float MinimumDuration = 0.05f;

  /// Seconds of one emission cycle.
  float Duration = 5;
  /// Whether the cycle starts over when it ends; otherwise emission ends with the cycle.
  bool Loop = true;
  /// Whether the system starts playing whenever it is enabled.
  bool PlayOnEnable = false;
  /// Seconds between `Play` and the start of the first cycle, picked at each `Play`.
  MinMaxFloat StartDelay = MinMaxFloat::Constant(0);
  /// Seconds a particle lives.
  MinMaxFloat StartLifetime = MinMaxFloat::Constant(5);
  /// World units per second along the emission direction.
  MinMaxFloat StartSpeed = MinMaxFloat::Constant(5);
  MinMaxFloat StartSize = MinMaxFloat::Constant(1);
  MinMaxColor StartColor = MinMaxColor::Constant(Color::White());
  /// Share of the physics gravity that pulls the particles (0: none).
  float GravityModifier = 0;
  ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
  /// No more particles than this live at once; emission beyond it is dropped.
  int MaxParticles = 1000;
  ParticleStopAction StopAction = ParticleStopAction::None;
};

}  // namespace Engine
