/*
 * Keeps a list of enabled cameras and does the view arithmetic for each one. onEnable and
 * onDisable maintain the list, from which Main and AllCameras choose. The matrices and the screen
 * conversions share PixelRect, Aspect and HalfExtent, so a point converted on the CPU lands where
 * the projection draws it. Camera space is left-handed, with depth growing along +z.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/geometry_utility.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/platform/platform.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The enabled cameras, in the order they were enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
  // Created on first use, so it does not depend on the order in which static objects of different
  // source files are set up.
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

// Among active cameras with the main tag the lowest creation number wins, so enabling cameras in
// another order does not change the answer.
Camera* Camera::Main() {
  Camera* main = nullptr;
  for (const Ref<Camera>& camera : EnabledCameras()) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->GetSceneObject().Tag() != MainCameraTag) continue;
    if (main == nullptr || camera->CreationNumber() < main->CreationNumber()) main = camera.Get();
  }
  return main;
}

void Camera::onEnable() { EnabledCameras().emplace_back(this); }

void Camera::onDisable() {
  // Entries that have become empty are dropped along with this camera.
  std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : EnabledCameras()) {
    if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
  }
  // The stable sort keeps cameras of equal depth in the order they were enabled.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

RenderTexture* Camera::TargetTexture() const { return _targetTexture.Get(); }

void Camera::SetTargetTexture(RenderTexture* texture) { _targetTexture = texture; }

Vector2 Camera::TargetSize() const {
  if (const RenderTexture* texture = _targetTexture.Get()) return Vector2(texture->Size());
  return Vector2(Platform::ScreenSize());
}

// The viewport is clamped to the target: one from (0.5, 0) to (1.5, 1) on 800x600 covers x 400 to
// 800. The inner max keeps the size from going negative.
Rect Camera::PixelRect() const {
  const Vector2 target = TargetSize();
  const Vector2 min = glm::clamp(_viewportRect.Min(), Vector2(0), Vector2(1)) * target;
  const Vector2 max = glm::clamp(_viewportRect.Max(), Vector2(0), Vector2(1)) * target;
  return Rect::MinMax(min, glm::max(min, max));
}

Vector2 Camera::PixelSize() const { return PixelRect().Size(); }

void Camera::Render() { RenderBackend::Current().RenderCamera(*this); }

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  // A viewport without height gets 1 instead of a division by zero.
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = GetTransform();
  // Scale is passed as 1, so a scaled transform does not stretch the view.
  return InverseTRS(transform.Position(), transform.Rotation(), Vector3(1, 1, 1));
}

Matrix4 Camera::ProjectionMatrix() const {
  if (_orthographic) {
    const Vector2 half = HalfExtent();
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClipPlane, _farClipPlane);
}

// Half the visible width and height: in world units when orthographic, else at distance 1, to be
// multiplied by depth. A 90 degree field of view gives a half height of tan(45°) = 1.
Vector2 Camera::HalfExtent() const {
  const float halfHeight = _orthographic ? _orthographicSize : std::tan(glm::radians(_fieldOfView) * 0.5f);
  return {halfHeight * Aspect(), halfHeight};
}

// `screen.z` is the distance along the camera's forward axis, not along the ray. With a half
// extent of (1, 1), the middle of the right edge at depth 10 normalizes to (1, 0) and lies 10
// units to the right.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  const Vector2 normalized = (Vector2(screen) - pixels.Position()) / pixels.Size() * 2.0f - 1.0f;
  const float depth = screen.z;
  const Vector2 across = normalized * HalfExtent() * (_orthographic ? 1.0f : depth);
  const Transform& transform = GetTransform();
  return transform.Position() + Rotate(transform.Rotation(), Vector3(across, depth));
}

// Undoes ScreenToWorldPoint step by step, returning the view depth as z so that the result can be
// passed back to it.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& transform = GetTransform();
  const Vector3 view = Rotate(Inverse(transform.Rotation()), world - transform.Position());
  const Vector2 normalized = Vector2(view) / (HalfExtent() * (_orthographic ? 1.0f : view.z));
  const Rect pixels = PixelRect();
  return {pixels.Position() + (normalized + 1.0f) * 0.5f * pixels.Size(), view.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
  const Transform& transform = GetTransform();
  // Orthographic rays are parallel to the forward axis; perspective ones spread from the camera's
  // position through the point on the near plane.
  return {origin, _orthographic ? transform.Forward() : origin - transform.Position()};
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
  // World points are transformed by the camera matrix first, so it stands on the right and the
  // planes come from the combined world-to-clip matrix.
  return GeometryUtility::CalculateFrustumPlanes(ProjectionMatrix() * WorldToCameraMatrix());
}

}  // namespace Engine
