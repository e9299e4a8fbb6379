/*
 * Sets up a pointer's event record, fixing its button from the pointer id at construction.
 */
#include "engine/ui/pointer_event_data.h"

#include "engine/render/camera.h"

namespace Engine {
namespace {

// Ids other than -2 and -3 give Left, which covers -1 and the finger ids.
PointerButton ButtonOf(int pointerId) {
  if (pointerId == PointerEventData::RightMouseId) return PointerButton::Right;
  if (pointerId == PointerEventData::MiddleMouseId) return PointerButton::Middle;
  return PointerButton::Left;
}

}  // namespace

PointerEventData::PointerEventData(EventSystem& system, int pointerId)
    : BaseEventData(system), PointerId(pointerId), Button(ButtonOf(pointerId)) {}

Camera* PointerEventData::PressEventCamera() const { return PressRaycast.EventCamera.Get(); }

}  // namespace Engine
