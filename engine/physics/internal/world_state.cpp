/*
 * Mirrors the engine's colliders, bodies and joints in a Bullet world and carries simulated motion
 * back to their transforms. Registration creates bodies at once but leaves collider shapes and
 * joint constraints to the next sync, which compares change counters, then snapshots, and updates
 * colliders, bodies and joints in that order. Solid colliders under a registered body become
 * children of its compound shape; the others get a collision object of their own. A step syncs,
 * sets gravity and damping, simulates and writes back. Bullet keeps raw pointers, so things must
 * leave its world before they are freed.
 */
#include "engine/physics/internal/world_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/vector_math.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/shape_factory.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsInternal {
namespace {

// What a collision object's user pointer holds.
constexpr int ColliderObject = 1;
constexpr int BodyObject = 2;

constexpr int AllGroups = btBroadphaseProxy::AllFilter;
// Static and kinematic objects take these groups out of their masks, so they do not pair with one
// another.
constexpr int StaticGroups = btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter;

Pose ReadPose(const Transform& transform) { return Pose{transform.Position(), transform.Rotation()}; }

btTransform ToBullet(const Pose& pose) { return PhysicsInternal::ToBullet(pose.Position, pose.Rotation); }

/// Where a volume sits in the frame of a body placed at `body`.
btTransform PoseWithin(const Pose& body, const ColliderGeometry& geometry) {
  return ToBullet(body).inverse() * PhysicsInternal::ToBullet(geometry.Center, geometry.Rotation);
}

/// Bullet's per-second damping share that gives the velocity factor 1 / (1 + drag × step).
float DampingFor(float drag, float seconds) {
  if (drag <= 0.0f || seconds <= 0.0f) return 0.0f;
  // Bullet scales velocity by (1 - share) ^ step, so the share is solved from the wanted factor.
  // Drag 1 at a step of 0.02 gives 1 - 1.02 ^ -50, about 0.63, and 0.37 ^ 0.02 is again about 1 /
  // 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * seconds, -1.0f / seconds), 0.0f, 1.0f);
}

int Depth(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
  return depth;
}

/// A unit basis with the twist axis first and the swing axis, made square to it, second.
btMatrix3x3 JointBasis(Vector3 twist, Vector3 swing) {
  Vector3 x = Normalized(twist);
  if (x == Vector3(0, 0, 0)) x = Vector3(1, 0, 0);
  // Taking away the part of the swing axis that runs along the twist axis leaves the square part;
  // parallel axes leave nothing.
  Vector3 y = Normalized(swing - x * Dot(swing, x));
  if (y == Vector3(0, 0, 0)) {
    // The helper must not run close to the twist axis: a twist along y picks x, while a twist
    // along x picks y.
    const Vector3 helper = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    y = Normalized(helper - x * Dot(helper, x));
  }
  const Vector3 z = Cross(x, y);
  // The constructor takes rows, so the three axes end up as the columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// A limit of 270 becomes 180 degrees, and a negative one becomes 0.
float ClampedRadians(float degrees) { return glm::radians(std::clamp(degrees, 0.0f, 180.0f)); }

}  // namespace

WorldState::WorldState()
    : Gravity(PhysicsWorld::DefaultGravity),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {}

// Constraints go first because they refer to the bodies. Colliders inside a body have no object of
// their own to remove.
WorldState::~WorldState() {
  for (auto& joint : _joints) DropConstraint(*joint);
  for (auto& body : _bodies) _world->removeRigidBody(body->Body.get());
  for (auto& entry : _colliders) {
    if (entry->Object) _world->removeCollisionObject(entry->Object.get());
  }
}

// Registration ---------------------------------------------------------------------------------

void WorldState::AddCollider(Collider& collider) {
  if (_colliderIndex.contains(&collider)) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->Owner = &collider;
  entry->Sequence = _nextSequence++;
  _colliderIndex.emplace(&collider, entry.get());
  _colliders.push_back(std::move(entry));
  // The new entry has no shape yet; the changed version makes the next sync build and place it.
  ++_membershipVersion;
}

void WorldState::RemoveCollider(Collider& collider) {
  const auto found = _colliderIndex.find(&collider);
  if (found == _colliderIndex.end()) return;
  ColliderEntry* entry = found->second;
  // The world or a body's compound may still point to the entry's shape, so it is let go before
  // the entry is erased.
  Detach(*entry);
  _colliderIndex.erase(found);
  std::erase_if(_colliders, [entry](const auto& owned) { return owned.get() == entry; });
  ++_membershipVersion;
}

void WorldState::AddBody(RigidBody& body) {
  if (_bodyIndex.contains(&body)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->Owner = &body;
  entry->Sequence = _nextSequence++;
  entry->Shape = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, entry->Shape.get());
  entry->Body = std::make_unique<btRigidBody>(info);
  // Without this flag Bullet would overwrite the body's gravity with the world's on adding;
  // `PrepareForStep` sets it for each body instead.
  entry->Body->setFlags(entry->Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  entry->Body->setUserIndex(BodyObject);
  // The entry lives on the heap, so this pointer stays valid when its owner moves into the list.
  entry->Body->setUserPointer(entry.get());
  entry->SyncedPose = ReadPose(body.GetTransform());
  entry->Body->setCenterOfMassTransform(ToBullet(entry->SyncedPose));
  // This is the baseline by which `WriteBack` tells whether the simulation has moved the body.
  entry->WrittenPose = entry->Body->getWorldTransform();
  entry->Body->setLinearVelocity(PhysicsInternal::ToBullet(body.Velocity()));
  entry->Body->setAngularVelocity(PhysicsInternal::ToBullet(body.AngularVelocity()));
  ApplyMass(*entry);
  AddToWorld(*entry);
  // Colliders compare this version at the next sync and look again for their nearest body.
  ++_bodiesVersion;
  ++_membershipVersion;
  _bodyIndex.emplace(&body, entry.get());
  _bodies.push_back(std::move(entry));
}

void WorldState::RemoveBody(RigidBody& body) {
  const auto found = _bodyIndex.find(&body);
  if (found == _bodyIndex.end()) return;
  BodyEntry* entry = found->second;
  for (auto& joint : _joints) {
    // Dropping also clears the stored setup, which would otherwise keep a pointer to the freed
    // entry.
    if (joint->Setup.Own == entry || joint->Setup.Connected == entry) DropConstraint(*joint);
  }
  // Its colliders find their new place (another body, or static) at the next sync.
  for (ColliderEntry* child : entry->Children) {
    // The fields are reset directly because `Detach` would rebuild the compound and add the body
    // to the world again.
    child->Place = Placement::None;
    child->Body = nullptr;
  }
  _world->removeRigidBody(entry->Body.get());
  ++_bodiesVersion;
  ++_membershipVersion;
  _bodyIndex.erase(found);
  std::erase_if(_bodies, [entry](const auto& owned) { return owned.get() == entry; });
}

void WorldState::AddJoint(CharacterJoint& joint) {
  const bool known = std::ranges::any_of(_joints, [&joint](const auto& entry) { return entry->Owner == &joint; });
  if (known) return;
  auto entry = std::make_unique<JointEntry>();
  entry->Owner = &joint;
  _joints.push_back(std::move(entry));
  ++_membershipVersion;
}

void WorldState::RemoveJoint(CharacterJoint& joint) {
  for (auto& entry : _joints) {
    if (entry->Owner == &joint) DropConstraint(*entry);
  }
  std::erase_if(_joints, [&joint](const auto& entry) { return entry->Owner == &joint; });
  ++_membershipVersion;
}

BodyEntry* WorldState::FindBody(const RigidBody& body) const {
  const auto found = _bodyIndex.find(&body);
  return found == _bodyIndex.end() ? nullptr : found->second;
}

// The child index is the position in the compound, which equals the position in `Children` because
// `RebuildShape` adds the shapes in that order.
ColliderEntry* WorldState::ColliderOf(const btCollisionObject& object, int child) const {
  if (object.getUserIndex() == ColliderObject) return static_cast<ColliderEntry*>(object.getUserPointer());
  if (object.getUserIndex() != BodyObject) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object.getUserPointer());
  if (child < 0 || static_cast<std::size_t>(child) >= body->Children.size()) return nullptr;
  return body->Children[static_cast<std::size_t>(child)];
}

std::vector<ColliderEntry*> WorldState::CollidersOf(const btCollisionObject& object) const {
  if (object.getUserIndex() == ColliderObject) return {static_cast<ColliderEntry*>(object.getUserPointer())};
  if (object.getUserIndex() != BodyObject) return {};
  return static_cast<const BodyEntry*>(object.getUserPointer())->Children;
}

// Sync -----------------------------------------------------------------------------------------

WorldState::SyncStamp WorldState::CurrentStamp() const {
  return SyncStamp{.TransformChanges = Transform::ChangeCount(),
                   .ColliderSettings = Collider::AnySettingsRevision(),
                   .JointSettings = CharacterJoint::AnySettingsRevision(),
                   .Membership = _membershipVersion};
}

void WorldState::Sync() {
  // Equal counters mean that no transform, setting or registration has changed, so repeated
  // queries cost one comparison.
  if (CurrentStamp() == _syncedStamp) return;
  // When something else changed but no transform did, the walks up the parent chains can be
  // skipped.
  _transformsUnchanged = _syncedTransformChanges == Transform::ChangeCount();
  // Colliders come first because they flag changes that their bodies then act on; joints come last
  // because they read the bodies' final poses.
  for (auto& entry : _colliders) SyncCollider(*entry);
  for (auto& body : _bodies) SyncBody(*body);
  for (auto& joint : _joints) SyncJoint(*joint);
  // Syncing may itself move transforms (none today); count from what is now in place.
  _syncedTransformChanges = Transform::ChangeCount();
  _syncedStamp = CurrentStamp();
}

void WorldState::SyncCollider(ColliderEntry& entry) {
  const Collider& collider = *entry.Owner;
  const Transform& transform = collider.GetTransform();
  // A missing shape forces the first pass. The body version matters too, since a new body above an
  // unmoved collider can claim it.
  if (entry.Shape != nullptr && entry.SeenSettings == collider.SettingsRevision() &&
      entry.SeenBodies == _bodiesVersion && (_transformsUnchanged || entry.Seen.Matches(transform))) {
    return;
  }
  entry.Seen.Capture(transform);
  entry.SeenSettings = collider.SettingsRevision();
  entry.SeenBodies = _bodiesVersion;

  const ColliderGeometry geometry = collider.WorldGeometry();
  const bool trigger = collider.IsTrigger();
  // Triggers stay out of compounds, where they would collide as part of the body.
  BodyEntry* body = trigger ? nullptr : NearestBody(collider);
  const Placement place = body != nullptr ? Placement::InBody : Placement::Standalone;
  const bool reshape = entry.Shape == nullptr || !geometry.SameShape(entry.Geometry);
  // The comparison needs the previous geometry, so it comes before the overwrite below.
  const bool moved = geometry.Center != entry.Geometry.Center || geometry.Rotation != entry.Geometry.Rotation;
  entry.Geometry = geometry;
  if (reshape || place != entry.Place || body != entry.Body || trigger != entry.Trigger) {
    // The old shape is still in use by the world or the compound until this returns, so it must
    // come before the replacement.
    Detach(entry);
    if (reshape) entry.Shape = MakeShape(geometry);
    entry.Trigger = trigger;
    Attach(entry, body);
  } else if (moved && place == Placement::InBody) {
    // The pose within the body depends on the body's own pose, which `SyncBody` brings up to date
    // later.
    body->ChildrenMoved = true;
  } else if (moved) {
    entry.Object->setWorldTransform(PhysicsInternal::ToBullet(geometry.Center, geometry.Rotation));
    _world->updateSingleAabb(entry.Object.get());
  }
}

BodyEntry* WorldState::NearestBody(const Collider& collider) const {
  for (const SceneObject* object = &collider.GetSceneObject(); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* body = dynamic_cast<const RigidBody*>(component.get());
      if (body == nullptr) continue;
      // A body without an entry is passed over, and the search goes on among the other components
      // and the parents.
      if (BodyEntry* entry = FindBody(*body)) return entry;
    }
  }
  return nullptr;
}

