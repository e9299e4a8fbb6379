#include "gameplay/victim_copy.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/transform.h"
#include "gameplay/victim.h"

namespace TheGame {
namespace {

/// A uniform integer from `min` to `max`, both included; `min` when max < min. The engine's draw
/// excludes its top, so the span is shifted where `max + 1` would overflow.
int RangeInclusive(int min, int max) {
  constexpr int Largest = std::numeric_limits<int>::max();
  constexpr int Smallest = std::numeric_limits<int>::min();
  if (max < Largest) return Engine::Random::Range(min, max + 1);
  if (min > Smallest) return Engine::Random::Range(min - 1, max) + 1;
  // Every int: one raw 32-bit draw, read as two's complement.
  return static_cast<int>(Engine::Random::NextUInt());
}

}  // namespace

void VictimCopy::onCreate() {
  if (!CachedAnimator) CachedAnimator = GetComponent<Engine::Animator>();
  NewRandomSkin();
  NewAnimationVariant();
}

void VictimCopy::onReset() { CachedAnimator = GetComponent<Engine::Animator>(); }

void VictimCopy::NewRandomSkin() { VictimBody::ShowRandomSkin(SkinVariants); }

void VictimCopy::NewAnimationVariant() {
  Engine::Animator* animator = VictimBody::RequireAnimator(*this, CachedAnimator);
  if (animator == nullptr) return;
  animator->SetInteger(VictimBody::AnimationVariantParameter,
                       RangeInclusive(AnimationVariantsMin, AnimationVariantsMax));
}

void VictimCopy::TurnOnRagdoll() { VictimBody::TurnOnRagdoll(CachedAnimator, RagdollRigidbodies); }

void VictimCopy::Kill() {
  TurnOnRagdoll();
  Explode(GetTransform().Position());
}

void VictimCopy::Explode(Engine::Vector3 position) {
  for (const Engine::Ref<Engine::RigidBody>& body : RagdollRigidbodies) {
    if (body)
      body->AddExplosionForce(ExplosionForce, position, ExplosionRadius, ExplosionUpward, Engine::ForceMode::Force);
  }
}

}  // namespace TheGame
