/*
 * Scales the turn by the frame time, so the angular speed stays the same at any frame rate.
 */
#include "gameplay/rotator.h"

#include "engine/time/time.h"

namespace TheGame {

void Rotator::onFrame() {
  const float degrees = Speed * Engine::Time::Delta();
  if (Local) {
    GetTransform().Rotate(Axis, degrees, RelativeTo);
  } else if (PivotPoint) {
    GetTransform().RotateAround(PivotPoint->Position(), Axis, degrees);
  }
}

}  // namespace TheGame
