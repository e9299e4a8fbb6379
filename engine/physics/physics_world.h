#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/layer_mask.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

class Collider;

namespace PhysicsInternal {
class WorldState;
}

/// The 3D physics world of the current runtime. It is made on first use, joins the runtime's
/// frame as a system (each physics step: bring the transforms in, simulate exactly one fixed step,
/// write the dynamic bodies back) and is owned by the runtime's asset store, so it ends with the
/// runtime: every runtime starts with an empty world at the default settings. Colliders, bodies
/// and joints join and leave it by themselves as they are enabled and disabled.
///
/// Game code normally goes through `Physics`; this class is the world itself.
class PhysicsWorld final : public RuntimeSubsystem<PhysicsWorld> {
 public:
  static constexpr const char* MissingRuntimeError =
      "Physics is used before the runtime exists: create a Runtime first.";

  explicit PhysicsWorld(CreationKey);
  ~PhysicsWorld() override;

  /// The world of the current runtime, made now if it does not exist yet (see `ForCurrentRuntime`).
  static PhysicsWorld& Current() { return ForCurrentRuntime(); }

  static constexpr Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};

  /// `DefaultGravity` unless changed.
  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);
  /// Whether ray casts and overlaps find trigger colliders (true unless changed).
  bool QueriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  std::size_t ColliderCount() const;
  std::size_t BodyCount() const;
  std::size_t JointCount() const;

  /// Brings every collider and body in line with its transform and settings. Queries and steps
  /// do this by themselves.
  void SyncTransforms();
  void SimulateStep(float seconds) override;

  /// See `Physics`.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask);

  /// The simulation behind the world, for the physics layer's own components.
  PhysicsInternal::WorldState& State() { return *_state; }

 protected:
  /// Refused with a warning: the world lives exactly as long as its runtime.
  void DestroyNow() override;

 private:
  std::unique_ptr<PhysicsInternal::WorldState> _state;
};

}  // namespace Engine
