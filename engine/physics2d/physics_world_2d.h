#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/layer_mask.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

class Collider2D;

/// The 2D physics world of one runtime: the enabled 2D colliders, the queries on them and the
/// trigger overlaps between them. Made on first use and owned by the runtime's asset store, so
/// every runtime starts with an empty world; it joins the frame as a runtime system.
///
/// Every collider stands on its own: no body is needed for triggers. A pair overlaps while both
/// colliders are in the world, at least one is a trigger and their outlines meet (touching counts).
/// Each physics step, after `onFixedStep`, the world moves every collider to its transform and
/// reports the pairs that began overlapping (enter) and stopped (exit) to the listeners
/// (ITriggerListener2D) on both objects, exits first, pairs in creation order. A collider that
/// leaves the world (disabled, deactivated, destroyed) reports exit for its pairs at once.
/// Queries move the colliders to their transforms first, skip colliders outside the world and list
/// each collider once, in creation order. Pointers returned are valid for the current frame only.
class PhysicsWorld2D final : public RuntimeSubsystem<PhysicsWorld2D> {
 public:
  static constexpr const char* MissingRuntimeError =
      "2D physics is used before the runtime exists: create a Runtime first.";

  explicit PhysicsWorld2D(CreationKey);
  ~PhysicsWorld2D() override;

  /// The world of the current runtime, made and registered with it on first use (see
  /// `ForCurrentRuntime`).
  static PhysicsWorld2D& Current() { return ForCurrentRuntime(); }

  /// Called by colliders as they join and leave; adding twice or removing an absent one does nothing.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

  std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, LayerMask layers);
  /// A box of the given full size around center, turned by angleDegrees about z.
  std::vector<Collider2D*> OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask layers);
  /// The first collider (in creation order) that covers the point, or null.
  Collider2D* OverlapPoint(Vector2 point, LayerMask layers);
  /// Whether the collider is in the world and covers the point.
  bool ColliderContains(const Collider2D& collider, Vector2 point);

  void SimulateStep(float seconds) override;

 protected:
  /// Refused with a warning: the world lives exactly as long as its runtime.
  void DestroyNow() override;

 private:
  struct Impl;

  /// Calls the trigger listeners on `self`'s object about `other`.
  static void NotifyListeners(Collider2D& self, Collider2D& other, bool entered);

  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