void WorldState::Detach(ColliderEntry& entry) {
  if (entry.Place == Placement::Standalone) {
    _world->removeCollisionObject(entry.Object.get());
    entry.Object.reset();
  } else if (entry.Place == Placement::InBody) {
    // The compound must let go of the shape before anything frees it.
    std::erase(entry.Body->Children, &entry);
    // This swaps in a compound without the child at once, while the child's shape still exists.
    RebuildShape(*entry.Body);
  }
  entry.Place = Placement::None;
  entry.Body = nullptr;
}

void WorldState::Attach(ColliderEntry& entry, BodyEntry* body) {
  if (body == nullptr) {
    PlaceStandalone(entry);
    return;
  }
  entry.Place = Placement::InBody;
  entry.Body = body;
  body->Children.push_back(&entry);
  // The rebuild waits for `SyncBody`, so several colliders joining in one sync share a single
  // rebuild.
  body->ChildrenChanged = true;
}

void WorldState::PlaceStandalone(ColliderEntry& entry) {
  entry.Object = std::make_unique<btCollisionObject>();
  entry.Object->setCollisionShape(entry.Shape.get());
  entry.Object->setWorldTransform(PhysicsInternal::ToBullet(entry.Geometry.Center, entry.Geometry.Rotation));
  entry.Object->setUserIndex(ColliderObject);
  entry.Object->setUserPointer(&entry);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds such an object but does not push anything away from it.
  if (entry.Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  entry.Object->setCollisionFlags(flags);
  // Triggers pair with nothing: only queries meet them.
  if (entry.Trigger) {
    _world->addCollisionObject(entry.Object.get(), btBroadphaseProxy::SensorTrigger, 0);
  } else {
    _world->addCollisionObject(entry.Object.get(), btBroadphaseProxy::StaticFilter, AllGroups ^ StaticGroups);
  }
  entry.Place = Placement::Standalone;
}

void WorldState::SyncBody(BodyEntry& body) {
  const Transform& transform = body.Owner->GetTransform();
  bool moved = false;
  if (!_transformsUnchanged && !body.Seen.Matches(transform)) {
    body.Seen.Capture(transform);
    const Pose pose = ReadPose(transform);
    // A changed chain need not move the body, for example when just a scale differs, and then the
    // simulation is left undisturbed.
    moved = pose != body.SyncedPose;
    if (moved) MoveBody(body, pose);
  }
  // A rebuild places the children itself, so the two branches exclude each other.
  if (body.ChildrenChanged) {
    RebuildShape(body);
  } else if (moved || body.ChildrenMoved) {
    PlaceChildren(body);
  }
  body.ChildrenMoved = false;
}

void WorldState::MoveBody(BodyEntry& body, const Pose& pose) {
  btRigidBody& rigid = *body.Body;
  if (rigid.isKinematicObject()) {
    // The step derives the kinematic velocity from the move.
    rigid.setWorldTransform(ToBullet(pose));
  } else {
    rigid.setCenterOfMassTransform(ToBullet(pose));
    // A sleeping body would otherwise hang at its new place without reacting.
    rigid.activate(true);
  }
  _world->updateSingleAabb(&rigid);
  body.SyncedPose = pose;
  // Recording the pose here keeps `WriteBack` from taking this move for a result of the
  // simulation.
  body.WrittenPose = rigid.getWorldTransform();
}

void WorldState::PlaceChildren(BodyEntry& body) {
  bool changed = false;
  for (std::size_t i = 0; i < body.Children.size(); ++i) {
    ColliderEntry& child = *body.Children[i];
    const btTransform local = PoseWithin(body.SyncedPose, child.Geometry);
    // A collider that moved along with its body often keeps the same local pose and needs no
    // update.
    if (local == child.LocalPose) continue;
    child.LocalPose = local;
    // Passing false puts off the bounds, which are recalculated once after the loop.
    body.Shape->updateChildTransform(static_cast<int>(i), local, false);
    changed = true;
  }
  if (!changed) return;
  body.Shape->recalculateLocalAabb();
  _world->updateSingleAabb(body.Body.get());
}

void WorldState::RebuildShape(BodyEntry& body) {
  // The body is out of the world during the swap, so that adding it again sets up its bounds and
  // contacts from the new shape.
  _world->removeRigidBody(body.Body.get());
  // Sorting by joining order makes the child indices independent of the order in which colliders
  // were attached.
  std::ranges::sort(body.Children, {}, &ColliderEntry::Sequence);
  auto shape = std::make_unique<btCompoundShape>();
  for (ColliderEntry* child : body.Children) {
    child->LocalPose = PoseWithin(body.SyncedPose, child->Geometry);
    shape->addChildShape(child->LocalPose, child->Shape.get());
  }
  body.Body->setCollisionShape(shape.get());
  // The body already points to the new compound, so the assignment may free the old one.
  body.Shape = std::move(shape);
  body.ChildrenChanged = false;
  ApplyMass(body);
  AddToWorld(body);
}

void WorldState::RefreshBody(BodyEntry& body) {
  // Bullet fixes group and mask when a body is added, so a change between kinematic and dynamic
  // needs a removal and a new addition.
  _world->removeRigidBody(body.Body.get());
  ApplyMass(body);
  AddToWorld(body);
  body.Body->activate(true);
  ++_membershipVersion;
}

void WorldState::ApplyMass(BodyEntry& body) {
  btRigidBody& rigid = *body.Body;
  const RigidBody& owner = *body.Owner;
  if (owner.IsKinematic()) {
    // Zero mass makes the body immovable by forces and contacts.
    rigid.setMassProps(0, btVector3(0, 0, 0));
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet derives a kinematic body's velocity from its moves while it is awake, so it must not
    // fall asleep.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = owner.Mass();
    // Without colliders there is no volume to calculate from, so the body turns like a solid cube
    // of side 1: a mass of 6 gives 1 about each axis.
    btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);
    if (!body.Children.empty()) body.Shape->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // The plain setter does not leave this state, so it is forced; the body can then fall asleep
    // again.
    if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
  }
  // The world-space tensor is derived from the local inertia and must follow the change.
  rigid.updateInertiaTensor();
}

