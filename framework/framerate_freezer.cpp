/*
 * Burns processor time once per frame with a counting loop, times the loop on a monotonic clock
 * and logs it beside the engine's own frame delta.
 */
#include "framework/framerate_freezer.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/time/time.h"

namespace Orvane {
namespace {

/// Counts from 0 up to and including `last`; the volatile counter keeps the empty loop from being removed.
double SecondsToCount(int last) {
  const auto begin = std::chrono::steady_clock::now();
  // With `last` at the largest int the counter still has to step past it to end the loop, which 64
  // bits allow.
  volatile std::int64_t counter = 0;
  while (counter <= last) counter = counter + 1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

void FramerateFreezer::onFrame() {
  if (NumberForSum <= 0) return;
  const double loopSeconds = SecondsToCount(NumberForSum);
  const float delta = Engine::Time::Delta();
  // A delta of 0 has no finite rate and reads as infinity; 0.05 gives about 20.
  const float framesPerSecond = delta > 0.0f ? 1.0f / delta : std::numeric_limits<float>::infinity();
  Engine::Log::Info("Frame delta time ~ " + Engine::FormatNumber(delta) + " sec.");
  Engine::Log::Info("Time allocated for sum ~ " + Engine::FormatNumber(loopSeconds) + " sec.");
  Engine::Log::Info("Approximate FPS ~ " + Engine::FormatNumber(framesPerSecond));
}

}  // namespace Orvane
