/*
 * Answers ray casts and sphere overlaps from the Bullet world and turns its objects back into
 * colliders. A ray is checked and trimmed to the world's bounds, Bullet then reports hits to a
 * collector that filters them, and the hits are sorted and converted to engine results. An overlap
 * takes candidates by bounding box and tests the exact volume of each collider. Both need a state
 * that was synced beforehand, since they read the shapes and geometry stored there.
 */
#include "engine/physics/internal/world_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/world_state.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsInternal {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A destruction asked for during the frame takes effect at its end; queries skip the collider
/// from the moment it was asked for.
bool IsBeingDestroyed(const Collider& collider) {
  if (collider.IsDestroyPending()) return true;
  // A pending destruction anywhere up the parent chain hides the collider too.
  for (const SceneObject* object = &collider.GetSceneObject(); object != nullptr; object = object->Parent()) {
    if (object->IsDestroyPending()) return true;
  }
  return false;
}

bool Accepts(const WorldState& state, const ColliderEntry& entry, LayerMask mask) {
  return mask.Contains(entry.Owner->Layer()) && (!entry.Trigger || state.QueriesHitTriggers) &&
         !IsBeingDestroyed(*entry.Owner);
}

struct RayCandidate {
  ColliderEntry* Entry;
  float Fraction;
  btVector3 Normal;
};

/// Collects the accepted hits of one ray; in closest mode Bullet is told to look no further than
/// the nearest so far.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const WorldState& state, LayerMask mask, bool closestOnly)
      : _state(state), _mask(mask), _closestOnly(closestOnly) {
    // Bullet's default ray test against convex shapes is approximate for capsules.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Triggers are in the broadphase with an empty mask, which Bullet's default group test would
  // reject, so the choice is left to `Accepts`.
  bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in the triangle field; an object with a
    // single shape has no such info and gives -1.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* entry = _state.ColliderOf(*result.m_collisionObject, child);
    // Returning the unchanged fraction keeps the search range as it was, so a rejected collider
    // does not hide what lies behind it.
    if (entry == nullptr || !Accepts(_state, *entry, _mask)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Hits.push_back(RayCandidate{entry, result.m_hitFraction, normal});
    m_collisionObject = result.m_collisionObject;
    // Otherwise the fraction stays at its start value of 1 and Bullet goes on reporting hits along
    // the whole ray.
    if (_closestOnly) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  std::vector<RayCandidate> Hits;

 private:
  const WorldState& _state;
  LayerMask _mask;
  bool _closestOnly;
};

/// A ray trimmed to the part that can meet anything: it ends where it leaves the bounds of
/// everything in the world, so that long (or endless) rays keep their precision.
struct TrimmedRay {
  Vector3 Origin;
  Vector3 Direction;
  float Length;
};

std::optional<TrimmedRay> Trim(WorldState& state, Vector3 origin, Vector3 direction, float maxDistance) {
  const Vector3 unit = Normalized(direction);
  // The negated comparison also turns away a NaN distance, while an infinite one passes and is cut
  // by the bounds below.
  if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3(0, 0, 0) || !(maxDistance > 0.0f)) return std::nullopt;
  btVector3 low;
  btVector3 high;
  state.World().getBroadphase()->getBroadphaseAabb(low, high);
  float enter = 0.0f;
  float exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // One unit of slack on both sides keeps surfaces at the very edge of the bounds within the
    // ray.
    const float lowEdge = low[axis] - 1.0f;
    const float highEdge = high[axis] + 1.0f;
    // A ray parallel to this pair of planes would divide by zero; it either runs between them
    // throughout or misses.
    if (unit[axis] == 0.0f) {
      if (origin[axis] < lowEdge || origin[axis] > highEdge) return std::nullopt;
      continue;
    }
    // With edges at -6 and 6, an origin at -10 and direction 1, the ray enters at 4 and leaves at
    // 16. A negative direction gives the two in reverse, hence the swap.
    float near = (lowEdge - origin[axis]) / unit[axis];
    float far = (highEdge - origin[axis]) / unit[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
  }
  if (enter > exit) return std::nullopt;
  // The entry distance serves to detect a miss; the origin stays put, so distances still count
  // from the caller's point.
  return TrimmedRay{origin, unit, exit};
}

std::vector<RaycastHit> Cast(WorldState& state, Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             bool closestOnly) {
  std::vector<RaycastHit> hits;
  const std::optional<TrimmedRay> ray = Trim(state, origin, direction, maxDistance);
  if (!ray) return hits;
  RayCollector collector(state, mask, closestOnly);
  state.World().rayTest(ToBullet(ray->Origin), ToBullet(ray->Origin + ray->Direction * ray->Length), collector);
  // Bullet reports hits in no useful order. Equal fractions fall back to the joining order, which
  // keeps results repeatable.
  std::ranges::sort(collector.Hits, [](const RayCandidate& a, const RayCandidate& b) {
    return a.Fraction != b.Fraction ? a.Fraction < b.Fraction : a.Entry->Sequence < b.Entry->Sequence;
  });
  for (const RayCandidate& candidate : collector.Hits) {
    // Fractions refer to the trimmed length: 0.25 of a ray trimmed to 16 is a distance of 4.
    const float distance = candidate.Fraction * ray->Length;
    hits.push_back(RaycastHit{
        .collider = candidate.Entry->Owner,
        .point = ray->Origin + ray->Direction * distance,
        .normal = Normalized(FromBullet(candidate.Normal)),
        .distance = distance,
    });
    // The collector may also hold farther hits that were found before the nearest one.
    if (closestOnly) break;
  }
  return hits;
}

/// Gathers the collision objects whose bounds meet a box.
class BoundsCollector : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    Objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> Objects;
};

}  // namespace

bool RaycastClosest(WorldState& state, Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask) {
  std::vector<RaycastHit> hits = Cast(state, origin, direction, maxDistance, mask, true);
  if (hits.empty()) return false;
  hit = std::move(hits.front());
  return true;
}

std::vector<RaycastHit> RaycastEvery(WorldState& state, Vector3 origin, Vector3 direction, float maxDistance,
                                     LayerMask mask) {
  return Cast(state, origin, direction, maxDistance, mask, false);
}

std::vector<Collider*> OverlapSphere(WorldState& state, Vector3 center, float radius, LayerMask mask) {
  std::vector<Collider*> found;
  // A radius of 0 is allowed and asks which volumes contain the point; a NaN radius fails the
  // negated comparison.
  if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return found;
  BoundsCollector collector;
  state.World().getBroadphase()->aabbTest(ToBullet(center - Vector3(radius)), ToBullet(center + Vector3(radius)),
                                          collector);
  std::vector<ColliderEntry*> candidates;
  for (const btCollisionObject* object : collector.Objects) {
    for (ColliderEntry* entry : state.CollidersOf(*object)) {
      // A compound's bounds span its children, so each child is measured by its own volume. A
      // centre inside a volume has distance 0.
      if (Accepts(state, *entry, mask) && Distance(ClosestPoint(entry->Geometry, center), center) <= radius) {
        candidates.push_back(entry);
      }
    }
  }
  std::ranges::sort(candidates, {}, &ColliderEntry::Sequence);
  for (ColliderEntry* entry : candidates) found.push_back(entry->Owner);
  return found;
}

}  // namespace Engine::PhysicsInternal
