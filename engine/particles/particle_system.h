#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_collision_event.h"
#include "engine/particles/particle_collision_module.h"
#include "engine/particles/particle_color_over_lifetime_module.h"
#include "engine/particles/particle_emission_module.h"
#include "engine/particles/particle_main_module.h"
#include "engine/particles/particle_shape_module.h"
#include "engine/particles/particle_size_over_lifetime_module.h"
#include "engine/scene/component.h"

namespace Engine {

class ParticleSimulation;
struct RaycastHit;

/// Emits and simulates particles. Playing starts emission; stopping ends emission and lets the
/// particles alive run out. With `PlayOnEnable` the system starts whenever it is enabled; disabling
/// it stops it and clears its particles.
///
/// The particles live in world space and move in the frame's physics steps (see
/// `ParticleSimulation`), drawing every random value from the shared generator, so a seeded run
/// repeats exactly. Collisions found in a step are reported to `ParticleCollisionListener`
/// components on the same object in that step, and their records stay readable until the next step.
/// A system has finished once it stopped emitting (its non-looping cycle ended, or `Stop`) and its
/// last particle died; it then stops playing and runs its stop action.
///
/// The settings are plain value modules, read at every step: change them through `Main()`,
/// `Emission()` and the others. A copy (by instantiation) takes the settings, not the particles.
class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  /// Starts a new cycle (after the start delay); does nothing while already playing. Particles
  /// still alive from before stay.
  void Play();
  /// Ends emission; the particles alive run out.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  /// Emits `count` particles now, whether playing or not (within `MaxParticles`).
  void Emit(int count);

  /// From `Play` until `Stop` or until the system has finished.
  bool IsPlaying() const { return _playing; }
  /// Playing and within its emission cycles.
  bool IsEmitting() const { return _emitting; }
  /// Neither playing nor holding live particles.
  bool IsStopped() const { return !_playing && _particles.empty(); }

  /// The live particles, oldest first, in world space. Their `Size` and `Color` are worked out
  /// here, on the first read after a step, from the over-lifetime settings: so, like a step, a
  /// first read is not to run beside other reads on other threads.
  std::span<const Particle> Particles() const {
    if (_lifetimeValuesDue) ApplyLifetimeSettings();
    return _particles;
  }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// The collisions of this system's particles with colliders of `other` in the last physics step,
  /// in the order they happened, written into `into` (cleared first, so a list that is big enough is
  /// reused without allocating). Returns their number.
  int GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& into) const;

  ParticleMainModule& Main() { return _main; }
  const ParticleMainModule& Main() const { return _main; }
  ParticleEmissionModule& Emission() { return _emission; }
  const ParticleEmissionModule& Emission() const { return _emission; }
  ParticleShapeModule& Shape() { return _shape; }
  const ParticleShapeModule& Shape() const { return _shape; }
  /// Handing out the over-lifetime settings for a change first settles the particles' values under
  /// the settings they were stepped with.
  ParticleSizeOverLifetimeModule& SizeOverLifetime() {
    if (_lifetimeValuesDue) ApplyLifetimeSettings();
    return _sizeOverLifetime;
  }
  const ParticleSizeOverLifetimeModule& SizeOverLifetime() const { return _sizeOverLifetime; }
  ParticleColorOverLifetimeModule& ColorOverLifetime() {
    if (_lifetimeValuesDue) ApplyLifetimeSettings();
    return _colorOverLifetime;
  }
  const ParticleColorOverLifetimeModule& ColorOverLifetime() const { return _colorOverLifetime; }
  ParticleCollisionModule& Collision() { return _collision; }
  const ParticleCollisionModule& Collision() const { return _collision; }

  /// Shortcuts to the main module.
  bool PlayOnEnable() const { return _main.PlayOnEnable; }
  void SetPlayOnEnable(bool play) { _main.PlayOnEnable = play; }
  bool Loop() const { return _main.Loop; }
  void SetLoop(bool loop) { _main.Loop = loop; }
  /// Seconds of one emission cycle.
  float Duration() const { return _main.Duration; }
  void SetDuration(float seconds) { _main.Duration = seconds; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class ParticleSimulation;

  struct CollisionRecord {
    Ref<SceneObject> Other;
    ParticleCollisionEvent Event;
  };

  /// One physics step: move, collide, emit, report, and finish when done.
  void Simulate(float seconds);
  /// With local simulation, carries the particles along with the transform's move since last time.
  void FollowTransform();
  void Advance(float seconds);
  /// Moves one particle by its step, casting it against the colliders; false when a collision used
  /// up its life.
  bool Move(Particle& particle, float seconds);
  void Collide(Particle& particle, const RaycastHit& hit);
  void EmitOverTime(float seconds);
  void EmitInCycle(float from, float to);
  void EmitNow(int count);
  /// Sizes and colours from the ages: only when read, since a headless step reads none of them.
  void ApplyLifetimeSettings() const;
  /// False when a listener destroyed the system.
  bool ReportCollisions();
  void FinishWhenDone();
  void RunStopAction();

  ParticleMainModule _main;
  ParticleEmissionModule _emission;
  ParticleShapeModule _shape;
  ParticleSizeOverLifetimeModule _sizeOverLifetime;
  ParticleColorOverLifetimeModule _colorOverLifetime;
  ParticleCollisionModule _collision;

  /// Mutable for the sizes and colours worked out on read.
  mutable std::vector<Particle> _particles;
  /// Ages changed since the sizes and colours were last worked out.
  mutable bool _lifetimeValuesDue = false;
  std::vector<CollisionRecord> _collisions;
  bool _playing = false;
  bool _emitting = false;
  /// Played since the last stop action ran: the action is still to come.
  bool _stopActionDue = false;
  float _delayLeft = 0;
  float _cycleTime = 0;
  /// Particles owed by the emission rate, carried between steps.
  float _emissionCredit = 0;
  Matrix4 _lastPlacement{1.0f};
  bool _placementKnown = false;
};

}  // namespace Engine
