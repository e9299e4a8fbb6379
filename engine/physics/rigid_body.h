#pragma once

#include "engine/math/vector.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace Engine {

/// Puts its scene object under the physics simulation. The colliders on the object and its
/// children (down to the next rigid body) make up the body's shape; the centre of mass is the
/// object's origin; trigger colliders move with the body but push nothing. A dynamic body writes its pose back to the
/// transform after each physics step; a kinematic one follows its transform and pushes dynamic bodies out of its way. A
/// body without colliders is simulated with the inertia of a unit cube.
///
/// The body is in the physics world while it is active and enabled. Out of it, its velocities are
/// kept for its return and forces and sleep requests are ignored.
class RigidBody : public Component {
 public:
  RigidBody() = default;
  RigidBody(const RigidBody&) = default;

  static constexpr float MinimumMass = 1e-7f;

  float Mass() const { return _mass; }
  /// Masses below `MinimumMass` (and NaN) are raised to it.
  void SetMass(float mass);
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
  /// Linear drag: the velocity loses the share drag × step / (1 + drag × step) each step.
  /// Negative values count as 0.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  /// The same for the turning speed (0.05 unless changed).
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  /// World units per second.
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  /// Radians per second about the world axes.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);

  /// Pushes at the centre of mass. Kinematic bodies ignore forces.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// Pushes at a world point, which also turns the body.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  /// A blast at `position`: pushes from the explosion along the line to the body's nearest point
  /// (the closest point of its colliders, else the centre of mass), with the full force at the
  /// explosion falling off linearly to none at `radius` and beyond (a radius of 0 or less pushes
  /// with the full force at any distance). For the direction the explosion counts as lying
  /// `upwardsModifier` lower, which lifts the body. The force acts at that nearest point.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// A sleeping body is not simulated until something wakes it (a force, a velocity, a
  /// collision, a move of its transform).
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float _mass = 1.0f;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};
};

}  // namespace Engine
