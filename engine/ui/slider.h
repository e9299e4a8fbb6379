#pragma once

#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/math/vector.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, set by dragging a handle along a track or by
/// navigation along its axis. The fill rectangle stretches from the track's start to the value
/// (a Filled image as fill shows the value by its fill amount instead); the handle sits at it.
/// Fill and handle are children of their track rectangles.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  Slider() = default;
  Slider(const Slider&) = default;

  /// Raised with the new value whenever it changes (not when set to the value it has).
  BoundEvent<float> OnValueChanged;

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// Changing the range clamps the value into it (raising the event when that changes it).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  /// Values are rounded to whole numbers.
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  float Value() const { return _value; }
  /// Clamped to the range (and rounded for whole numbers); NaN is ignored.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The value as a fraction of the range: 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection direction);
  RectTransform* FillRect() const;
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const;
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  /// Navigation along the slider's own axis changes the value instead of moving away.
  Selectable* FindSelectableOnLeft() const override;
  Selectable* FindSelectableOnRight() const override;
  Selectable* FindSelectableOnUp() const override;
  Selectable* FindSelectableOnDown() const override;

 protected:
  void onEnable() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData);
  bool Horizontal() const;
  bool Reversed() const;
  /// One navigation step: 1 for whole numbers, else a tenth of the range.
  float StepSize() const;

  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  SliderDirection _direction = SliderDirection::LeftToRight;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  /// Where in the handle the drag took hold, so the handle does not jump to the pointer.
  Vector2 _dragOffset{0, 0};
};

}  // namespace Engine
