/*
 * Carries a killed victim through the facade in two stages: the leap makes the colliders triggers
 * and pushes the bodies, then the fixed steps make each collider solid again as it gets clear. The
 * facade reference links the two, as the steps do nothing until a leap sets it.
 */
#include "content/victim_window_leap.h"

#include "engine/core/log.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/scene_object.h"
#include "gameplay/building_floor.h"
#include "gameplay/victim.h"

namespace Content {

void VictimWindowLeap::Leap() {
  const TheGame::Victim* victim = GetComponent<TheGame::Victim>();
  TheGame::BuildingFloor* floor = victim != nullptr ? victim->OwnerFloor() : nullptr;
  if (floor == nullptr) {
    Engine::Log::Error("VictimWindowLeap on '" + GetSceneObject().Name() + "' has no floor to leap from.");
    return;
  }
  _facade = floor->GetTransform();
  for (const auto& collider : Colliders) {
    if (collider) collider->SetIsTrigger(true);
  }
  const Engine::Transform& figure = GetTransform();
  // The upward part is added after the rotation, so it stays vertical however the figure is
  // tilted.
  const Engine::Vector3 push = figure.TransformDirection({0, 0, -OutwardSpeed}) + Engine::Vector3(0, UpwardSpeed, 0);
  for (const auto& body : Bodies) {
    if (body) body->AddForce(push, Engine::ForceMode::VelocityChange);
  }
}

void VictimWindowLeap::onFixedStep() {
  if (!_facade) return;
  bool passing = false;
  for (const auto& collider : Colliders) {
    if (!collider || !collider->IsTrigger()) continue;
    const Engine::Vector3 centre = collider->GetTransform().TransformPoint(collider->Center());
    // With a clearance of 0.3, a centre at z = -0.2 is still passing and one at -0.4 is out.
    if (_facade->InverseTransformPoint(centre).z < -Clearance) {
      collider->SetIsTrigger(false);
    } else {
      passing = true;
    }
  }
  if (!passing) _facade = nullptr;
}

}  // namespace Content
