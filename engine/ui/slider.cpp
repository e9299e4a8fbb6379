#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

RectTransform* ParentRect(const RectTransform* rect) {
  if (rect == nullptr) return nullptr;
  const SceneObject* parent = rect->GetSceneObject().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Slider::SetMinValue(float value) {
  if (_minValue == value) return;
  _minValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (_maxValue == value) return;
  _maxValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  if (_wholeNumbers == whole) return;
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  const float range = _maxValue - _minValue;
  if (std::abs(range) < 1e-6f) return 0;
  return Clamp01((_value - _minValue) / range);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) return;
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

RectTransform* Slider::HandleRect() const { return _handleRect.Get(); }

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  _dragOffset = {0, 0};
  const RectTransform* handle = _handleRect.Get();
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

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  // Along the own axis, with no explicit neighbour that way, navigation steps the value.
  float direction = 0;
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
    Set(_value + direction * (Reversed() ? -StepSize() : StepSize()), true);
    return;
  }
  Selectable::OnMove(eventData);
}

Selectable* Slider::FindSelectableOnLeft() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Selectable* Slider::FindSelectableOnRight() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Selectable* Slider::FindSelectableOnUp() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Selectable* Slider::FindSelectableOnDown() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnDown();
}

void Slider::onEnable() {
  Selectable::onEnable();
  Set(_value, false);
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  const float clamped = ClampValue(value);
  if (_value == clamped) return;
  _value = clamped;
  UpdateVisuals();
  if (notify) OnValueChanged.Invoke(_value);
}

float Slider::ClampValue(float value) const {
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
    if (image != nullptr && image->Type() == ImageType::Filled) {
      image->SetFillAmount(fraction);
    } else if (Reversed()) {
      min[axis] = 1 - fraction;
    } else {
      max[axis] = fraction;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    min[axis] = max[axis] = Reversed() ? 1 - fraction : fraction;
    handle->SetAnchors(min, max);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() && eventData.Button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  const RectTransform* track = _handleRect ? ParentRect(_handleRect.Get()) : ParentRect(_fillRect.Get());
  if (track == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  if (!(extent > 0)) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  const float fraction = Clamp01((*local - area.Position() - _dragOffset)[axis] / extent);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

bool Slider::Horizontal() const {
  return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::StepSize() const { return _wholeNumbers ? 1 : (_maxValue - _minValue) * 0.1f; }

}  // namespace Engine
