#pragma once

namespace Engine {

/// A subsystem that joins the frame at fixed points (input, physics, animation, rendering).
/// Registered with the runtime, which calls it in registration order at each point.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;

  /// Start of the frame, before any hook: read input.
  virtual void BeginFrame() {}
  /// After `onFixedStep` of one physics step: simulate the step and deliver its callbacks.
  virtual void SimulateStep(float /*seconds*/) {}
  /// After the frame routines: advance animators and particles.
  virtual void Animate() {}
  /// After `onLateFrame`: draw.
  virtual void Render() {}
};

}  // namespace Engine
