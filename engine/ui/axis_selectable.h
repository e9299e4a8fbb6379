#pragma once

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

/// The four ways a one-axis control can run; its direction enum names them alike.
template <class Direction>
constexpr bool RunsHorizontally(Direction direction) {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

template <class Direction>
constexpr bool RunsReversed(Direction direction) {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

/// A control holding one value along a single axis, with a handle on a track: dragged by the
/// pointer, stepped by navigation along its own axis (which then no longer leaves the control).
/// Derived controls decide which values are allowed, how a drag maps to a value and how the value
/// is shown.
class AxisSelectable : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  /// Raised with the new value whenever it changes (not when set to the value it has).
  BoundEvent<float> OnValueChanged;

  float Value() const { return _value; }
  RectTransform* HandleRect() const;
  void SetHandleRect(RectTransform* rect);

  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  /// Navigation along the control's own axis changes the value instead of moving away.
  Selectable* FindSelectableOnLeft() const override;
  Selectable* FindSelectableOnRight() const override;
  Selectable* FindSelectableOnUp() const override;
  Selectable* FindSelectableOnDown() const override;

 protected:
  AxisSelectable() = default;
  AxisSelectable(const AxisSelectable&) = default;

  void onEnable() override;

  /// Stores the value as `Constrained` makes it; NaN is ignored.
  void Set(float value, bool notify);
  bool MayDrag(const PointerEventData& eventData) const;
  /// The rectangle a handle or fill moves in: its parent's.
  static RectTransform* TrackOf(const RectTransform* rect);

  virtual float Constrained(float value) const = 0;
  virtual void UpdateVisuals() = 0;
  virtual void UpdateDrag(const PointerEventData& eventData) = 0;
  virtual bool Horizontal() const = 0;
  virtual bool Reversed() const = 0;
  /// How far one navigation step moves the value.
  virtual float StepSize() const = 0;

 private:
  Ref<RectTransform> _handleRect;
  float _value = 0;
};

}  // namespace Engine