void WorldState::AddToWorld(BodyEntry& body) {
  if (body.Owner->IsKinematic()) {
    _world->addRigidBody(body.Body.get(), btBroadphaseProxy::KinematicFilter, AllGroups ^ StaticGroups);
  } else {
    _world->addRigidBody(body.Body.get(), btBroadphaseProxy::DefaultFilter, AllGroups);
  }
}

// Joints ---------------------------------------------------------------------------------------

void WorldState::SyncJoint(JointEntry& joint) {
  const JointSetup wanted = WantedSetup(joint);
  // Nothing is to be done when the settings and bodies are as before and the constraint exists, or
  // when there is no body to link.
  if (wanted == joint.Setup && (joint.Constraint || wanted.Own == nullptr)) return;
  DropConstraint(joint);
  joint.Setup = wanted;
  if (wanted.Own != nullptr) MakeConstraint(joint);
}

JointSetup WorldState::WantedSetup(JointEntry& joint) const {
  const CharacterJoint& owner = *joint.Owner;
  const RigidBody* own = owner.GetComponent<RigidBody>();
  // The flag limits the message to one for each registration, as this runs on every sync that
  // finds a change.
  if (own == nullptr && !joint.MissingBodyReported) {
    Log::Error("The CharacterJoint on '" + owner.GetSceneObject().Name() + "' needs a RigidBody on its scene object.");
    joint.MissingBodyReported = true;
  }
  const RigidBody* connected = owner.ConnectedBody();
  // A null `Own` in the result tells `SyncJoint` that no constraint can be made for now. An
  // unregistered body yields null here, and the joint is tried again when registration changes.
  JointSetup setup{
      .Own = own != nullptr ? FindBody(*own) : nullptr,
      .Connected = connected != nullptr ? FindBody(*connected) : nullptr,
      .ToWorld = connected == nullptr,
      .Anchor = owner.Anchor(),
      .Axis = owner.Axis(),
      .SwingAxis = owner.SwingAxis(),
      .TwistLimit = owner.TwistLimit(),
      .Swing1Limit = owner.Swing1Limit(),
      .Swing2Limit = owner.Swing2Limit(),
      .EnableCollision = owner.EnableCollision(),
  };
  // Both ends must be in the world, and a body cannot be linked to itself.
  if ((!setup.ToWorld && setup.Connected == nullptr) || setup.Own == setup.Connected) setup.Own = nullptr;
  return setup;
}

