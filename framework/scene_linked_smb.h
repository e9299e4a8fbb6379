#pragma once

#include <concepts>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/sealed_smb.h"

namespace Orvane {

/// A state behaviour that serves one component of the scene and splits the state's frames into
/// phases. Per entry of the state: enter; a transition-to update in each frame of the blend-in (when
/// entered through a transition); post-enter on the first frame it plays alone; a no-transition
/// update in each later frame alone; pre-exit on the first frame of the blend-out (only once it has
/// played alone); a transition-from update in each frame of the blend-out; exit. Every phase comes
/// in the three-argument form first, then the four-argument one; all are empty unless overridden.
/// While the animator's own scene object is inactive in itself, no per-frame phase is raised.
template <class TComponent>
  requires std::derived_from<TComponent, Engine::Component>
class SceneLinkedSMB : public SealedSMB {
 public:
  /// Links every behaviour of this type on the animator's states to `component` and calls their
  /// `OnStart`. The component the behaviours serve calls it with itself; the animator's behaviour
  /// instances are its own, so a new controller needs a new call.
  static void Initialise(Engine::Animator& animator, TComponent& component) {
    for (SceneLinkedSMB* behaviour : animator.GetBehaviours<SceneLinkedSMB>()) {
      behaviour->InternalInitialise(animator, component);
    }
  }

  using SealedSMB::OnStateEnter;
  using SealedSMB::OnStateExit;
  using SealedSMB::OnStateUpdate;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex,
                    Engine::AnimatorController& controller) final {
    m_FirstFrameHappened = false;
    // Also cleared here: a rebind (or re-enabling after a disable) restarts the states without
    // exit calls, and a stale flag would swallow the next pre-exit.
    m_LastFrameHappened = false;
    OnSLStateEnter(animator, stateInfo, layerIndex);
    OnSLStateEnter(animator, stateInfo, layerIndex, controller);
  }

  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex,
                     Engine::AnimatorController& controller) final {
    if (!animator.GetSceneObject().ActiveSelf()) return;
    // The phases may change the animator, so whether it blends is asked afresh before each one.
    const auto inTransition = [&] { return animator.IsInTransition(layerIndex); };
    if (inTransition() && animator.GetNextAnimatorStateInfo(layerIndex).FullPathHash == stateInfo.FullPathHash) {
      OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex);
      OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex, controller);
    }
    if (!inTransition() && m_FirstFrameHappened) {
      OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex);
      OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex, controller);
    }
    if (inTransition() && m_FirstFrameHappened && !m_LastFrameHappened) {
      m_LastFrameHappened = true;
      OnSLStatePreExit(animator, stateInfo, layerIndex);
      OnSLStatePreExit(animator, stateInfo, layerIndex, controller);
    }
    if (!inTransition() && !m_FirstFrameHappened) {
      m_FirstFrameHappened = true;
      OnSLStatePostEnter(animator, stateInfo, layerIndex);
      OnSLStatePostEnter(animator, stateInfo, layerIndex, controller);
    }
    if (inTransition() && animator.GetCurrentAnimatorStateInfo(layerIndex).FullPathHash == stateInfo.FullPathHash) {
      OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex);
      OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex, controller);
    }
  }

  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex,
                   Engine::AnimatorController& controller) final {
    m_LastFrameHappened = false;
    OnSLStateExit(animator, stateInfo, layerIndex);
    OnSLStateExit(animator, stateInfo, layerIndex, controller);
  }

 protected:
  /// Stores the served component, then lets the behaviour set itself up.
  void InternalInitialise(Engine::Animator& animator, TComponent& component) {
    m_LinkedComponent = component;
    OnStart(animator);
  }

  /// Called by `Initialise` once the component is stored.
  virtual void OnStart(Engine::Animator&) {}

  virtual void OnSLStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLTransitionToStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLStatePostEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLStateNoTransitionUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLStatePreExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLTransitionFromStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnSLStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/) {}

  virtual void OnSLStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                              Engine::AnimatorController&) {}
  virtual void OnSLTransitionToStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                                           Engine::AnimatorController&) {}
  virtual void OnSLStatePostEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                                  Engine::AnimatorController&) {}
  virtual void OnSLStateNoTransitionUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                                           Engine::AnimatorController&) {}
  virtual void OnSLStatePreExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                                Engine::AnimatorController&) {}
  virtual void OnSLTransitionFromStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                                             Engine::AnimatorController&) {}
  virtual void OnSLStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int /*layerIndex*/,
                             Engine::AnimatorController&) {}

  /// The component this behaviour serves; null until `Initialise`, and once the component is destroyed.
  Engine::Ref<TComponent> m_LinkedComponent;

 private:
  /// The state has had its first frame without a transition since it was entered.
  bool m_FirstFrameHappened = false;
  /// The state's blend-out has begun since it was last entered or exited.
  bool m_LastFrameHappened = false;
};

}  // namespace Orvane
