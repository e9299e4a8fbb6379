/*
 * Measures each frame's step on a steady clock and sleeps out what is left of the frame.
 * NextStepSeconds marks the frame's start, and a later WaitForNextFrame counts from that mark.
 * `_started` tells whether the mark can be used: Suspend clears it, and fixed-step pacing never
 * sets it.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace App {

FramePacer::FramePacer(FramePacing pacing) : _pacing(pacing) {}

FrameActivity FramePacer::ActivityFor(bool applicationPaused, bool windowShown) const {
  if (_pacing == FramePacing::FixedStep) return FrameActivity::Play;
  if (!windowShown) return FrameActivity::Asleep;
  return applicationPaused ? FrameActivity::Idle : FrameActivity::Play;
}

double FramePacer::MinimumFrameSeconds(FrameActivity activity) const {
  if (_pacing == FramePacing::FixedStep) return 0.0;
  switch (activity) {
    case FrameActivity::Play:
      return _pacing == FramePacing::Sleep ? 1.0 / TargetFramesPerSecond : 0.0;
    case FrameActivity::Idle:
      return 1.0 / IdleFramesPerSecond;
    case FrameActivity::Asleep:
      return AsleepWaitSeconds;
  }
  return 0.0;
}

float FramePacer::NextStepSeconds() {
  if (_pacing == FramePacing::FixedStep) return FixedStepSeconds;
  const Clock::time_point now = Clock::now();
  const double elapsed =
      _started ? std::chrono::duration<double>(now - _frameStart).count() : 1.0 / TargetFramesPerSecond;
  // The mark moves to now even when the step is clamped, so time cut off is dropped, not carried
  // over: a 0.5 s stall gives one 0.1 s step.
  _frameStart = now;
  _started = true;
  return ClampStep(elapsed);
}

void FramePacer::Suspend() { _started = false; }

void FramePacer::WaitForNextFrame(FrameActivity activity) {
  const double seconds = MinimumFrameSeconds(activity);
  if (seconds <= 0.0 || !_started) return;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  // Waiting for a point in time counts the work already done: after 5 ms of a 16.7 ms frame it
  // sleeps about 11.7 ms, and a frame that ran over does not wait.
  std::this_thread::sleep_until(_frameStart + frame);
}

float FramePacer::ClampStep(double seconds) {
  if (!(seconds > 0.0)) return 0.0f;  // also a clock that went backwards or a NaN
  return static_cast<float>(std::min(seconds, static_cast<double>(MaxStepSeconds)));
}

}  // namespace App
