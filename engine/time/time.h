#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock. Readings are constant within a frame; inside a physics step `Delta` reads the
/// fixed step. Scaled time stands still while the time scale is 0.
class Time {
 public:
  /// Scaled game seconds since start.
  static float Seconds();
  /// Real seconds since start, ignoring the time scale.
  static float UnscaledSeconds();
  static float Delta();
  static float UnscaledDelta();
  /// Seconds of one physics step (0.02 by default).
  static float FixedStep();
  static void SetFixedStep(float seconds);
  /// Game seconds at the current physics step.
  static float FixedSeconds();
  static float Scale();
  /// Negative scales are taken as 0.
  static void SetScale(float scale);
  static std::int64_t FrameCount();
  static bool InFixedStep();

  /// The most physics time one frame catches up on; a longer backlog is dropped, so that a stall
  /// does not run hundreds of physics steps at once.
  static constexpr float MaximumPhysicsCatchUp = 0.3333333f;

 private:
  friend class Runtime;

  static void Reset();
  static void BeginFrame(float unscaledSeconds);
  /// Advances the physics clock by one step when one is due; false when none is.
  static bool BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace Engine
