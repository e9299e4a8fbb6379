#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/axis_selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, set by dragging a handle along a track or by
/// navigation along its axis. The fill rectangle stretches from the track's start to the value
/// (a Filled image as fill shows the value by its fill amount instead); the handle sits at it.
/// Fill and handle are children of their track rectangles.
class Slider final : public AxisSelectable {
 public:
  Slider() = default;
  Slider(const Slider&) = default;

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// Changing the range clamps the value into it (raising the event when that changes it).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  /// Values are rounded to whole numbers.
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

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

  void OnPointerDown(PointerEventData& eventData) override;

 private:
  float Constrained(float value) const override;
  void UpdateVisuals() override;
  void UpdateDrag(const PointerEventData& eventData) override;
  bool Horizontal() const override { return RunsHorizontally(_direction); }
  bool Reversed() const override { return RunsReversed(_direction); }
  /// 1 for whole numbers, else a tenth of the range.
  float StepSize() const override;

  Ref<RectTransform> _fillRect;
  SliderDirection _direction = SliderDirection::LeftToRight;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  /// Where in the handle the drag took hold, so the handle does not jump to the pointer.
  Vector2 _dragOffset{0, 0};
};

}  // namespace Engine
