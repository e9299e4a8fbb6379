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

/// What the window loop does with its next turn, from the state of the window.
enum class FrameActivity {
  /// Draws and presents at the full rate.
  Play,
  /// The application is paused while its window still shows: draws a few frames a second, enough
  /// for the pause screen, and leaves the machine to the program the player turned to.
  Idle,
  /// Nothing of the window shows (minimised or hidden): draws nothing and waits for its events.
  Asleep,
};

/// The frame clock of the window loop: how long each frame's step is, and the wait between frames.
class FramePacer {
 public:
  static constexpr double TargetFramesPerSecond = 60.0;
  static constexpr double IdleFramesPerSecond = 10.0;
  /// How long an asleep loop waits for the window's events before it looks at the window again.
  static constexpr double AsleepWaitSeconds = 0.1;
  static constexpr float FixedStepSeconds = 1.0f / 60.0f;
  /// The longest step a frame takes, so that a stall (a breakpoint, a dragged window) does not
  /// make the game leap ahead.
  static constexpr float MaxStepSeconds = 0.1f;

  explicit FramePacer(FramePacing pacing);

  FramePacing Pacing() const { return _pacing; }
  /// What to do next. Fixed-step runs always play, so that they draw the same frames wherever they run.
  FrameActivity ActivityFor(bool applicationPaused, bool windowShown) const;
  /// The shortest time a turn of `activity` takes, the loop waiting out the rest: the target rate's
  /// frame when pacing sleeps, none when the display's refresh holds presenting back or the step is
  /// fixed, the idle rate's frame when idle and `AsleepWaitSeconds` when asleep.
  double MinimumFrameSeconds(FrameActivity activity) const;

  /// The length of the frame about to run: the time since the previous call, clamped to
  /// [0, MaxStepSeconds]; the fixed step when pacing is fixed; a target-rate frame on the first call
  /// and on the first call after `Suspend`.
  float NextStepSeconds();
  /// Forgets when the last frame began, for a loop that stops drawing: the time asleep is not a step
  /// the game has to take when drawing resumes.
  void Suspend();
  /// Sleeps until the frame begun by the last `NextStepSeconds` has lasted `MinimumFrameSeconds`.
  void WaitForNextFrame(FrameActivity activity);

  /// A measured frame length as the game gets it.
  static float ClampStep(double seconds);

 private:
  using Clock = std::chrono::steady_clock;

  FramePacing _pacing;
  Clock::time_point _frameStart;
  bool _started = false;
};

}  // namespace App
