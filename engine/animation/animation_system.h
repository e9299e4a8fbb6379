#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_system.h"

namespace Engine {

class Animator;
class Runtime;

/// Advances the animators of the current runtime once per frame, after the frame routines:
/// every animator enabled on an active object, in creation order, by the frame's scaled or
/// unscaled delta as its update mode says. An exception escaping one animator is logged as an
/// error line and the others go on.
///
/// One exists per runtime, made when the first animator is enabled. The asset store owns it, so
/// it ends with the runtime (and a later runtime gets a fresh one).
class AnimationSystem final : public Object, public RuntimeSystem {
 public:
  /// Use `ForCurrentRuntime`; public only so that the asset store can make it.
  AnimationSystem();
  ~AnimationSystem() override;

  /// The current runtime's system, made and registered with the runtime on first use. Without a
  /// runtime it throws InvalidOperationError.
  static AnimationSystem& ForCurrentRuntime();
  /// The current runtime's system, or null when none was made.
  static AnimationSystem* Existing();

  /// Enabled animators join, disabled ones leave.
  void Add(Animator& animator);
  void Remove(Animator& animator);

  void Animate() override;

 protected:
  void DestroyNow() override;

 private:
  void Unregister();

  Runtime* _runtime = nullptr;  // the runtime that owns this system through its asset store
  std::vector<Ref<Animator>> _animators;
};

}  // namespace Engine
