/*
 * Keeps the game, real and physics clocks in one shared Clock. `BeginFrame` advances game and real
 * time, after which `BeginFixedStep` moves physics time towards game time, one step per call,
 * until it returns false. Each true result needs an `EndFixedStep` after the step, or `Delta`
 * would go on reading the fixed step.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace Engine {
namespace {

struct Clock {
  double Seconds = 0;
  double UnscaledSeconds = 0;
  double FixedSeconds = 0;
  float Delta = 0;
  float UnscaledDelta = 0;
  float FixedStep = 0.02f;
  float Scale = 1;
  std::int64_t FrameCount = 0;
  bool InFixedStep = false;
  int StepsThisFrame = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

// Totals add up in double and are narrowed only when read, so small frame times are not lost as
// the sum grows.
float Time::Seconds() { return static_cast<float>(TheClock().Seconds); }
float Time::UnscaledSeconds() { return static_cast<float>(TheClock().UnscaledSeconds); }
float Time::Delta() { return TheClock().InFixedStep ? TheClock().FixedStep : TheClock().Delta; }
float Time::UnscaledDelta() { return TheClock().UnscaledDelta; }
float Time::FixedStep() { return TheClock().FixedStep; }
// The floor keeps the step above zero, because `BeginFixedStep` divides by it.
void Time::SetFixedStep(float seconds) { TheClock().FixedStep = std::max(seconds, 0.0001f); }
float Time::FixedSeconds() { return static_cast<float>(TheClock().FixedSeconds); }
float Time::Scale() { return TheClock().Scale; }
void Time::SetScale(float scale) { TheClock().Scale = std::max(scale, 0.0f); }
std::int64_t Time::FrameCount() { return TheClock().FrameCount; }
bool Time::InFixedStep() { return TheClock().InFixedStep; }

// Also puts the time scale and the fixed step back to their defaults.
void Time::Reset() { TheClock() = Clock{}; }

void Time::BeginFrame(float unscaledSeconds) {
  Clock& clock = TheClock();
  // A negative duration counts as 0, so time does not run backwards.
  const float real = std::max(unscaledSeconds, 0.0f);
  clock.StepsThisFrame = 0;
  clock.UnscaledDelta = real;
  clock.Delta = real * clock.Scale;
  clock.UnscaledSeconds += real;
  clock.Seconds += static_cast<double>(clock.Delta);
  ++clock.FrameCount;
}

bool Time::BeginFixedStep() {
  Clock& clock = TheClock();
  // A small tolerance keeps steps that are due only up to rounding from slipping a frame.
  if (clock.FixedSeconds + clock.FixedStep > clock.Seconds + 1e-7) return false;
  // With the default step, 0.3333333 / 0.02 is about 16.7, which truncates to 16 and gives at most
  // 17 steps a frame.
  const int maximumSteps = static_cast<int>(MaximumPhysicsCatchUp / clock.FixedStep) + 1;
  if (clock.StepsThisFrame >= maximumSteps) {
    // Drops the remaining backlog by moving physics time up to game time, so the next frame does
    // not inherit it.
    clock.FixedSeconds = clock.Seconds;
    return false;
  }
  ++clock.StepsThisFrame;
  clock.FixedSeconds += clock.FixedStep;
  clock.InFixedStep = true;
  return true;
}

void Time::EndFixedStep() { TheClock().InFixedStep = false; }

}  // namespace Engine
