/*
 * Makes victim templates that carry a simple ragdoll figure. Each template gets an animator, a
 * pelvis with a torso and two legs jointed to it, and three skin objects with nothing added to
 * them; BuildFigure returns the bodies and skins as FigureParts, and AddPerson hands them to the
 * person component. The victim and its copy are built the same way and differ only in component
 * type and in how the variant range is given.
 */
#include "support/gameplay/victim_figure.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace TestSupport {
namespace {

/// What the person component lists: the looks and the ragdoll's bodies.
struct FigureParts {
  std::vector<Engine::Ref<Engine::SceneObject>> Skins;
  std::vector<Engine::Ref<Engine::RigidBody>> Bodies;
};

Engine::RigidBody& Limb(Engine::SceneObject& parent, const std::string& name, Engine::Vector3 localPosition) {
  Engine::SceneObject& limb = parent.CreateChild(name);
  limb.GetTransform().SetLocalPosition(localPosition);
  auto& body = limb.AddComponent<Engine::RigidBody>();
  // The body starts kinematic, so physics does not move the limb until something switches that
  // off.
  body.SetIsKinematic(true);
  return body;
}

void JoinTo(Engine::RigidBody& limb, Engine::RigidBody& pelvis, Engine::Vector3 anchor) {
  auto& joint = limb.GetSceneObject().AddComponent<Engine::CharacterJoint>();
  joint.SetConnectedBody(&pelvis);
  joint.SetAnchor(anchor);
}

Engine::RigidBody& Leg(Engine::RigidBody& pelvis, const std::string& name, float x) {
  Engine::RigidBody& leg = Limb(pelvis.GetSceneObject(), name, {x, -0.5f, 0});
  auto& capsule = leg.GetSceneObject().AddComponent<Engine::CapsuleCollider>();
  capsule.SetRadius(0.08f);
  capsule.SetHeight(0.8f);
  // 0.4 is half the capsule's height of 0.8, which puts the joint at the leg's upper end; the
  // torso's -0.3 is likewise half its box height of 0.6, at the lower end.
  JoinTo(leg, pelvis, {0, 0.4f, 0});
  return leg;
}

/// Adds the animator, the ragdoll and the skins to a new template root.
FigureParts BuildFigure(Engine::SceneObject& root) {
  root.AddComponent<Engine::Animator>().SetController(&VictimFigure::Controller());
  FigureParts parts;
  // Positions are relative to the parent: the pelvis is 1 above the root, so the torso's centre is
  // at 1.45 and the legs' at 0.5.
  Engine::RigidBody& pelvis = Limb(root, "Pelvis", {0, 1, 0});
  pelvis.GetSceneObject().AddComponent<Engine::BoxCollider>().SetSize({0.35f, 0.25f, 0.2f});
  Engine::RigidBody& torso = Limb(pelvis.GetSceneObject(), "Torso", {0, 0.45f, 0});
  torso.GetSceneObject().AddComponent<Engine::BoxCollider>().SetSize({0.4f, 0.6f, 0.25f});
  JoinTo(torso, pelvis, {0, -0.3f, 0});
  parts.Bodies = {pelvis, torso, Leg(pelvis, "Left Leg", -0.1f), Leg(pelvis, "Right Leg", 0.1f)};
  for (int i = 0; i < 3; ++i) parts.Skins.emplace_back(root.CreateChild("Skin " + std::to_string(i)));
  return parts;
}

// A template, because both person components take the same lists in fields of the same names.
template <class Person>
Person& AddPerson(Engine::SceneObject& root, const FigureParts& parts) {
  auto& person = root.AddComponent<Person>();
  person.SkinVariants = parts.Skins;
  person.RagdollRigidbodies = parts.Bodies;
  return person;
}

}  // namespace

TheGame::Victim& VictimFigure::VictimTemplate(TheGame::IntRange variants, const std::string& name) {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(name);
  // BuildFigure runs as an argument, so the animator and ragdoll are on the root before the person
  // component is added.
  auto& victim = AddPerson<TheGame::Victim>(root, BuildFigure(root));
  victim.AnimationVariants = variants;
  return victim;
}

TheGame::VictimCopy& VictimFigure::VictimCopyTemplate(int variantsMin, int variantsMax, const std::string& name) {
  Engine::SceneObject& root = Engine::AssetStore::CreateTemplate(name);
  auto& victim = AddPerson<TheGame::VictimCopy>(root, BuildFigure(root));
  victim.AnimationVariantsMin = variantsMin;
  victim.AnimationVariantsMax = variantsMax;
  return victim;
}

Engine::AnimatorController& VictimFigure::Controller() {
  auto& controller = Engine::AssetStore::Create<Engine::AnimatorController>("Victim Idle");
  controller.AddInt("AnimationVariant");
  controller.AddLayer("Base").AddState("Idle");
  return controller;
}

}  // namespace TestSupport
