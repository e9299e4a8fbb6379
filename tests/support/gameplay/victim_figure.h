#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "gameplay/int_range.h"
#include "gameplay/victim.h"
#include "gameplay/victim_copy.h"

namespace TestSupport {

/// A person figure made in code the way content authors one, as a template to instantiate. The
/// root stands at the figure's feet and carries an Animator (playing `Controller()`), then the
/// person component, which lists the parts below. A pelvis about 1 up holds a torso and two legs;
/// each of the four limbs has its own collider and kinematic RigidBody, and torso and legs hang on
/// the pelvis by CharacterJoints. Three skins, "Skin 0" to "Skin 2", are the looks.
class VictimFigure {
 public:
  /// A template whose root carries a Victim drawing its variant from `variants`, top excluded.
  static TheGame::Victim& VictimTemplate(TheGame::IntRange variants = {0, 3}, const std::string& name = "Victim");
  /// A template whose root carries a VictimCopy drawing its variant from `variantsMin` to
  /// `variantsMax`, both included.
  static TheGame::VictimCopy& VictimCopyTemplate(int variantsMin = 0, int variantsMax = 3,
                                                 const std::string& name = "VictimCopy");
  /// A new controller with the int parameter "AnimationVariant" and one layer with an "Idle" state.
  static Engine::AnimatorController& Controller();
};

}  // namespace TestSupport
