#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace Engine {

/// Clips its element's subtree to the element's rectangle: pointer hits outside it do not reach
/// the elements below (a scroll view's viewport). Drawing clips the same way once the renderer
/// draws UI.
class RectMask2D final : public Component, public ICanvasRaycastFilter {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

 protected:
  void onCreate() override;
  void onReset() override;
};

}  // namespace Engine
