#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace App {

FramePacer::FramePacer(FramePacing pacing) : _pacing(pacing) {}

float FramePacer::NextStepSeconds() {
  if (_pacing == FramePacing::FixedStep) return FixedStepSeconds;
  const Clock::time_point now = Clock::now();
  const double elapsed =
      _started ? std::chrono::duration<double>(now - _frameStart).count() : 1.0 / TargetFramesPerSecond;
  _frameStart = now;
  _started = true;
  return ClampStep(elapsed);
}

void FramePacer::WaitForNextFrame(bool applicationPaused) {
  const bool sleeps = _pacing == FramePacing::Sleep || (_pacing == FramePacing::VSync && applicationPaused);
  if (!sleeps || !_started) return;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / TargetFramesPerSecond));
  std::this_thread::sleep_until(_frameStart + frame);
}

float FramePacer::ClampStep(double seconds) {
  if (!(seconds > 0.0)) return 0.0f;  // also a clock that went backwards or a NaN
  return static_cast<float>(std::min(seconds, static_cast<double>(MaxStepSeconds)));
}

}  // namespace App
