#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// A view into the scene from its object's position along its forward axis (+z), y up, drawing
/// to the whole screen. Screen points are in pixels from the bottom-left corner (y grows upwards);
/// their z is the distance in front of the camera along its forward axis. The camera's own
/// scale plays no part.
class Camera final : public Component {
 public:
  /// The tag that marks the main camera.
  static constexpr const char* MainCameraTag = "MainCamera";

  /// The first enabled camera (in creation order) on an active object tagged "MainCamera", or null.
  static Camera* Main();

  /// Vertical field of view in degrees (perspective only).
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  /// Half the view's height in world units (orthographic only).
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }

  /// The screen's size in pixels (Platform::ScreenSize).
  Vector2 PixelSize() const;
  /// Width over height of the screen.
  float Aspect() const;

  /// World to camera space: the camera at the origin looking along +z.
  Matrix4 WorldToCameraMatrix() const;
  /// Camera to clip space (left-handed, clip depth -1 at the near plane to 1 at the far plane).
  Matrix4 ProjectionMatrix() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// The inverse of ScreenToWorldPoint; z is the distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The ray from the near plane through the screen point (z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;

  /// The planes of the view volume, normals inwards: left, right, bottom, top, near, far.
  std::array<Plane, 6> CalculateFrustumPlanes() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  /// Half the view's width and height at one unit in front (perspective) or in total (orthographic).
  Vector2 HalfExtent() const;

  float _fieldOfView = 60.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  bool _orthographic = false;
  float _orthographicSize = 5.0f;
  Color _clearColor{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace Engine
