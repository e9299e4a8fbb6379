/*
 * Builds one animator controller with two held poses and a triggered blend each way between them.
 * The first call creates it in the asset store and later calls find it there by name, so a change
 * to it reaches every menu that uses it. The clips address their targets by relative path, so they
 * fit any screen with a child named "Card".
 */
#include "content/ui/menu_animation.h"

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_condition.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_controller_layer.h"
#include "engine/animation/animator_state.h"
#include "engine/animation/animator_state_transition.h"
#include "engine/assets/asset_store.h"

namespace Content {
namespace {

constexpr const char* ControllerName = "Menu Animation";
constexpr float BlendSeconds = 0.2f;
/// How small the card is while closed, so that it grows into place as it fades in.
constexpr float ClosedCardScale = 0.92f;

/// A pose held for the whole clip: the screen's alpha and its card's scale.
Engine::AnimationClip& Pose(const std::string& name, float alpha, float cardScale) {
  auto& clip = Engine::AssetStore::Create<Engine::AnimationClip>(name, 1.0f, false);
  // An empty path means the animated object itself, here the canvas whose `CanvasGroup` carries
  // the alpha.
  clip.AddCurve("", "Alpha", Engine::AnimationCurve::Line(0, alpha, 1, alpha));
  for (const char* axis : {"LocalScale.x", "LocalScale.y"}) {
    clip.AddCurve("Card", axis, Engine::AnimationCurve::Line(0, cardScale, 1, cardScale));
  }
  return clip;
}

void Link(Engine::AnimatorState& from, Engine::AnimatorState& to, const char* trigger) {
  auto& transition = from.AddTransition(to);
  transition.AddCondition(Engine::AnimatorConditionMode::If, trigger);
  // Half way through a blend, after 0.1 seconds, the screen is at about alpha 0.5 and its card at
  // scale 0.96.
  transition.SetDuration(BlendSeconds);
}

}  // namespace

Engine::AnimatorController& MenuAnimation() {
  if (auto* existing = Engine::AssetStore::Find<Engine::AnimatorController>(ControllerName)) return *existing;
  auto& controller = Engine::AssetStore::Create<Engine::AnimatorController>(ControllerName);
  controller.AddTrigger("Open");
  controller.AddTrigger("Close");
  auto& layer = controller.AddLayer("Base");
  auto& closed = layer.AddState("Closed", &Pose("Menu Closed", 0, ClosedCardScale));
  auto& opened = layer.AddState("Opened", &Pose("Menu Opened", 1, 1));
  Link(closed, opened, "Open");
  Link(opened, closed, "Close");
  return controller;
}

}  // namespace Content
