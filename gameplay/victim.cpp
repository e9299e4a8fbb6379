/*
 * Drives a person from random idle figure to ragdoll. Creation finds the floor and subscribes to
 * its activations, which are passed on through OnKill; TurnOnRagdoll and Explode do not call each
 * other and rely on being invoked from outside. The VictimBody functions hold the figure steps
 * that need no Victim state, taking the skins, animator and bodies as arguments.
 */
#include "gameplay/victim.h"

#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/force_mode.h"

namespace TheGame {
namespace {

constexpr std::string_view NotOnAFloor =
    "A Victim must stand under a BuildingFloor to be killed by its fires; this one is not: ";
constexpr std::string_view NoExplosionPoint =
    "A Victim needs its floor's ExplosionPoint to be blown away from it, and it has none: ";
constexpr std::string_view NoAnimator = " needs an Animator to set its animation variant: ";

}  // namespace

void Victim::onCreate() {
  if (!CachedAnimator) CachedAnimator = GetComponent<Engine::Animator>();
  // Must come before ListenToOwnerFloor, which reads the floor stored here.
  SetOwnerFloor(GetComponentInParent<BuildingFloor>());
  ListenToOwnerFloor();
  NewRandomSkin();
  NewAnimationVariant();
}

void Victim::ListenToOwnerFloor() {
  if (!_ownerFloor) {
    Engine::Log::Error(std::string(NotOnAFloor) + GetSceneObject().Name());
    return;
  }
  // The subscription is kept in a member so that it lasts beyond this call.
  _killRelay = _ownerFloor->OnAnyActivated.Subscribe(this, [this] { OnKill.Invoke(); });
}

void Victim::onReset() { CachedAnimator = GetComponent<Engine::Animator>(); }

void Victim::NewRandomSkin() { VictimBody::ShowRandomSkin(SkinVariants); }

void Victim::NewAnimationVariant() {
  Engine::Animator* animator = VictimBody::RequireAnimator(*this, CachedAnimator);
  if (animator == nullptr) return;
  // The upper bound is excluded: Min 0 and Max 3 draw 0, 1 or 2.
  animator->SetInteger(VictimBody::AnimationVariantParameter,
                       Engine::Random::Range(AnimationVariants.Min, AnimationVariants.Max));
}

void Victim::TurnOnRagdoll() {
  // VictimsView counts this victim as lost once the flag is set, even if it has no animator or
  // bodies.
  _isRagdoll = true;
  VictimBody::TurnOnRagdoll(CachedAnimator, RagdollRigidbodies);
}

// Relies on TurnOnRagdoll having run first, since physics forces do not move kinematic bodies.
void Victim::Explode() {
  for (const Engine::Ref<Engine::RigidBody>& body : RagdollRigidbodies) {
    const Engine::Transform* point = ExplosionPoint();
    // Tested inside the loop, so a victim without ragdoll bodies logs nothing even when the point
    // is missing.
    if (point == nullptr) {
      Engine::Log::Error(std::string(NoExplosionPoint) + GetSceneObject().Name());
      return;
    }
    if (body) {
      body->AddExplosionForce(ExplosionForce, point->Position(), ExplosionRadius, ExplosionUpward,
                              Engine::ForceMode::Force);
    }
  }
}

// Null covers both a missing floor and a floor whose point is unset, so Explode needs a single
// check.
Engine::Transform* Victim::ExplosionPoint() const { return _ownerFloor ? _ownerFloor->ExplosionPoint.Get() : nullptr; }

namespace VictimBody {

void ShowRandomSkin(const std::vector<Engine::Ref<Engine::SceneObject>>& skins) {
  if (skins.empty()) return;
  // The draw excludes its top, so 4 skins give an index from 0 to 3. The empty list has to be
  // ruled out first, as it has no valid index.
  const std::size_t shown = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(skins.size())));
  // By index and a copy of each entry: a skin's hooks run inside SetActive.
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const Engine::Ref<Engine::SceneObject> skin = skins[i];
    if (skin) skin->SetActive(i == shown);
  }
}

// A missing animator is logged, not thrown, so the caller must test for null;
// Victim::NewAnimationVariant then leaves the variant unset.
Engine::Animator* RequireAnimator(const Engine::Component& owner, const Engine::Ref<Engine::Animator>& animator) {
  if (!animator) Engine::Log::Error(owner.TypeName() + std::string(NoAnimator) + owner.GetSceneObject().Name());
  return animator.Get();
}

void TurnOnRagdoll(const Engine::Ref<Engine::Animator>& animator,
                   const std::vector<Engine::Ref<Engine::RigidBody>>& bodies) {
  // The animator is switched off before the bodies are released, so that it no longer poses the
  // figure when physics takes over.
  if (animator) animator->SetEnabled(false);
  for (const Engine::Ref<Engine::RigidBody>& body : bodies) {
    if (body) body->SetIsKinematic(false);
  }
}

}  // namespace VictimBody

}  // namespace TheGame
