#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace Engine {

class RenderTexture;

/// What a camera fills its viewport with before drawing: the sky, its clear colour, or nothing
/// but a fresh depth buffer (to draw over what an earlier camera drew).
enum class CameraClearFlags { Sky, SolidColor, DepthOnly };

/// A view into the scene from its object's position along its forward axis (+z), y up, drawing
/// into its viewport rectangle of its target: the screen, or its target texture when it has one.
/// Screen points are in pixels from the bottom-left corner of the target (y grows upwards); their
/// z is the distance in front of the camera along its forward axis. The camera's own scale plays
/// no part. Cameras draw in order of depth, lowest first; only objects on layers of the culling
/// mask are drawn.
class Camera final : public Component {
 public:
  /// The tag that marks the main camera.
  static constexpr const char* MainCameraTag = "MainCamera";

  /// The first enabled camera (in creation order) on an active object tagged "MainCamera", or null.
  static Camera* Main();
  /// The enabled cameras on active objects in drawing order: by depth, then in the order enabled.
  static std::vector<Camera*> AllCameras();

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
  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  /// Drawing order among cameras: lower depths draw first, so higher ones end up on top.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// The layers this camera draws (all by default).
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  /// The part of the target drawn into, in fractions of its size (the whole of it by default).
  Rect ViewportRect() const { return _viewportRect; }
  void SetViewportRect(Rect rect) { _viewportRect = rect; }

  /// The render texture this camera draws into; null draws to the screen. Not owned.
  RenderTexture* TargetTexture() const;
  void SetTargetTexture(RenderTexture* texture);

  /// The size of the target in pixels: the target texture's, else the screen's (Platform::ScreenSize).
  Vector2 TargetSize() const;
  /// The viewport in target pixels.
  Rect PixelRect() const;
  /// The viewport's size in pixels.
  Vector2 PixelSize() const;
  /// Width over height of the viewport (1 when it is empty).
  float Aspect() const;

  /// Draws this camera's view once, now, through the render backend (nothing with the null backend).
  void Render();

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
  CameraClearFlags _clearFlags = CameraClearFlags::Sky;
  float _depth = 0.0f;
  LayerMask _cullingMask = LayerMask::Everything();
  Rect _viewportRect{0, 0, 1, 1};
  Ref<RenderTexture> _targetTexture;
};

}  // namespace Engine
