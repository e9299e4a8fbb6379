#pragma once

namespace Engine {

/// How a rigid body takes a force.
enum class ForceMode {
  Force,           ///< newtons, spread over the next physics step (depends on mass)
  Acceleration,    ///< metres per second squared over the next physics step (ignores mass)
  Impulse,         ///< newton-seconds, at once (depends on mass)
  VelocityChange,  ///< metres per second, at once (ignores mass)
};

}  // namespace Engine
