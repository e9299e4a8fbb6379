#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Content {

/// Sends a killed victim's ragdoll out through the window it stands behind. The facade's collider
/// has no window openings, so while a collider is still behind the facade (the owner floor's
/// local z = 0 plane) it is a trigger and passes through; once in front it turns solid again, so
/// the body lands on the street. Bound to the victim's `OnKill` after the ragdoll and the blast.
class VictimWindowLeap : public Engine::Component {
 public:
  /// The ragdoll's colliders.
  std::vector<Engine::Ref<Engine::Collider>> Colliders;
  /// The ragdoll's bodies, which get the leap's push.
  std::vector<Engine::Ref<Engine::RigidBody>> Bodies;
  /// The push out of the window along the figure's front (-z), in metres per second.
  float OutwardSpeed = 3.0f;
  /// The push up, in metres per second, so that the body clears the sill.
  float UpwardSpeed = 2.0f;
  /// How far in front of the facade a collider turns solid again.
  float Clearance = 0.3f;

  /// Makes the colliders pass through the facade and pushes every body out of the window. Logs an
  /// error line and does nothing when the victim has no floor.
  void Leap();
  /// True while some collider is still passing through the facade.
  bool IsPassingFacade() const { return _facade.IsAlive(); }

 protected:
  /// Turns the colliders that are out in front of the facade solid again.
  void onFixedStep() override;

 private:
  /// The facade's frame: the owner floor's transform.
  Engine::Ref<Engine::Transform> _facade;
};

}  // namespace Content
