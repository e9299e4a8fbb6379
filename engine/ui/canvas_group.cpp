/*
 * Keeps a subtree's alpha within range and answers, from the group's flags, whether pointer hits
 * count and whether controls may be used.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animated_color_target.h"
#include "engine/scene/scene_object.h"

namespace Engine {

CanvasGroup::CanvasGroup() {
  // Menus fade through the animated "Alpha" property.
  static const bool registered = [] {
    AnimatedColorTarget::RegisterAlpha<CanvasGroup>([](CanvasGroup& group, float alpha) { group.SetAlpha(alpha); });
    return true;
  }();
  (void)registered;
}

// NaN would pass through std::clamp unchanged, as its comparisons are false, so it is turned into
// 0 first.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::IsRaycastLocationValid(Vector2 /*screenPoint*/, Camera* /*eventCamera*/) { return _blocksRaycasts; }

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
    for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      // Tested before the ignore flag, so a non-interactable group that also ignores its parents
      // still blocks its controls.
      if (!group->_interactable) return false;
      if (group->_ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace Engine
