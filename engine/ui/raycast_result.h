#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

/// One UI element under a screen point.
struct RaycastResult {
  /// The object of the graphic that was hit.
  Ref<SceneObject> Object;
  Ref<Engine::Graphic> Graphic;
  /// The canvas the graphic draws with (a root, or a canvas that overrides sorting).
  Ref<Engine::Canvas> Canvas;
  /// The canvas's event camera; empty for screen-pixel canvases.
  Ref<Camera> EventCamera;
  Vector2 ScreenPosition{0, 0};
  /// Where the point meets the graphic's plane.
  Vector3 WorldPosition{0, 0, 0};
  /// The sorting order of the canvas and the graphic's place in its drawing (higher is on top).
  int SortingOrder = 0;
  int Depth = 0;
};

}  // namespace Engine
