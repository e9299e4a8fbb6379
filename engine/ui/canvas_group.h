#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace Engine {

class SceneObject;

/// Settings shared by a whole UI subtree: an alpha the renderer multiplies in, whether the
/// controls below may be used, and whether the elements below take pointer hits at all (when not,
/// hits pass through to what lies beneath). Groups nest: the ones above count too, up to a group
/// that ignores its parents.
class CanvasGroup final : public Component, public ICanvasRaycastFilter {
 public:
  CanvasGroup();
  CanvasGroup(const CanvasGroup&) = default;

  /// Kept within [0, 1].
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  /// The groups above this one no longer count for the subtree.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  /// Whether every enabled group on the object and above it (up to one that ignores its parents)
  /// lets controls be used.
  static bool GroupsAllowInteraction(const SceneObject& object);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
