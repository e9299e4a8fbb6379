#pragma once

#include "engine/math/vector.h"
#include "engine/ui/axis_selectable.h"

namespace Engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A position between 0 and 1 shown by a handle that covers `Size` of its track: dragged by the
/// handle, paged by pressing the track beside it, stepped by navigation along its axis. The handle
/// is a child of its track rectangle.
class Scrollbar final : public AxisSelectable, public IBeginDragHandler {
 public:
  Scrollbar() = default;
  Scrollbar(const Scrollbar&) = default;

  /// Kept within [0, 1] and, with steps, on the nearest step; NaN is ignored.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The handle's share of the track, within [0, 1].
  float Size() const { return _size; }
  void SetSize(float size);
  /// Positions the value may take, evenly spread from 0 to 1; 0 or 1 for a continuous value.
  int NumberOfSteps() const { return _numberOfSteps; }
  /// Negative counts as 0; the value moves onto the nearest step (raising the event when it changes).
  void SetNumberOfSteps(int steps);
  ScrollbarDirection Direction() const { return _direction; }
  void SetDirection(ScrollbarDirection direction);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;

 private:
  float Constrained(float value) const override;
  void UpdateVisuals() override;
  void UpdateDrag(const PointerEventData& eventData) override;
  /// Moves one handle's size towards the pressed point of the track.
  void Page(const PointerEventData& eventData);
  bool Horizontal() const override { return RunsHorizontally(_direction); }
  bool Reversed() const override { return RunsReversed(_direction); }
  float StepSize() const override;

  ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
  float _size = 0.2f;
  int _numberOfSteps = 0;
  /// Where the drag took hold, from the handle's centre.
  Vector2 _dragOffset{0, 0};
};

}  // namespace Engine
