#include "engine/ui/ui_raycaster.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

/// Whether a canvas below the walked one draws on its own (and is walked on its own).
bool StartsOwnDrawing(const SceneObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting();
}

/// The graphics of a canvas's drawing, in draw order: depth first, parents before children.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& graphics) {
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) graphics.push_back(graphic);
  }
  for (const auto& child : object.Children()) {
    if (child->ActiveInHierarchy() && !StartsOwnDrawing(*child)) CollectGraphics(*child, graphics);
  }
}

/// Draw order of canvases: camera canvases first (farther planes first), then overlay ones; lower
/// sorting orders first; then the order canvases were made in.
auto DrawKey(const Canvas& canvas) {
  const Canvas& root = canvas.RootCanvas();
  const bool overlay = root.EventCamera() == nullptr;
  const float planeDistance = overlay ? 0.0f : root.PlaneDistance();
  return std::make_tuple(overlay, canvas.SortingOrder(), -planeDistance, canvas.CreationNumber());
}

std::optional<RaycastResult> Hit(Graphic& graphic, const Canvas& canvas, Camera* camera, Vector2 point, int depth) {
  const RectTransform* rect = graphic.GetRectTransform();
  if (!graphic.RaycastTarget() || rect == nullptr) return std::nullopt;
  if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) return std::nullopt;
  if (!graphic.Raycast(point, camera)) return std::nullopt;
  RaycastResult result;
  result.Object = &graphic.GetSceneObject();
  result.Graphic = &graphic;
  result.Canvas = &canvas;
  result.EventCamera = camera;
  result.ScreenPosition = point;
  result.WorldPosition = RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, camera).value();
  result.SortingOrder = canvas.SortingOrder();
  result.Depth = depth;
  return result;
}

}  // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<Canvas*> units;
  for (Canvas* canvas : Canvas::EnabledCanvases()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsSortingUnit()) units.push_back(canvas);
  }
  std::stable_sort(units.begin(), units.end(),
                   [](const Canvas* a, const Canvas* b) { return DrawKey(*a) > DrawKey(*b); });

  std::vector<RaycastResult> results;
  for (Canvas* canvas : units) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas->GetSceneObject(), graphics);
    Camera* camera = canvas->EventCamera();
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
      if (auto hit = Hit(*graphics[static_cast<std::size_t>(depth)], *canvas, camera, screenPoint, depth)) {
        results.push_back(std::move(*hit));
      }
    }
  }
  return results;
}

}  // namespace Engine
