/*
 * Rejects pointer hits outside the element's rectangle, which it adds to the object on creation
 * and on reset.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

// Without a RectTransform there is no area to hit, so each point is rejected.
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void RectMask2D::onCreate() { RectTransform::Require(GetSceneObject()); }

void RectMask2D::onReset() { RectTransform::Require(GetSceneObject()); }

}  // namespace Engine
