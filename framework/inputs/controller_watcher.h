#pragma once

#include "engine/scene/component.h"
#include "engine/time/frame_routine.h"
#include "framework/input_type.h"

namespace Orvane::Inputs {

/// Decides the settings' current input type from the connected game controllers: `Controller`
/// while any is connected, `FallbackType` once the one in use is gone. It checks at `onStart` and
/// again every `Interval` seconds of real time, so controllers plugged in or out later are seen.
class ControllerWatcher : public Engine::Component {
 public:
  ControllerWatcher() = default;

  /// Seconds of real time between checks; zero or less checks every frame.
  float Interval = 2.0f;
  InputType FallbackType = InputType::MouseAndKeyboard;

  /// One look at the controllers the input layer reports.
  void CheckControllers() const;

 protected:
  void onStart() override;

 private:
  Engine::FrameRoutine WatchControllers();
};

}  // namespace Orvane::Inputs
