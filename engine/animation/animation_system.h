#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/systems/runtime_subsystem.h"

namespace Engine {

class Animator;

/// Advances the animators of the current runtime once per frame, after the frame routines:
/// every animator enabled on an active object, in creation order, by the frame's scaled or
/// unscaled delta as its update mode says. An exception escaping one animator is logged as an
/// error line and the others go on.
///
/// One exists per runtime, made when the first animator is enabled. The asset store owns it, so
/// it ends with the runtime (and a later runtime gets a fresh one).
class AnimationSystem final : public RuntimeSubsystem<AnimationSystem> {
 public:
  static constexpr const char* MissingRuntimeError = "Animators need a running Runtime.";

  explicit AnimationSystem(CreationKey);

  /// Enabled animators join, disabled ones leave.
  void Add(Animator& animator);
  void Remove(Animator& animator);

  void Animate() override;

 private:
  std::vector<Ref<Animator>> _animators;
};

}  // namespace Engine
