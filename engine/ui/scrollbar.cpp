/*
 * Turns presses and drags on a track into a value between 0 and 1, and shows that value through
 * the handle's anchors. A press beside the handle goes to Page, while a press on it waits for
 * OnBeginDrag, which records the grip that UpdateDrag later subtracts. Both routes hand their
 * result to Set and depend on _size, because the handle can travel only over the part of the track
 * it does not cover.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Scrollbar::SetSize(float size) {
  // std::clamp hands NaN back unchanged, so NaN is turned into 0 first.
  _size = std::isnan(size) ? 0 : Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  _numberOfSteps = std::max(steps, 0);
  // Setting the current value again rounds it to the new steps, so the count has to be stored
  // before this.
  Set(Value(), true);
  UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  const RectTransform* handle = HandleRect();
  if (handle != nullptr && !RectTransformUtility::RectangleContainsScreenPoint(
                               *handle, eventData.PressRaycast.ScreenPosition, eventData.PressEventCamera()))
    Page(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  // Cleared first, so that the grip of an earlier drag does not carry over when this press missed
  // the handle.
  _dragOffset = {0, 0};
  const RectTransform* handle = HandleRect();
  const Vector2 press = eventData.PressRaycast.ScreenPosition;
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, press, eventData.PressEventCamera())) {
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, press, eventData.PressEventCamera());
    if (local) _dragOffset = *local - handle->Rect().Center();
  }
}

float Scrollbar::Constrained(float value) const {
  const float clamped = Clamp01(value);
  // A single step would leave zero intervals to divide by. With 5 steps there are 4 intervals, so
  // 0.6 becomes round(2.4) / 4 = 0.5.
  if (_numberOfSteps <= 1) return clamped;
  const float intervals = static_cast<float>(_numberOfSteps - 1);
  return std::round(clamped * intervals) / intervals;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = HandleRect();
  if (handle == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  // Value 0.5 with size 0.2 gives a movement of 0.4 and anchors from 0.4 to 0.6.
  const float movement = Value() * (1 - _size);
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  min[axis] = Reversed() ? 1 - movement - _size : movement;
  max[axis] = Reversed() ? 1 - movement : movement + _size;
  handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  const RectTransform* track = TrackOf(HandleRect());
  if (track == nullptr) return;
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  const float remaining = extent * (1 - _size);
  // A handle that fills its track has nowhere to go, and the division below would be by zero.
  if (!(remaining > 0)) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position,
                                                                              eventData.PressEventCamera());
  if (!local) return;
  const float handleCenter = (*local - _dragOffset - area.Position())[axis];
  // On a track 200 long with size 0.2, 160 remain; a handle centre at 100 gives (100 - 20) / 160 =
  // 0.5.
  const float fraction = (handleCenter - extent * _size / 2) / remaining;
  Set(Reversed() ? 1 - fraction : fraction, true);
}

void Scrollbar::Page(const PointerEventData& eventData) {
  const RectTransform* track = TrackOf(HandleRect());
  if (track == nullptr) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *track, eventData.PressRaycast.ScreenPosition, eventData.PressEventCamera());
  const int axis = Horizontal() ? 0 : 1;
  const Rect area = track->Rect();
  const float extent = area.Size()[axis];
  if (!local || !(extent > 0)) return;
  float pressed = ((*local)[axis] - area.Min()[axis]) / extent;
  if (Reversed()) pressed = 1 - pressed;
  // The centre as a share of the track, measured from the value's 0 end like the pressed point.
  const float handleCenter = Value() * (1 - _size) + _size / 2;
  Set(pressed > handleCenter ? Value() + _size : Value() - _size, true);
}

float Scrollbar::StepSize() const { return _numberOfSteps > 1 ? 1.0f / static_cast<float>(_numberOfSteps - 1) : 0.1f; }

}  // namespace Engine
