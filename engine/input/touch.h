#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// Where a finger is in its contact with the screen, as seen in one frame.
enum class TouchPhase {
  Began,       ///< the finger touched down this frame
  Moved,       ///< it moved since the previous frame
  Stationary,  ///< it is down and did not move
  Ended,       ///< it lifted this frame; the touch is gone next frame
  Canceled,    ///< the system stopped tracking it this frame (input reset); gone next frame
};

/// One finger on the screen in the current frame. Positions are screen pixels, y up.
struct Touch {
  int FingerId = 0;
  Vector2 Position{0.0f, 0.0f};
  /// Movement since the previous frame; zero in the frame it began.
  Vector2 DeltaPosition{0.0f, 0.0f};
  TouchPhase Phase = TouchPhase::Began;
};

}  // namespace Engine
