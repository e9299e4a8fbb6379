#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/base_event_data.h"
#include "engine/ui/raycast_result.h"

namespace Engine {

class Camera;

enum class PointerButton { Left, Right, Middle };

/// The state of one pointer as the event system tracks it from press to release. Pointer ids:
/// -1 the left mouse button (and the mouse cursor), -2 the right, -3 the middle button; touches use
/// their finger ids, 0 and up. Touches count as left presses.
class PointerEventData final : public BaseEventData {
 public:
  static constexpr int LeftMouseId = -1;
  static constexpr int RightMouseId = -2;
  static constexpr int MiddleMouseId = -3;

  PointerEventData(EventSystem& system, int pointerId);

  /// Whether the pointer moved since the event before.
  bool IsPointerMoving() const { return Delta != Vector2(0, 0); }
  /// The event camera of the element the pointer was pressed on (null for screen-pixel canvases).
  Camera* PressEventCamera() const;

  int PointerId;
  PointerButton Button;
  /// Screen pixels from the lower-left corner.
  Vector2 Position{0, 0};
  /// Movement since the event before.
  Vector2 Delta{0, 0};
  Vector2 PressPosition{0, 0};
  /// The object the pointer is over, and every object between it and the ancestor it shares with
  /// the one before (those that were sent enter events).
  Ref<SceneObject> PointerEnter;
  std::vector<Ref<SceneObject>> Hovered;
  /// The object that took the press (the first with a down handler, else with a click handler),
  /// the object actually under the press, and the object that will get the click.
  Ref<SceneObject> PointerPress;
  Ref<SceneObject> RawPointerPress;
  Ref<SceneObject> PointerClick;
  /// The object last pressed, for counting double clicks.
  Ref<SceneObject> LastPress;
  Ref<SceneObject> PointerDrag;
  RaycastResult CurrentRaycast;
  RaycastResult PressRaycast;
  bool Pressed = false;
  bool EligibleForClick = false;
  bool Dragging = false;
  /// Drags begin only after the pointer moved the event system's threshold; draggable controls
  /// that follow the pointer at once turn it off when a press may start a drag.
  bool UseDragThreshold = true;
  int ClickCount = 0;
  /// Unscaled seconds of the last press.
  float ClickTime = 0;
};

}  // namespace Engine
