#include "engine/animation/animation_system.h"

#include <algorithm>
#include <exception>

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

/// Reads null once the system's runtime (and with it the asset store that owns it) has ended.
Ref<AnimationSystem>& CurrentSystem() {
  static Ref<AnimationSystem> system;
  return system;
}

}  // namespace

AnimationSystem::AnimationSystem() : Object("AnimationSystem") {}

AnimationSystem::~AnimationSystem() { Unregister(); }

AnimationSystem& AnimationSystem::ForCurrentRuntime() {
  if (AnimationSystem* existing = Existing()) return *existing;
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) throw InvalidOperationError("Animators need a running Runtime.");
  AnimationSystem& made = AssetStore::Create<AnimationSystem>();
  made._runtime = runtime;
  runtime->AddSystem(made);
  CurrentSystem() = &made;
  return made;
}

AnimationSystem* AnimationSystem::Existing() { return CurrentSystem().Get(); }

void AnimationSystem::Add(Animator& animator) {
  const auto place = std::find_if(_animators.begin(), _animators.end(), [&](const Ref<Animator>& held) {
    return held.Get() == nullptr || held->CreationNumber() >= animator.CreationNumber();
  });
  if (place != _animators.end() && place->Get() == &animator) return;
  _animators.insert(place, Ref<Animator>(animator));
}

void AnimationSystem::Remove(Animator& animator) {
  std::erase_if(_animators,
                [&](const Ref<Animator>& held) { return held.Get() == nullptr || held.Get() == &animator; });
}

void AnimationSystem::Animate() {
  const std::vector<Ref<Animator>> animators = _animators;  // animators may join or leave meanwhile
  for (const Ref<Animator>& held : animators) {
    Animator* animator = held.Get();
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

void AnimationSystem::DestroyNow() {
  Unregister();
  Object::DestroyNow();
}

void AnimationSystem::Unregister() {
  if (_runtime == nullptr) return;
  _runtime->RemoveSystem(*this);
  _runtime = nullptr;
}

}  // namespace Engine
