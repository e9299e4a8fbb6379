/*
 * Decides whether a collider is in view by reducing it to a world-axis box and testing that box
 * against the main camera's six frustum planes. The box can be larger than the collider, so a
 * shape slightly outside the view may still count as visible.
 */
#include "crowd/camera_visible.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/math/bounds.h"
#include "engine/math/geometry_utility.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider_geometry.h"
#include "engine/render/camera.h"

namespace {

constexpr std::string_view NoMainCamera = "CameraVisible needs a main camera to test against, and there is none.";

/// Half-size along the world axes of a box with these half-extents along the rotated axes.
Engine::Vector3 RotatedBoxExtents(Engine::Quaternion rotation, Engine::Vector3 halfExtents) {
  // The matrix columns are the box's own axes in world space; adding their absolute values, each
  // scaled by its half-size, gives the furthest reach. Half-extents (1, 1, 1) turned 45 degrees
  // about z reach about 1.41 along x and y.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
}

/// The smallest world-axis box around the collider's volume.
Engine::Bounds WorldBounds(const Engine::ColliderGeometry& geometry) {
  Engine::Vector3 extents{0, 0, 0};
  switch (geometry.Shape) {
    case Engine::ColliderShape::Box:
      extents = RotatedBoxExtents(geometry.Rotation, geometry.HalfExtents);
      break;
    case Engine::ColliderShape::Sphere:
      extents = Engine::Vector3(geometry.Radius);
      break;
    case Engine::ColliderShape::Capsule:
      // The reach of the centre segment, widened by the radius. Lying along x with HalfLength 1
      // and Radius 0.5 gives (1.5, 0.5, 0.5).
      extents = glm::abs(Engine::Rotate(geometry.Rotation, {0, 1, 0})) * geometry.HalfLength +
                Engine::Vector3(geometry.Radius);
      break;
  }
  return Engine::Bounds{geometry.Center, extents};
}

}  // namespace

bool CameraVisible::IsVisible(const Engine::Collider& col, bool /*enemy*/) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (camera == nullptr) {
    Engine::Log::Error(NoMainCamera);
    return false;
  }
  planes = camera->CalculateFrustumPlanes();
  return Engine::GeometryUtility::TestPlanesAABB(planes, WorldBounds(col.WorldGeometry()));
}
