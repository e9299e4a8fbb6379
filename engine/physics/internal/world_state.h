#pragma once

// Internal to the physics layer: the Bullet world behind PhysicsWorld and the entries that tie
// colliders, bodies and joints to their Bullet objects. Public headers never include this.
//
// A collider's shape sits in one of two places: in the compound shape of the body it belongs to
// (a non-trigger collider with a rigid body on its object or a parent), or in a static collision
// object of its own (static colliders and every trigger, so that triggers never push). Sync()
// brings every entry in line with its component before each query and step, and returns at once
// when nothing it reads can have changed since the last time; changes of shape, trigger flag or
// owning body move an entry between the two places.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/internal/transform_snapshot.h"

namespace Engine {
class Collider;
class RigidBody;
class CharacterJoint;
}  // namespace Engine

namespace Engine::PhysicsInternal {

struct BodyEntry;

/// A transform's world placement as the physics layer last saw it.
struct Pose {
  Vector3 Position{0, 0, 0};
  Quaternion Rotation = Quaternion(1, 0, 0, 0);
  bool operator==(const Pose&) const = default;
};

enum class Placement { None, Standalone, InBody };

struct ColliderEntry {
  Collider* Owner = nullptr;
  std::uint64_t Sequence = 0;
  // What the last sync saw; while all three still hold, the entry is up to date.
  TransformSnapshot Seen;
  std::uint64_t SeenSettings = 0;
  std::uint64_t SeenBodies = 0;
  /// The volume at the last sync.
  ColliderGeometry Geometry;
  bool Trigger = false;
  std::unique_ptr<btCollisionShape> Shape;
  Placement Place = Placement::None;
  /// Standalone: the collider's own static collision object.
  std::unique_ptr<btCollisionObject> Object;
  /// In a body: the body and the shape's placement in the body's frame.
  BodyEntry* Body = nullptr;
  btTransform LocalPose = btTransform::getIdentity();
};

struct BodyEntry {
  RigidBody* Owner = nullptr;
  std::uint64_t Sequence = 0;
  std::unique_ptr<btCompoundShape> Shape;
  std::unique_ptr<btRigidBody> Body;
  /// The colliders in the compound shape, in the shape's child order.
  std::vector<ColliderEntry*> Children;
  bool ChildrenChanged = true;
  bool ChildrenMoved = false;
  TransformSnapshot Seen;
  /// The transform's placement as last brought into Bullet or written back from it.
  Pose SyncedPose;
  /// Bullet's placement as last written back to the transform.
  btTransform WrittenPose = btTransform::getIdentity();
};

/// What a joint's constraint was made from; a change remakes it.
struct JointSetup {
  BodyEntry* Own = nullptr;
  BodyEntry* Connected = nullptr;
  bool ToWorld = false;
  Vector3 Anchor{0, 0, 0};
  Vector3 Axis{0, 0, 0};
  Vector3 SwingAxis{0, 0, 0};
  float TwistLimit = 0;
  float Swing1Limit = 0;
  float Swing2Limit = 0;
  bool EnableCollision = false;
  bool operator==(const JointSetup&) const = default;
};

struct JointEntry {
  CharacterJoint* Owner = nullptr;
  JointSetup Setup;
  std::unique_ptr<btConeTwistConstraint> Constraint;
  bool MissingBodyReported = false;
};

class WorldState {
 public:
  WorldState();
  ~WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  Vector3 Gravity;
  bool QueriesHitTriggers = true;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddJoint(CharacterJoint& joint);
  void RemoveJoint(CharacterJoint& joint);

  BodyEntry* FindBody(const RigidBody& body) const;
  /// Re-applies a body's mass and kinematic flag.
  void RefreshBody(BodyEntry& body);

  /// Brings every entry in line with its component and transform; nothing to do (and next to no
  /// cost) while no transform, collider or joint setting and no membership changed.
  void Sync();
  /// Syncs, simulates one step of exactly `seconds` and writes the dynamic bodies back.
  void Step(float seconds);

  btCollisionWorld& World() { return *_world; }
  /// The collider behind a collision object a query met (`child`: the index within a body's
  /// compound shape), or null.
  ColliderEntry* ColliderOf(const btCollisionObject& object, int child) const;
  /// Every collider behind a collision object: its own, or a body's in child order.
  std::vector<ColliderEntry*> CollidersOf(const btCollisionObject& object) const;

  std::size_t ColliderCount() const { return _colliders.size(); }
  std::size_t BodyCount() const { return _bodies.size(); }
  std::size_t JointCount() const { return _joints.size(); }

 private:
  void SyncCollider(ColliderEntry& entry);
  void SyncBody(BodyEntry& body);
  void SyncJoint(JointEntry& joint);
  BodyEntry* NearestBody(const Collider& collider) const;

  void Detach(ColliderEntry& entry);
  void Attach(ColliderEntry& entry, BodyEntry* body);
  void PlaceStandalone(ColliderEntry& entry);

  void MoveBody(BodyEntry& body, const Pose& pose);
  void PlaceChildren(BodyEntry& body);
  void RebuildShape(BodyEntry& body);
  void ApplyMass(BodyEntry& body);
  void AddToWorld(BodyEntry& body);
  void PrepareForStep(BodyEntry& body, float seconds);
  void WriteBack();

  JointSetup WantedSetup(JointEntry& joint) const;
  void MakeConstraint(JointEntry& joint);
  void DropConstraint(JointEntry& joint);

  // Declared in the order Bullet needs them built; destroyed in reverse.
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;

  std::vector<std::unique_ptr<ColliderEntry>> _colliders;
  std::vector<std::unique_ptr<BodyEntry>> _bodies;
  std::vector<std::unique_ptr<JointEntry>> _joints;
  std::unordered_map<const Collider*, ColliderEntry*> _colliderIndex;
  std::unordered_map<const RigidBody*, BodyEntry*> _bodyIndex;
  std::uint64_t _nextSequence = 1;
  /// Counts bodies joining and leaving, which may give colliders a new owner.
  std::uint64_t _bodiesVersion = 0;
  /// `Transform::ChangeCount()` at the last sync; while it stays, no transform moved and the
  /// per-entry transform checks are skipped.
  std::uint64_t _syncedTransformChanges = ~std::uint64_t{0};
  bool _transformsUnchanged = false;
  /// Counts colliders, bodies and joints joining, leaving and being refreshed.
  std::uint64_t _membershipVersion = 0;
  /// What the last sync saw of everything it reads; while all of it holds, the world is in line.
  struct SyncStamp {
    std::uint64_t TransformChanges = ~std::uint64_t{0};
    std::uint64_t ColliderSettings = 0;
    std::uint64_t JointSettings = 0;
    std::uint64_t Membership = ~std::uint64_t{0};
    bool operator==(const SyncStamp&) const = default;
  };
  SyncStamp CurrentStamp() const;
  SyncStamp _syncedStamp;
};

}  // namespace Engine::PhysicsInternal
