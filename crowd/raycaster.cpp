/*
 * Turns one ray into scene actions with two queries: the ray finds a point, then a sphere around
 * that point collects the colliders whose actions run. A ray that meets nothing ends the call
 * before the sphere query.
 */
#include "crowd/raycaster.h"

#include <string>
#include <string_view>
#include <vector>

#include "crowd/ray_action.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float RayLength = 100000000.0f;
constexpr std::string_view RayTransformMissing = "Raycaster needs its ray_trans to cast, and it is missing: ";

}  // namespace

void Raycaster::Hit() {
  const Engine::Transform* origin = ray_trans.Get();
  if (origin == nullptr) {
    Engine::Log::Error(std::string(RayTransformMissing) + GetSceneObject().Name());
    return;
  }
  // Reset so that the previous ray's result does not carry over into this cast.
  hit = Engine::RaycastHit{};
  if (!Engine::Physics::Raycast(origin->Position(), origin->Forward(), hit, RayLength)) return;

  // Held by reference: an action may destroy colliders that are still to come.
  const std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(hit.point, radius, mask);
  const std::vector<Engine::Ref<Engine::Collider>> nearby(found.begin(), found.end());
  for (const Engine::Ref<Engine::Collider>& collider : nearby) {
    if (!collider) continue;
    if (auto* action = collider->GetComponentInParent<RayAction>()) action->ActionEvent();
  }
}