void WorldState::MakeConstraint(JointEntry& joint) {
  const JointSetup& setup = joint.Setup;
  const Transform& transform = joint.Owner->GetTransform();
  // One world frame serves both bodies. Expressed in each body's own space it coincides at this
  // moment, which makes the current placement the rest pose.
  const btTransform frame(
      JointBasis(transform.TransformDirection(setup.Axis), transform.TransformDirection(setup.SwingAxis)),
      PhysicsInternal::ToBullet(transform.TransformPoint(setup.Anchor)));
  btRigidBody& own = *setup.Own->Body;
  // Bullet's shared fixed body stands in for the world, so its end of the joint stays where it is.
  btRigidBody& connected = setup.ToWorld ? btTypedConstraint::getFixedBody() : *setup.Connected->Body;
  const btTransform ownFrame = own.getWorldTransform().inverse() * frame;
  const btTransform connectedFrame = connected.getWorldTransform().inverse() * frame;
  joint.Constraint = std::make_unique<btConeTwistConstraint>(own, connected, ownFrame, connectedFrame);
  // Bullet's first swing span turns about the frame's z axis, the second about its y axis.
  joint.Constraint->setLimit(ClampedRadians(setup.Swing2Limit), ClampedRadians(setup.Swing1Limit),
                             ClampedRadians(setup.TwistLimit));
  // The second argument turns collisions between the linked bodies off, hence the negation.
  _world->addConstraint(joint.Constraint.get(), !setup.EnableCollision);
  own.activate(true);
  connected.activate(true);
}

