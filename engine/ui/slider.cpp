/*
 * Maps a value between a minimum and a maximum to a fraction of a track and back. Pointer input
 * becomes a fraction in UpdateDrag and reaches the value through SetNormalizedValue, while
 * UpdateVisuals takes NormalizedValue and places the fill and the handle. Changing a limit or the
 * whole-number setting sets the value again, so that it meets the new rule.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Slider::SetMinValue(float value) {
  if (_minValue == value) return;
  _minValue = value;
  Set(Value(), true);
  // The fraction depends on the limits too: a value of 5 is at 0.5 between 0 and 10, but at 0.25
  // between 0 and 20, so the visuals change even when the value does not.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (_maxValue == value) return;
  _maxValue = value;
  Set(Value(), true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  if (_wholeNumbers == whole) return;
  _wholeNumbers = whole;
  Set(Value(), true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  const float range = _maxValue - _minValue;
  // Limits that almost coincide would mean dividing by nearly zero, so the slider then reads as 0.
  if (std::abs(range) < 1e-6f) return 0;
  return Clamp01((Value() - _minValue) / range);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) return;
  // With limits 10 and 30, a fraction of 0.25 gives 10 + 20 * 0.25 = 15.
  SetValue(_minValue + (_maxValue - _minValue) * Clamp01(fraction));
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

RectTransform* Slider::FillRect() const { return _fillRect.Get(); }

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Reset on each press; a press beside the handle, or on a slider without one, therefore moves
  // the value straight to the pointer.
  _dragOffset = {0, 0};
  const RectTransform* handle = HandleRect();
  const Vector2 press = eventData.PressRaycast.ScreenPosition;
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, press, eventData.PressEventCamera())) {
    // Held by the handle: it keeps its place under the pointer instead of jumping to it.
    _dragOffset = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, press, eventData.PressEventCamera())
                      .value_or(Vector2(0, 0));
  } else {
    UpdateDrag(eventData);
  }
}

float Slider::Constrained(float value) const {
  // Minimum first, so that an inverted range (minimum above maximum) still gives a definite value.
  if (value < _minValue) {
    value = _minValue;
  } else if (value > _maxValue) {
    value = _maxValue;
  }
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::UpdateVisuals() {
  const int axis = Horizontal() ? 0 : 1;
  const float fraction = NormalizedValue();
  if (RectTransform* fill = _fillRect.Get()) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    Image* image = fill->GetComponent<Image>();
    // A filled image shows the fraction itself, so its rectangle keeps spanning the whole track.
    // Other fills are cut by their anchors: at 0.3 they run from 0 to 0.3, or from 0.7 to 1 when
    // reversed.
    if (image != nullptr && image->Type() == ImageType::Filled) {
      image->SetFillAmount(fraction);
    } else if (Reversed()) {
      min[axis] = 1 - fraction;
    } else {
      max[axis] = fraction;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = HandleRect()) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Both anchors meet at one point along the axis, so the fraction moves the handle without
    // stretching it.
    min[axis] = max[axis] = Reversed() ? 1 - fraction : fraction;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The handle's track takes precedence; a slider with only a fill is dragged along the fill's
  // track.
  const RectTransform* track = HandleRect() != nullptr ? TrackOf(HandleRect()) : TrackOf(_fillRect.Get());
  if (track == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  if (!(extent > 0)) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  // On a track 200 long, a point 50 from its start gives 0.25, or 0.75 when reversed. Clamping
  // holds the value at the end when the pointer runs past it.
  const float fraction = Clamp01((*local - area.Position() - _dragOffset)[axis] / extent);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

// A tenth of the range when continuous, so limits of 0 and 50 give steps of 5.
float Slider::StepSize() const { return _wholeNumbers ? 1 : (_maxValue - _minValue) * 0.1f; }

}  // namespace Engine
