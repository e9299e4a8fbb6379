#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Content {

/// The names of a victim's limbs, which are also the animation paths below the figure's root.
namespace VictimLimbs {
inline constexpr const char* Pelvis = "Pelvis";
inline constexpr const char* Torso = "Pelvis/Torso";
inline constexpr const char* Head = "Pelvis/Torso/Head";
inline constexpr const char* LeftArm = "Pelvis/Torso/Left Arm";
inline constexpr const char* RightArm = "Pelvis/Torso/Right Arm";
inline constexpr const char* LeftLeg = "Pelvis/Left Leg";
inline constexpr const char* RightLeg = "Pelvis/Right Leg";
}  // namespace VictimLimbs

/// The limbs of a victim's body, each a scene object with its own rigid body.
struct VictimSkeleton {
  Engine::Ref<Engine::SceneObject> Pelvis;
  Engine::Ref<Engine::SceneObject> Torso;
  Engine::Ref<Engine::SceneObject> Head;
  Engine::Ref<Engine::SceneObject> LeftArm;
  Engine::Ref<Engine::SceneObject> RightArm;
  Engine::Ref<Engine::SceneObject> LeftLeg;
  Engine::Ref<Engine::SceneObject> RightLeg;
  /// Every limb's body, pelvis first.
  std::vector<Engine::Ref<Engine::RigidBody>> Bodies;
};

/// Builds a person's ragdoll under `root` (the feet, facing -z): seven limbs about 1.75 tall in
/// all, each pivoting where it joins its parent limb (hips, waist, neck, shoulders), with a box or
/// capsule collider on `VictimLayer`, a kinematic rigid body and a character joint to its parent.
VictimSkeleton AddVictimRagdoll(Engine::SceneObject& root);

}  // namespace Content
