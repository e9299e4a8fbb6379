/*
 * Turns drags and navigation steps into changes of one value. A permitted drag goes to the derived
 * control's `UpdateDrag`, while `OnMove` either steps the value or leaves the move to Selectable.
 * `Set` is where the value is stored: it constrains the value, refreshes the visuals and then
 * notifies, in that order.
 */
#include "engine/ui/axis_selectable.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* AxisSelectable::HandleRect() const { return _handleRect.Get(); }

void AxisSelectable::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void AxisSelectable::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void AxisSelectable::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void AxisSelectable::OnMove(AxisEventData& eventData) {
  // A control that is inactive or not interactable keeps its value, but the base class still
  // handles the move.
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  // Along the own axis, with no explicit neighbour that way, navigation steps the value.
  float direction = 0;
  // The overridden finders below return null along the own axis in Automatic mode, which is what
  // lets the step happen. In another mode, a neighbour found that way takes the move instead.
  Selectable* neighbour = nullptr;
  switch (eventData.MoveDir) {
    case MoveDirection::Left:
      direction = Horizontal() ? -1 : 0;
      neighbour = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      direction = Horizontal() ? 1 : 0;
      neighbour = FindSelectableOnRight();
      break;
    case MoveDirection::Down:
      direction = Horizontal() ? 0 : -1;
      neighbour = FindSelectableOnDown();
      break;
    case MoveDirection::Up:
      direction = Horizontal() ? 0 : 1;
      neighbour = FindSelectableOnUp();
      break;
    case MoveDirection::None:
      break;
  }
  if (direction != 0 && neighbour == nullptr) {
    // Reversal flips the sign: at 0.5 with a step of 0.1, Right on a reversed horizontal control
    // asks for 0.5 + 1 * -0.1 = 0.4. `Set` then constrains the result.
    Set(_value + direction * (Reversed() ? -StepSize() : StepSize()), true);
    return;
  }
  Selectable::OnMove(eventData);
}

// Hides the automatic neighbour only when left lies on the control's own axis; a vertical control
// still navigates left. The other three finders follow the same rule for their directions.
Selectable* AxisSelectable::FindSelectableOnLeft() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Selectable* AxisSelectable::FindSelectableOnRight() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Selectable* AxisSelectable::FindSelectableOnUp() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Selectable* AxisSelectable::FindSelectableOnDown() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnDown();
}

void AxisSelectable::onEnable() {
  Selectable::onEnable();
  // Applies the derived control's constraint to the stored value without notifying listeners.
  Set(_value, false);
  // Needed even after `Set`, which returns before refreshing the visuals when the value is
  // unchanged.
  UpdateVisuals();
}

void AxisSelectable::Set(float value, bool notify) {
  // NaN is unequal to itself, so once stored it would defeat the equality check below.
  if (std::isnan(value)) return;
  const float constrained = Constrained(value);
  // Compares after constraining, so pushing past a limit the value already sits at raises no
  // event.
  if (_value == constrained) return;
  _value = constrained;
  UpdateVisuals();
  // Listeners run last, so one that reads `Value` sees the new value and refreshed visuals.
  if (notify) OnValueChanged.Invoke(_value);
}

bool AxisSelectable::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() && eventData.Button == PointerButton::Left;
}

// Null when there is no rectangle, no parent, or no RectTransform on the parent.
RectTransform* AxisSelectable::TrackOf(const RectTransform* rect) {
  if (rect == nullptr) return nullptr;
  const SceneObject* parent = rect->GetSceneObject().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace Engine
