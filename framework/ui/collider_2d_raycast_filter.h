#pragma once

#include "engine/core/ref.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::UI {

/// Limits where pointer hits count on its element to the 2D collider on the same object, for
/// buttons that are not rectangles. Without a collider no hit counts.
class Collider2DRaycastFilter : public Engine::Component, public Engine::ICanvasRaycastFilter {
 public:
  Collider2DRaycastFilter() = default;
  Collider2DRaycastFilter(const Collider2DRaycastFilter&) = default;

  /// Whether the point where the screen position meets the element's plane lies in the collider.
  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) override;

 protected:
  void onCreate() override;

 private:
  Engine::Ref<Engine::Collider2D> _myCollider;
  Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Orvane::UI
