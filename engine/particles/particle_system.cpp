/*
 * Runs one particle system: `Simulate` carries the particles along with the transform, ages and
 * moves them, emits new ones, reports collisions and lastly checks whether the system has
 * finished. Particles are held in world space, and local simulation is had by applying the
 * transform's change to them. Sizes and colours are not computed in the step, which only marks
 * them as due for the next read. Listener callbacks may disable or destroy the system, so they
 * come after the particle work, and what follows them checks first that the system is still there.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/math/vector_math.h"
#include "engine/particles/particle_collision_listener.h"
#include "engine/particles/particle_simulation.h"
#include "engine/particles/particle_system_stopped_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Slack for sums of fixed steps: fifty steps of 0.02 s count as one second.
constexpr float TimeTolerance = 1e-4f;
/// How far off the surface a bounced particle is put, so that its next ray starts outside.
constexpr float SurfaceOffset = 1e-3f;

bool HasLived(const Particle& particle) { return particle.Age + TimeTolerance >= particle.Lifetime; }

/// The nearest collider that stops particles along the step, skipping triggers.
bool CastStep(Vector3 origin, Vector3 step, LayerMask mask, RaycastHit& hit) {
  const float length = Magnitude(step);
  // A particle at rest has no direction to cast along; the negated test turns away a NaN length
  // too.
  if (!(length > 0.0f)) return false;
  if (!Physics::Raycast(origin, step, hit, length, mask)) return false;
  if (hit.collider && !hit.collider->IsTrigger()) return true;
  // The single ray is enough unless its nearest hit is a trigger; only then is the costlier list
  // of all hits needed to look behind it. Taking the first solid one relies on the hits coming
  // nearest first.
  for (RaycastHit& candidate : Physics::RaycastAll(origin, step, length, mask)) {
    if (candidate.collider && !candidate.collider->IsTrigger()) {
      hit = std::move(candidate);
      return true;
    }
  }
  return false;
}

/// The components of `object` that implement `Listener`, as references that notice destruction.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const SceneObject& object) {
  std::vector<Ref<Component>> listeners;
  for (const auto& component : object.Components()) {
    if (dynamic_cast<Listener*>(component.get()) != nullptr) listeners.emplace_back(component.get());
  }
  return listeners;
}

/// Calls `call` on each listener still live and enabled while `self` is, logging what escapes.
template <class Listener, class Call>
void Notify(const Ref<ParticleSystem>& self, const std::vector<Ref<Component>>& listeners, const char* what,
            Call call) {
  for (const Ref<Component>& held : listeners) {
    // Checked again before each call, since the listener before may have disabled or destroyed the
    // system or the next listener.
    if (!self || !self->IsActiveAndEnabled()) return;
    Component* listener = held.Get();
    if (listener == nullptr || !listener->IsActiveAndEnabled()) continue;
    try {
      call(dynamic_cast<Listener&>(*listener));
    } catch (const std::exception& error) {
      Log::Error(error.what());
    } catch (...) {
      Log::Error(std::string("Unknown exception in a ") + what + " callback of " + listener->TypeName() + " on " +
                 listener->GetSceneObject().Name());
    }
  }
}

}  // namespace

// Only the settings are listed, so the run state keeps its defaults and a copy starts out idle and
// empty. A new settings module must be added here or copies lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      _main(other._main),
      _emission(other._emission),
      _shape(other._shape),
      _sizeOverLifetime(other._sizeOverLifetime),
      _colorOverLifetime(other._colorOverLifetime),
      _collision(other._collision) {}

void ParticleSystem::Play() {
  // A system whose only cycle has ended still counts as playing until its last particle dies, so
  // `Play` does nothing in that time unless `Stop` came first.
  if (_playing) return;
  _playing = true;
  _emitting = true;
  _stopActionDue = true;
  const float delay = _main.StartDelay.Pick();
  _delayLeft = delay > 0 ? delay : 0;  // NaN too
  _cycleTime = 0;
  _emissionCredit = 0;
}

// The stop action stays due, so it still runs once the remaining particles have died.
void ParticleSystem::Stop() {
  _playing = false;
  _emitting = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  // New particles are placed by the current transform, so that placement must be recorded first.
  // Otherwise, after a move from x = 0 to x = 3, a local particle born at 3 would be carried on to
  // 6 by the next step.
  FollowTransform();
  EmitNow(count);
  _lifetimeValuesDue = true;
}

int ParticleSystem::GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& into) const {
  into.clear();
  for (const CollisionRecord& record : _collisions) {
    if (record.Other.Get() == &other) into.push_back(record.Event);
  }
  return static_cast<int>(into.size());
}

void ParticleSystem::onEnable() {
  ParticleSimulation::ForCurrentRuntime().Add(*this);
  if (_main.PlayOnEnable) Play();
}

void ParticleSystem::onDisable() {
  if (ParticleSimulation* simulation = ParticleSimulation::Existing()) simulation->Remove(*this);
  Stop();
  // Disabling drops a pending stop action instead of running it.
  _stopActionDue = false;
  _particles.clear();
  _collisions.clear();
  _placementKnown = false;
}

void ParticleSystem::Simulate(float seconds) {
  _collisions.clear();
  FollowTransform();
  Advance(seconds);
  if (_emitting) EmitOverTime(seconds);
  _lifetimeValuesDue = true;
  // A destroyed system must not be touched again, so this returns before any member is read.
  if (!ReportCollisions()) return;
  if (IsActiveAndEnabled()) FinishWhenDone();
}

void ParticleSystem::FollowTransform() {
  // The transform keeps its world matrix, so reading it for an unmoved system is a load.
  const Matrix4 placement = GetTransform().LocalToWorldMatrix();
  if (_placementKnown && placement == _lastPlacement) return;
  // A placement scaled to nothing cannot be undone: its particles stay where they are.
  if (_main.SimulationSpace == ParticleSimulationSpace::Local && _placementKnown &&
      glm::determinant(_lastPlacement) != 0.0f) {
    // Undoes the old placement and applies the new one: when the system moves from x = 2 to x = 5,
    // a particle at x = 6 goes to x = 9. Velocities take only the turn and scale, as a shift does
    // not change them.
    const Matrix4 move = placement * glm::inverse(_lastPlacement);
    const glm::mat3 turn(move);
    for (Particle& particle : _particles) {
      particle.Position = Vector3(move * Vector4(particle.Position, 1.0f));
      particle.Velocity = turn * particle.Velocity;
    }
  }
  // Recorded in world space too, so that a later switch to local space carries particles only by
  // moves made after it.
  _lastPlacement = placement;
  _placementKnown = true;
}

void ParticleSystem::Advance(float seconds) {
  // The speed gravity adds in one step: at -9.81 with a modifier of 1 and 0.02 s, about -0.196. It
  // is added before the move, so the new speed already counts in this step.
  const Vector3 pull = Physics::Gravity() * _main.GravityModifier * seconds;
  if (!_collision.Enabled) {
    // Most systems cast no rays: their particles move in a plain loop, as `Move` would move them.
    std::erase_if(_particles, [&](Particle& particle) {
      particle.Age += seconds;
      if (HasLived(particle)) return true;
      particle.Velocity += pull;
      particle.Position += particle.Velocity * seconds;
      return false;
    });
    return;
  }
  std::erase_if(_particles, [&](Particle& particle) {
    particle.Age += seconds;
    if (HasLived(particle)) return true;
    particle.Velocity += pull;
    return !Move(particle, seconds);
  });
}

bool ParticleSystem::Move(Particle& particle, float seconds) {
  const Vector3 step = particle.Velocity * seconds;
  RaycastHit hit;
  if (!CastStep(particle.Position, step, _collision.CollidesWith, hit)) {
    particle.Position += step;
    return true;
  }
  // The particle stops at the surface for this step; the distance left beyond the hit is not
  // travelled.
  Collide(particle, hit);
  return !HasLived(particle);
}

void ParticleSystem::Collide(Particle& particle, const RaycastHit& hit) {
  // Recorded before the bounce below, so that the event holds the velocity on arrival.
  if (_collision.SendCollisionMessages) {
    _collisions.push_back(CollisionRecord{
        .Other = Ref<SceneObject>(hit.collider->GetSceneObject()),
        .Event = {.Intersection = hit.point,
                  .Normal = hit.normal,
                  .Velocity = particle.Velocity,
                  .ColliderRef = hit.collider},
    });
  }
  // Splits the velocity into a part along the normal and a part along the surface; only the first
  // is turned around. With velocity (3, -4, 0), normal (0, 1, 0), bounce 0.5 and dampen 0.1, the
  // result is (3, 2, 0) times 0.9, or (2.7, 1.8, 0).
  const Vector3 across = hit.normal * Dot(particle.Velocity, hit.normal);
  const Vector3 along = particle.Velocity - across;
  particle.Velocity = (along - across * _collision.Bounce) * (1.0f - _collision.Dampen);
  particle.Position = hit.point + hit.normal * SurfaceOffset;
  // Lost life is added as age: a loss of 0.25 on a 4 s lifetime ages the particle by 1 s. `Move`
  // then checks whether that used it up.
  particle.Age += _collision.LifetimeLoss * particle.Lifetime;
}

void ParticleSystem::EmitOverTime(float seconds) {
  // The delay uses up step time first: with 0.03 s left and steps of 0.02 s, the second step still
  // emits for 0.01 s.
  const float delay = std::min(_delayLeft, seconds);
  _delayLeft -= delay;
  seconds -= delay;
  // Written as a comparison so that a NaN duration also falls back to the minimum.
  const float duration =
      _main.Duration > ParticleMainModule::MinimumDuration ? _main.Duration : ParticleMainModule::MinimumDuration;
  // A step may span several cycles: from a cycle's start, 0.12 s at a duration of 0.05 s is
  // handled as 0.05, 0.05 and 0.02.
  while (seconds > 0.0f && _emitting) {
    const float span = std::min(seconds, duration - _cycleTime);
    seconds -= span;
    const bool ends = _cycleTime + span + TimeTolerance >= duration;
    // Snapping to the exact end keeps rounding from leaving a sliver of the cycle for the next
    // step.
    const float to = ends ? duration : _cycleTime + span;
    EmitInCycle(_cycleTime, to);
    _cycleTime = to;
    if (!ends) continue;
    _cycleTime = 0;
    _emitting = _main.Loop;
    // What is left of a step that ended a cycle within the tolerance belongs to the next step.
    if (seconds < TimeTolerance) break;
  }
}

void ParticleSystem::EmitInCycle(float from, float to) {
  if (!_emission.Enabled) return;
  const float rate = _emission.RateOverTime;
  _emissionCredit += rate > 0 ? rate * (to - from) : 0.0f;  // NaN emits nothing
  // Whole particles are taken and the fraction is carried: a rate of 10 at 0.02 s earns 0.2 a
  // step, so one is born every fifth step. The tolerance keeps a sum just short of 1 from waiting
  // another step.
  const float due = std::floor(_emissionCredit + TimeTolerance);
  // An endless rate owes everything now and nothing later.
  _emissionCredit = std::isfinite(due) ? _emissionCredit - due : 0.0f;
  // Counted wide and held to the maximum: bursts may add up beyond any int.
  const std::int64_t cap = std::max(_main.MaxParticles, 0);
  // Compared as a float before the cast, because a value too big for the integer type cannot be
  // converted.
  std::int64_t count = due < static_cast<float>(cap) ? static_cast<std::int64_t>(due) : cap;
  for (const ParticleBurst& burst : _emission.Bursts) {
    const float time = std::max(burst.Time, 0.0f);
    // The start is included and the end is not, so a burst on the border of two slices fires once,
    // in the later one. Negative times were raised to 0 and fire at the cycle's start.
    if (time >= from && time < to) count = std::min(count + std::max(burst.Count, 0), cap);
  }
  EmitNow(static_cast<int>(count));
}

void ParticleSystem::EmitNow(int count) {
  // A negative count, or a maximum lowered below the live count, emits nothing.
  const int room = std::max(_main.MaxParticles - ParticleCount(), 0);
  const Transform& transform = GetTransform();
  for (int i = 0; i < std::min(count, room); ++i) {
    const ParticleShapeModule::Emission birth = _shape.Sample();
    Particle particle;
    particle.Position = transform.TransformPoint(birth.Position);
    const Vector3 direction = transform.TransformDirection(birth.Direction);
    // The order of these picks is part of what a seeded run repeats; swapping them changes its
    // particles.
    particle.Lifetime = _main.StartLifetime.Pick();
    particle.Velocity = direction * _main.StartSpeed.Pick();
    particle.StartSize = _main.StartSize.Pick();
    particle.StartColor = _main.StartColor.Pick();
    _particles.push_back(particle);
  }
}

void ParticleSystem::ApplyLifetimeSettings() const {
  _lifetimeValuesDue = false;
  for (Particle& particle : _particles) {
    const float age = particle.NormalizedAge();
    // Always worked out from the start values, so repeated reads do not compound the scaling or
    // the tint.
    particle.Size =
        _sizeOverLifetime.Enabled ? particle.StartSize * _sizeOverLifetime.Size.Evaluate(age) : particle.StartSize;
    particle.Color =
        _colorOverLifetime.Enabled ? particle.StartColor * _colorOverLifetime.Color.Evaluate(age) : particle.StartColor;
  }
}

bool ParticleSystem::ReportCollisions() {
  if (_collisions.empty()) return true;
  // Each object is listed once, in the order first met. The list is a local copy because a
  // listener that disables the system clears `_collisions` during the calls.
  std::vector<Ref<SceneObject>> others;
  for (const CollisionRecord& record : _collisions) {
    if (std::ranges::find(others, record.Other) == others.end()) others.push_back(record.Other);
  }
  const Ref<ParticleSystem> self(*this);
  const std::vector<Ref<Component>> listeners = ListenersOn<ParticleCollisionListener>(GetSceneObject());
  for (const Ref<SceneObject>& other : others) {
    Notify<ParticleCollisionListener>(self, listeners, "particle collision", [&](ParticleCollisionListener& listener) {
      // An earlier listener may have destroyed the other object.
      if (other) listener.OnParticleCollision(*other);
    });
  }
  return static_cast<bool>(self);
}

void ParticleSystem::FinishWhenDone() {
  if (!_stopActionDue || _emitting || !_particles.empty()) return;
  // Both flags are reset before the action runs, so a callback can call `Play` and the new run
  // keeps its own state and stop action.
  _stopActionDue = false;
  _playing = false;
  RunStopAction();
}

void ParticleSystem::RunStopAction() {
  switch (_main.StopAction) {
    case ParticleStopAction::None:
      return;
    case ParticleStopAction::Disable:
      GetSceneObject().SetActive(false);
      return;
    case ParticleStopAction::Destroy:
      Object::Destroy(&GetSceneObject());
      return;
    case ParticleStopAction::Callback:
      Notify<ParticleSystemStoppedListener>(
          Ref<ParticleSystem>(*this), ListenersOn<ParticleSystemStoppedListener>(GetSceneObject()),
          "particle system stopped",
          [](ParticleSystemStoppedListener& listener) { listener.OnParticleSystemStopped(); });
      return;
  }
}

}  // namespace Engine
