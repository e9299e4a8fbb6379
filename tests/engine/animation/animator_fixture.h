/*
 * Builds the small controllers, clips and animators that the animation tests share, on top of the
 * runtime fixture. Clips drive one visible number, the local x of the animated object, so a test
 * can tell from it which state plays and how far. The name helpers turn the hashes in state infos
 * back into readable state names.
 */
#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

namespace AnimationTests {

/// A runtime with helpers for the animation tests: clips that move "LocalPosition.x" of the
/// animator's own object, and a menu-like controller ("Base" layer: Closed ⇄ Opened on the
/// triggers "Open" and "Close", blending over `blendSeconds`).
class AnimatorFixture : public TestSupport::RuntimeFixture {
 public:
  static Engine::AnimationClip& LineClip(const std::string& name, float seconds, float from, float to,
                                         bool loop = false) {
    auto& clip = Engine::AssetStore::Create<Engine::AnimationClip>(name, seconds, loop);
    // The second key lies at the clip's length, so the line spans the whole clip.
    clip.AddCurve("", "LocalPosition.x", Engine::AnimationCurve::Line(0, from, seconds, to));
    return clip;
  }

  // Each call builds its own controller and clips, so a test may change them without affecting
  // another controller.
  static Engine::AnimatorController& MenuController(float blendSeconds = 0.5f) {
    auto& controller = Engine::AssetStore::Create<Engine::AnimatorController>("Menu");
    controller.AddTrigger("Open");
    controller.AddTrigger("Close");
    controller.AddInt("Variant", 0);
    auto& layer = controller.AddLayer("Base");
    // As the first state added, this is the default, where animators start. Its clip holds x at 0.
    auto& closed = layer.AddState("Closed", &LineClip("ClosedClip", 1, 0, 0));
    // Here x climbs from 0 to 10 in 1 second, so x is ten times the normalized time.
    auto& opened = layer.AddState("Opened", &LineClip("OpenedClip", 1, 0, 10));
    auto& open = closed.AddTransition(opened);
    open.AddCondition(Engine::AnimatorConditionMode::If, "Open");
    open.SetDuration(blendSeconds);
    auto& close = opened.AddTransition(closed);
    close.AddCondition(Engine::AnimatorConditionMode::If, "Close");
    close.SetDuration(blendSeconds);
    return controller;
  }

  // The object's name appears in the animator's warnings, which some tests compare word for word.
  Engine::Animator& AnimatorWith(Engine::AnimatorController& controller, const std::string& name = "Animated") {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(&controller);
    return animator;
  }

  // During a blend this is still the state being left; NextName gives the one being entered.
  static std::string CurrentName(const Engine::Animator& animator, int layer = 0) {
    return NameOf(animator, animator.GetCurrentAnimatorStateInfo(layer).FullPathHash, layer);
  }
  static std::string NextName(const Engine::Animator& animator, int layer = 0) {
    return NameOf(animator, animator.GetNextAnimatorStateInfo(layer).FullPathHash, layer);
  }

 private:
  // The animator must have a controller. A hash that fits no state, such as the 0 reported when
  // there is no next state, gives "-".
  static std::string NameOf(const Engine::Animator& animator, int fullPathHash, int layer) {
    const Engine::AnimatorState* state = animator.Controller()->Layer(layer).FindState(fullPathHash);
    return state != nullptr ? state->Name() : std::string("-");
  }
};

}  // namespace AnimationTests
