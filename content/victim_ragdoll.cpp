/*
 * Builds a victim's limb tree from the pelvis outwards: a limb is created under its parent, given
 * a collider, and then tied to the parent's body by a joint. A parent needs its rigid body before
 * a child can join it, because the joint looks that body up on the parent object. Positions are
 * local to the parent limb, so moving the pelvis carries the whole figure. The object names have
 * to match the paths in VictimLimbs, or the animations no longer find their limbs.
 */
#include "content/victim_ragdoll.h"

#include "content/layers.h"
#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

/// A limb pivoting at `pivot` (in its parent limb's frame), kinematic until the ragdoll takes over.
Engine::SceneObject& AddLimb(Engine::SceneObject& parent, const char* name, Engine::Vector3 pivot, float mass) {
  Engine::SceneObject& limb = parent.CreateChild(name);
  limb.SetLayer(VictimLayer);
  limb.GetTransform().SetLocalPosition(pivot);
  auto& body = limb.AddComponent<Engine::RigidBody>();
  body.SetMass(mass);
  body.SetIsKinematic(true);
  body.SetAngularDrag(0.5f);
  return limb;
}

void AddBox(Engine::SceneObject& limb, Engine::Vector3 center, Engine::Vector3 size) {
  auto& box = limb.AddComponent<Engine::BoxCollider>();
  box.SetCenter(center);
  box.SetSize(size);
}

/// A capsule hanging down from the limb's pivot.
void AddHangingCapsule(Engine::SceneObject& limb, float length, float radius) {
  auto& capsule = limb.AddComponent<Engine::CapsuleCollider>();
  // Half a length below the pivot puts the capsule's top end at the joint: an arm of 0.7 is
  // centred at -0.35 and reaches down to -0.7.
  capsule.SetCenter({0, -length * 0.5f, 0});
  capsule.SetHeight(length);
  capsule.SetRadius(radius);
}

/// Hangs `limb` on `parent` at the limb's pivot, bending at most `swing` degrees.
void Join(Engine::SceneObject& limb, Engine::SceneObject& parent, float swing) {
  auto& joint = limb.AddComponent<Engine::CharacterJoint>();
  joint.SetConnectedBody(parent.GetComponent<Engine::RigidBody>());
  // The limb's origin is its pivot, so a zero anchor puts the joint exactly where AddLimb placed
  // the limb.
  joint.SetAnchor({0, 0, 0});
  joint.SetSwing1Limit(swing);
  joint.SetSwing2Limit(swing);
  joint.SetTwistLimit(20);
}

Engine::SceneObject& AddArm(Engine::SceneObject& torso, const char* name, float side) {
  Engine::SceneObject& arm = AddLimb(torso, name, {side * 0.24f, 0.46f, 0}, 1.0f);
  AddHangingCapsule(arm, 0.7f, 0.055f);
  Join(arm, torso, 120);
  return arm;
}

Engine::SceneObject& AddLeg(Engine::SceneObject& pelvis, const char* name, float side) {
  // The pelvis stands at 0.9, so the hip is at 0.86, and a leg of 0.86 just reaches the root's
  // ground level.
  Engine::SceneObject& leg = AddLimb(pelvis, name, {side * 0.09f, -0.04f, 0}, 2.0f);
  AddHangingCapsule(leg, 0.86f, 0.07f);
  Join(leg, pelvis, 70);
  return leg;
}

}  // namespace

VictimSkeleton AddVictimRagdoll(Engine::SceneObject& root) {
  VictimSkeleton skeleton;
  // The pelvis gets no joint: it is the start of the chain, free to leave the root once it stops
  // being kinematic.
  Engine::SceneObject& pelvis = AddLimb(root, "Pelvis", {0, 0.9f, 0}, 3.0f);
  AddBox(pelvis, {0, 0, 0}, {0.32f, 0.18f, 0.2f});
  Engine::SceneObject& torso = AddLimb(pelvis, "Torso", {0, 0.08f, 0}, 4.0f);
  AddBox(torso, {0, 0.25f, 0}, {0.38f, 0.5f, 0.22f});
  Join(torso, pelvis, 35);
  Engine::SceneObject& head = AddLimb(torso, "Head", {0, 0.52f, 0}, 1.5f);
  AddBox(head, {0, 0.12f, 0}, {0.2f, 0.24f, 0.22f});
  Join(head, torso, 40);
  skeleton.Pelvis = pelvis;
  skeleton.Torso = torso;
  skeleton.Head = head;
  skeleton.LeftArm = AddArm(torso, "Left Arm", -1);
  skeleton.RightArm = AddArm(torso, "Right Arm", 1);
  skeleton.LeftLeg = AddLeg(pelvis, "Left Leg", -1);
  skeleton.RightLeg = AddLeg(pelvis, "Right Leg", 1);
  // A limb left out of this list would miss everything that is done to the ragdoll through Bodies.
  for (const auto& limb : {skeleton.Pelvis, skeleton.Torso, skeleton.Head, skeleton.LeftArm, skeleton.RightArm,
                           skeleton.LeftLeg, skeleton.RightLeg}) {
    skeleton.Bodies.emplace_back(limb->GetComponent<Engine::RigidBody>());
  }
  return skeleton;
}

}  // namespace Content
