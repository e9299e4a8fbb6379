#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TheGame {

/// The victim figure without a floor: it takes a random look and idle animation at creation like
/// a `Victim`, and dies when told to, blown away from its own position.
class VictimCopy : public Engine::Component {
 public:
  float ExplosionForce = 100;
  float ExplosionRadius = 30;
  float ExplosionUpward = 0.5f;
  /// The idle animation variants: from `AnimationVariantsMin` up to and including `AnimationVariantsMax`.
  int AnimationVariantsMin = 0;
  int AnimationVariantsMax = 0;
  /// Alternative looks; exactly one is shown.
  std::vector<Engine::Ref<Engine::SceneObject>> SkinVariants;
  /// The ragdoll's bodies, kinematic while the figure is animated.
  std::vector<Engine::Ref<Engine::RigidBody>> RagdollRigidbodies;
  /// The figure's animator; the one on the same scene object when content left it empty.
  Engine::Ref<Engine::Animator> CachedAnimator;

  /// Shows one uniformly drawn entry of `SkinVariants` and hides the others (nothing when empty).
  void NewRandomSkin();
  /// Sets the animator's "AnimationVariant" to a uniform draw from `AnimationVariantsMin` to
  /// `AnimationVariantsMax`, both included (`AnimationVariantsMin` when max < min). Logs an error
  /// line without an animator.
  void NewAnimationVariant();
  /// Disables the animator, then lets physics move every ragdoll body. There is no way back.
  void TurnOnRagdoll();
  /// `TurnOnRagdoll`, then `Explode` from the figure's own world position.
  void Kill();
  /// Blasts every ragdoll body, in order, away from the world `position`; adds force every time it runs.
  void Explode(Engine::Vector3 position);

 protected:
  /// Finds the animator, then picks the look and the animation variant.
  void onCreate() override;
  void onReset() override;
};

}  // namespace TheGame
