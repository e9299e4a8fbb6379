/*
 * Keeps references to the enabled animators and steps them once per Animate call. Animators add
 * and remove themselves as they are enabled and disabled, even from callbacks run by a step, so
 * Animate walks a copy of the list.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>
#include <exception>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace Engine {
AnimationSystem::AnimationSystem(CreationKey) : RuntimeSubsystem("AnimationSystem") {}

void AnimationSystem::Add(Animator& animator) {
  const auto place = std::find_if(_animators.begin(), _animators.end(), [&](const Ref<Animator>& held) {
    return held.Get() == nullptr || held->CreationNumber() >= animator.CreationNumber();
  });
  if (place != _animators.end() && place->Get() == &animator) return;
  _animators.insert(place, Ref<Animator>(animator));
}

void AnimationSystem::Remove(Animator& animator) {
  // References whose animator no longer exists are dropped in the same pass.
  std::erase_if(_animators,
                [&](const Ref<Animator>& held) { return held.Get() == nullptr || held.Get() == &animator; });
}

void AnimationSystem::Animate() {
  const std::vector<Ref<Animator>> animators = _animators;  // animators may join or leave meanwhile
  for (const Ref<Animator>& held : animators) {
    Animator* animator = held.Get();
    // Checked right before each step, because an earlier animator's callbacks may have destroyed
    // or disabled this one since the copy was taken.
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    const float seconds =
        animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    try {
      animator->Step(seconds);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
}

}  // namespace Engine
