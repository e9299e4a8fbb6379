#pragma once

#include "engine/scene/component.h"

namespace Orvane {

/// A development aid that loads the processor every frame to try the game at low frame rates, and
/// logs the frame's delta time, the time the load took and the resulting frame rate.
class FramerateFreezer : public Engine::Component {
 public:
  /// How far the per-frame counting loop runs; 0 or less turns the freezer off.
  int NumberForSum = 1000000;

 protected:
  void onFrame() override;
};

}  // namespace Orvane
