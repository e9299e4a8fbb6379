#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

RectTransform* TrackOf(const RectTransform* handle) {
  if (handle == nullptr) return nullptr;
  const SceneObject* parent = handle->GetSceneObject().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Scrollbar::SetSize(float size) {
  _size = std::isnan(size) ? 0 : Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  _numberOfSteps = std::max(steps, 0);
  Set(_value, true);
  UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

RectTransform* Scrollbar::HandleRect() const { return _handleRect.Get(); }

void Scrollbar::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  const RectTransform* handle = _handleRect.Get();
  if (handle != nullptr && !RectTransformUtility::RectangleContainsScreenPoint(
                               *handle, eventData.PressRaycast.ScreenPosition, eventData.PressEventCamera()))
    Page(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  _dragOffset = {0, 0};
  const RectTransform* handle = _handleRect.Get();
  const Vector2 press = eventData.PressRaycast.ScreenPosition;
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, press, eventData.PressEventCamera())) {
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, press, eventData.PressEventCamera());
    if (local) _dragOffset = *local - handle->Rect().Center();
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void Scrollbar::OnMove(AxisEventData& eventData) {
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

Selectable* Scrollbar::FindSelectableOnLeft() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Selectable* Scrollbar::FindSelectableOnRight() const {
  if (Navigation().Mode == NavigationMode::Automatic && Horizontal()) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Selectable* Scrollbar::FindSelectableOnUp() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Selectable* Scrollbar::FindSelectableOnDown() const {
  if (Navigation().Mode == NavigationMode::Automatic && !Horizontal()) return nullptr;
  return Selectable::FindSelectableOnDown();
}

void Scrollbar::onEnable() {
  Selectable::onEnable();
  Set(_value, false);
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  const float stepped = Stepped(value);
  if (_value == stepped) return;
  _value = stepped;
  UpdateVisuals();
  if (notify) OnValueChanged.Invoke(_value);
}

float Scrollbar::Stepped(float value) const {
  const float clamped = Clamp01(value);
  if (_numberOfSteps <= 1) return clamped;
  const float intervals = static_cast<float>(_numberOfSteps - 1);
  return std::round(clamped * intervals) / intervals;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = _handleRect.Get();
  if (handle == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  const float movement = _value * (1 - _size);
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  min[axis] = Reversed() ? 1 - movement - _size : movement;
  max[axis] = Reversed() ? 1 - movement : movement + _size;
  handle->SetAnchors(min, max);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() && eventData.Button == PointerButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  const RectTransform* track = TrackOf(_handleRect.Get());
  if (track == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  const float remaining = extent * (1 - _size);
  if (!(remaining > 0)) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  const float handleCenter = (*local - _dragOffset - area.Position())[axis];
  const float fraction = (handleCenter - extent * _size / 2) / remaining;
  Set(Reversed() ? 1 - fraction : fraction, true);
}

void Scrollbar::Page(const PointerEventData& eventData) {
  const RectTransform* track = TrackOf(_handleRect.Get());
  if (track == nullptr) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *track, eventData.PressRaycast.ScreenPosition, eventData.PressEventCamera());
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  if (!local || !(extent > 0)) return;
  float pressed = ((*local)[axis] - area.Min()[axis]) / extent;
  if (Reversed()) pressed = 1 - pressed;
  const float handleCenter = _value * (1 - _size) + _size / 2;
  Set(pressed > handleCenter ? _value + _size : _value - _size, true);
}

bool Scrollbar::Horizontal() const {
  return _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::Reversed() const {
  return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
}

float Scrollbar::StepSize() const { return _numberOfSteps > 1 ? 1.0f / static_cast<float>(_numberOfSteps - 1) : 0.1f; }

}  // namespace Engine
