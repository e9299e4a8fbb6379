#pragma once

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/math/vector.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A position between 0 and 1 shown by a handle that covers `Size` of its track: dragged by the
/// handle, paged by pressing the track beside it, stepped by navigation along its axis. The handle
/// is a child of its track rectangle.
class Scrollbar final : public Selectable,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IInitializePotentialDragHandler {
 public:
  Scrollbar() = default;
  Scrollbar(const Scrollbar&) = default;

  /// Raised with the new value whenever it changes (not when set to the value it has).
  BoundEvent<float> OnValueChanged;

  float Value() const { return _value; }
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
  RectTransform* HandleRect() const;
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  /// Navigation along the scrollbar's own axis changes the value instead of moving away.
  Selectable* FindSelectableOnLeft() const override;
  Selectable* FindSelectableOnRight() const override;
  Selectable* FindSelectableOnUp() const override;
  Selectable* FindSelectableOnDown() const override;

 protected:
  void onEnable() override;

 private:
  void Set(float value, bool notify);
  float Stepped(float value) const;
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData);
  /// Moves one handle's size towards the pressed point of the track.
  void Page(const PointerEventData& eventData);
  bool Horizontal() const;
  bool Reversed() const;
  float StepSize() const;

  Ref<RectTransform> _handleRect;
  ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
  float _value = 0;
  float _size = 0.2f;
  int _numberOfSteps = 0;
  Vector2 _dragOffset{0, 0};
};

}  // namespace Engine
