#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/events/listener_subscription.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building_floor.h"
#include "gameplay/int_range.h"

namespace TheGame {

/// A person standing on a floor of the building. At creation it takes a random look and a random
/// idle animation; whenever a placeable of its floor catches fire it raises `OnKill`, which content
/// binds to `TurnOnRagdoll`, then `Explode` (and any sound or effect). It must sit under a
/// `BuildingFloor` in the hierarchy: one that does not logs an error line at creation and is never
/// killed by fire.
class Victim : public Engine::Component {
 public:
  /// Raised on every activation of a placeable of `OwnerFloor`, not only the first.
  Engine::BoundEvent<> OnKill;
  float ExplosionForce = 100;
  float ExplosionRadius = 30;
  float ExplosionUpward = 0.5f;
  /// The idle animation variants: from `Min` up to but excluding `Max`.
  IntRange AnimationVariants;
  /// Alternative looks; exactly one is shown.
  std::vector<Engine::Ref<Engine::SceneObject>> SkinVariants;
  /// The ragdoll's bodies, kinematic while the figure is animated.
  std::vector<Engine::Ref<Engine::RigidBody>> RagdollRigidbodies;
  /// The figure's animator; the one on the same scene object when content left it empty.
  Engine::Ref<Engine::Animator> CachedAnimator;

  /// The floor the victim stands on, found at creation; null before, or when there is none.
  BuildingFloor* OwnerFloor() const { return _ownerFloor.Get(); }

  /// Shows one uniformly drawn entry of `SkinVariants` and hides the others (nothing when empty).
  void NewRandomSkin();
  /// Sets the animator's "AnimationVariant" to a uniform draw from `AnimationVariants`, top
  /// excluded (`Min` when the range is empty). Logs an error line without an animator.
  void NewAnimationVariant();
  /// Disables the animator, then lets physics move every ragdoll body. There is no way back.
  void TurnOnRagdoll();
  /// Whether `TurnOnRagdoll` ran: the person has fallen to the fire.
  bool IsRagdoll() const { return _isRagdoll; }
  /// Blasts every ragdoll body, in order, away from the floor's explosion point, read anew for each
  /// body; adds force every time it runs. Logs an error line and stops when there is no point.
  void Explode();

 protected:
  /// Finds the animator and the floor, relays the floor's activations to `OnKill`, then picks the
  /// look and the animation variant.
  void onCreate() override;
  void onReset() override;

  void SetOwnerFloor(BuildingFloor* floor) { _ownerFloor = floor; }

 private:
  void ListenToOwnerFloor();
  Engine::Transform* ExplosionPoint() const;

  Engine::Ref<BuildingFloor> _ownerFloor;
  /// Relays the owner floor's activations to `OnKill`.
  Engine::ListenerSubscription _killRelay;
  bool _isRagdoll = false;
};

/// The steps of a person figure that `Victim` and `VictimCopy` share.
namespace VictimBody {

/// The animator's integer parameter that selects the idle animation.
inline constexpr std::string_view AnimationVariantParameter = "AnimationVariant";

/// Shows one uniformly drawn entry of `skins` and hides the others; nothing for an empty list.
void ShowRandomSkin(const std::vector<Engine::Ref<Engine::SceneObject>>& skins);
/// The animator, or null after logging that `owner` needs one to set its animation variant.
Engine::Animator* RequireAnimator(const Engine::Component& owner, const Engine::Ref<Engine::Animator>& animator);
/// Disables the animator (when there is one), then makes every body non-kinematic.
void TurnOnRagdoll(const Engine::Ref<Engine::Animator>& animator,
                   const std::vector<Engine::Ref<Engine::RigidBody>>& bodies);

}  // namespace VictimBody

}  // namespace TheGame
