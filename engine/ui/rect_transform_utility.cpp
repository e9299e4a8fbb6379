/*
 * Maps screen points onto a UI rectangle in steps that build on each other: first the point on the
 * rectangle's plane in world space, then the same point in local space, then the containment test.
 * An empty result at the first step passes through and ends as "not contained".
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// Where the line through (x, y) along z meets the plane; empty when the plane contains that direction.
std::optional<Vector3> AlongZ(const Plane& plane, Vector2 point) {
  // An element turned edge-on has a normal with almost no z, and the division below would blow up.
  if (std::abs(plane.Normal.z) < 1e-6f) return std::nullopt;
  // Solves normal · point + distance = 0 for z: normal (0, 0, 1) with distance -5 gives z = 5.
  const float z = -(plane.Distance + plane.Normal.x * point.x + plane.Normal.y * point.y) / plane.Normal.z;
  return Vector3(point.x, point.y, z);
}

}  // namespace

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  const Transform& transform = rect.GetTransform();
  const Plane plane(transform.Forward(), transform.Position());
  if (camera == nullptr) return AlongZ(plane, screenPoint);
  const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  float enter = 0;
  if (!plane.Raycast(ray.Origin, ray.Direction, enter)) return std::nullopt;
  return ray.GetPoint(enter);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  // Undoes the element's position, rotation and scale, so a turned or scaled element can be tested
  // against its plain, axis-aligned Rect.
  const Vector3 local = rect.GetTransform().InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return local && rect.Rect().Contains(*local);
}

}  // namespace Engine
