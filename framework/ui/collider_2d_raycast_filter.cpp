/*
 * Caches the collider and the rectangle at creation, then answers each hit test by projecting the
 * screen point onto the rectangle's plane and testing the resulting x and y against the collider.
 */
#include "framework/ui/collider_2d_raycast_filter.h"

#include "engine/ui/rect_transform_utility.h"

namespace Orvane::UI {

void Collider2DRaycastFilter::onCreate() {
  _myCollider = GetComponent<Engine::Collider2D>();
  _rectTransform = GetComponent<Engine::RectTransform>();
}

bool Collider2DRaycastFilter::IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) {
  if (!_myCollider || !_rectTransform) return false;
  const auto world =
      Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*_rectTransform, screenPoint, eventCamera);
  // When the projection yields no world point, the hit is rejected.
  return world && _myCollider->OverlapPoint({world->x, world->y});
}

}  // namespace Orvane::UI
