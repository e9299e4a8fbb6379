#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// How a root canvas stands on the screen.
enum class RenderMode {
  /// Drawn over everything; world units of its elements are screen pixels.
  ScreenSpaceOverlay,
  /// Drawn by a camera on a plane `PlaneDistance` in front of it that fills the view. Without a
  /// camera it behaves as an overlay.
  ScreenSpaceCamera,
};

/// The root of a UI tree. A root canvas (one with no enabled canvas above it) sizes its
/// RectTransform to the screen (Platform::ScreenSize) divided by its scale factor and lays out every
/// element below; canvases below a root are part of the root's drawing unless they override the
/// sorting, in which case they sort on their own (lists that must draw above everything).
///
/// Draw order, which is also the order pointer hits are taken in: camera canvases, then overlay
/// canvases; within each, lower sorting orders first (camera canvases: farther planes first), then
/// canvases made earlier; within a canvas, parents before children and earlier siblings before
/// later ones. A root canvas lays out when it is enabled, in its `onLateFrame` each frame, before
/// every event dispatch and on `ForceUpdateCanvases`.
class Canvas final : public Component {
 public:
  Canvas();
  Canvas(const Canvas&) = default;

  Engine::RenderMode RenderMode() const { return _renderMode; }
  void SetRenderMode(Engine::RenderMode mode);
  /// The camera of a ScreenSpaceCamera canvas.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);
  /// Distance of the canvas plane in front of the camera (ScreenSpaceCamera).
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// A canvas below a root that sorts with its own sorting order instead of its root's drawing.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

  /// Canvas units per screen pixel: the CanvasScaler's on this object when it has an enabled one,
  /// else the own factor (1 by default). Only root canvases scale.
  float ScaleFactor() const;
  /// Non-positive or non-finite factors throw ArgumentOutOfRangeError.
  void SetScaleFactor(float factor);

  /// No enabled canvas on an object above this one.
  bool IsRootCanvas() const;
  /// The topmost enabled canvas at or above this one.
  const Canvas& RootCanvas() const;
  /// Whether this canvas draws (and takes hits) as a unit of its own: a root, or a canvas that overrides sorting.
  bool IsSortingUnit() const { return IsRootCanvas() || _overrideSorting; }
  /// The camera pointer events on this canvas are seen through: the root's live camera in
  /// ScreenSpaceCamera mode, else null (screen pixels are world units).
  Camera* EventCamera() const;

  /// Sizes and places a root canvas for the current screen, then every element below it. Does
  /// nothing on a canvas below a root (its root lays it out).
  void UpdateLayout();
  /// Lays out every enabled root canvas.
  static void ForceUpdateCanvases();
  /// The enabled canvases, in the order they were enabled; valid for the current call only.
  static std::vector<Canvas*> EnabledCanvases();

 protected:
  void onCreate() override;
  void onReset() override;
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

 private:
  void PlaceOverScreen(float scale);
  void PlaceBeforeCamera(const Camera& camera, float scale);

  Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
};

}  // namespace Engine