// Works without a constraint too. The cleared setup differs from a usable one, so the next sync
// makes the constraint anew.
void WorldState::DropConstraint(JointEntry& joint) {
  if (joint.Constraint) _world->removeConstraint(joint.Constraint.get());
  joint.Constraint.reset();
  joint.Setup = JointSetup{};
}

// Step -----------------------------------------------------------------------------------------

void WorldState::Step(float seconds) {
  // Changes made through the engine must reach Bullet first, or the step would start from old
  // poses.
  Sync();
  for (auto& body : _bodies) PrepareForStep(*body, seconds);
  // With 0 substeps Bullet advances by the given time in one step instead of dividing it into
  // fixed ones.
  _world->stepSimulation(seconds, 0);
  WriteBack();
}

void WorldState::PrepareForStep(BodyEntry& body, float seconds) {
  const RigidBody& owner = *body.Owner;
  // Gravity and drag are read anew for each step, so changing them needs no sync.
  body.Body->setGravity(owner.UseGravity() ? PhysicsInternal::ToBullet(Gravity) : btVector3(0, 0, 0));
  body.Body->setDamping(DampingFor(owner.Drag(), seconds), DampingFor(owner.AngularDrag(), seconds));
}

void WorldState::WriteBack() {
  std::vector<BodyEntry*> moved;
  for (auto& body : _bodies) {
    // Comparing in Bullet's own form leaves resting bodies' transforms untouched, so no rounding
    // creeps in. Kinematic bodies are skipped because their transforms drive them.
    if (!body->Body->isKinematicObject() && !(body->Body->getWorldTransform() == body->WrittenPose)) {
      moved.push_back(body.get());
    }
  }
  // Parents first, so that placing a parent does not carry off a child placed before it.
  std::ranges::stable_sort(moved, {}, [](const BodyEntry* body) { return Depth(body->Owner->GetSceneObject()); });
  for (BodyEntry* body : moved) {
    const btTransform& pose = body->Body->getWorldTransform();
    body->Owner->GetTransform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    body->WrittenPose = pose;
    // Bullet computed the bounds before it moved the body, so they are refreshed for queries that
    // follow the step.
    _world->updateSingleAabb(body->Body.get());
  }
  for (BodyEntry* body : moved) {
    // The pose is read back from the transform because the next sync compares against that
    // reading, which may differ from Bullet's by rounding. With the snapshot retaken as well, the
    // step's own result does not count as an outside move.
    body->SyncedPose = ReadPose(body->Owner->GetTransform());
    body->Seen.Capture(body->Owner->GetTransform());
  }
}

}  // namespace Engine::PhysicsInternal
