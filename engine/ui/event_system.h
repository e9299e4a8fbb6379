#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/axis_event_data.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace Engine {

class SceneObject;

/// Routes input to the UI: pointers to the elements under them, navigation, submit, cancel and
/// text to the selected object. The most recently enabled event system is the current one.
///
/// Input arrives through the feed calls below (the input layer calls them; tests call them
/// directly). Before every dispatch the canvases are laid out. While a dispatch runs outside a
/// frame, destruction is deferred to its end, as within a frame, so a handler may destroy what is
/// being dispatched to.
///
/// Pointers: a press goes to the topmost element hit (see UiRaycaster) and up through its parents
/// to the first object with a down handler; releasing over the object that would take the click
/// clicks it. Moving more than `PixelDragThreshold` pixels while pressed drags the first object
/// with a drag handler. Enter and exit follow the mouse cursor, and each touch while it is down.
/// The mouse buttons (ids -1, -2, -3) share one cursor: a move or press at any of them moves it,
/// and only the cursor (its left-button data) sends enter and exit. A press on a control selects
/// it; a press anywhere else clears the selection.
class EventSystem final : public Component {
 public:
  EventSystem() = default;
  /// A copy has the same settings and no pointers or selection.
  EventSystem(const EventSystem& other);

  /// The current event system, or null when none is enabled.
  static EventSystem* Current();

  SceneObject* CurrentSelectedGameObject() const;
  /// Deselects the old object (deselect handlers), then selects the new one (select handlers).
  /// Selecting from inside a select or deselect handler is refused with an error line.
  void SetSelectedGameObject(SceneObject* object, BaseEventData* eventData = nullptr);
  bool AlreadySelecting() const { return _selecting; }
  /// Selected by the first navigation step when nothing is selected.
  SceneObject* FirstSelected() const;
  void SetFirstSelected(SceneObject* object);

  int PixelDragThreshold() const { return _pixelDragThreshold; }
  /// Negative thresholds count as 0.
  void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

  /// Whether the pointer is over a UI element (for game input that UI should take precedence over).
  bool IsPointerOverUi(int pointerId = PointerEventData::LeftMouseId) const;
  /// The state of a pointer the system knows, or null.
  const PointerEventData* PointerData(int pointerId) const;
  /// The elements under a screen point, topmost first, after laying out the canvases.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

  /// Pointer feed. Ids below -3 throw ArgumentOutOfRangeError. A press of a pointer that is
  /// already down releases it first; moves and releases of touches that are not down are ignored.
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  /// Navigation feed: a step, a submit and a cancel for the selected object.
  void Navigate(MoveDirection direction);
  void Submit();
  void Cancel();
  /// Text feed for the focused text field: typed text (UTF-8) and erasing one character.
  void TextInput(std::string_view text);
  void DeleteBackward();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  class DispatchScope;

  PointerEventData& Data(int pointerId, Vector2 position);
  /// Moves the mouse cursor: every mouse button's data, hovering for the cursor, drags for held buttons.
  void MoveCursor(Vector2 position);
  void MoveTouch(PointerEventData& data, Vector2 position);
  void SetPosition(PointerEventData& data, Vector2 position, const RaycastResult& hit);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data);
  void Drag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void DeselectIfSelectionChanged(SceneObject* over, BaseEventData& eventData);
  RaycastResult FirstHit(Vector2 position) const;

  Ref<SceneObject> _selected;
  Ref<SceneObject> _firstSelected;
  bool _selecting = false;
  int _pixelDragThreshold = 10;
  std::map<int, PointerEventData> _pointers;
};

}  // namespace Engine
