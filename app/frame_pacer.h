#pragma once

#include <chrono>

namespace App {

/// How the window loop keeps time.
enum class FramePacing {
  /// The display's refresh paces presenting; frames take the real time that passed.
  VSync,
  /// Frames take the real time that passed and the loop sleeps up to the target rate.
  Sleep,
  /// As fast as possible with every frame a fixed step long (offscreen runs, so they repeat exactly).
  FixedStep,
};

/// The frame clock of the window loop: how long each frame's step is, and the wait between frames.
class FramePacer {
 public:
  static constexpr double TargetFramesPerSecond = 60.0;
  static constexpr float FixedStepSeconds = 1.0f / 60.0f;
  /// The longest step a frame takes, so that a stall (a breakpoint, a dragged window) does not
  /// make the game leap ahead.
  static constexpr float MaxStepSeconds = 0.1f;

  explicit FramePacer(FramePacing pacing);

  FramePacing Pacing() const { return _pacing; }
  /// The length of the frame about to run: the time since the previous call, clamped to
  /// [0, MaxStepSeconds]; the fixed step when pacing is fixed; a target-rate frame on the first call.
  float NextStepSeconds();
  /// Sleeps until the target rate's next frame is due when pacing sleeps, or when the application is
  /// paused and the display might not hold presenting back (a minimised window); returns at once otherwise.
  void WaitForNextFrame(bool applicationPaused = false);

  /// A measured frame length as the game gets it.
  static float ClampStep(double seconds);

 private:
  using Clock = std::chrono::steady_clock;

  FramePacing _pacing;
  Clock::time_point _frameStart;
  bool _started = false;
};

}  // namespace App
