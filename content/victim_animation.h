#pragma once

#include "engine/animation/animator_controller.h"

namespace Content {

/// The idle animations a victim plays at its window, by the animator's "AnimationVariant".
namespace VictimIdles {
/// Both arms waving above the head, crossing at the top.
inline constexpr int WaveBothArms = 0;
/// Jumping on the spot, waving one arm above the head.
inline constexpr int JumpAndWave = 1;
/// Leaning on the sill on one arm, beckoning with the other.
inline constexpr int LeanAndBeckon = 2;
inline constexpr int Count = 3;
}  // namespace VictimIdles

/// The controller of the victims' animator, made once in the asset store ("Victim Idle"): the
/// int parameter "AnimationVariant" picks one of the looping idle states (`VictimIdles`), each
/// animating the limbs of a `VictimSkeleton` (local rotations, and the pelvis height).
Engine::AnimatorController& VictimIdleController();

}  // namespace Content
