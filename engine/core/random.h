#pragma once

// The one shared random generator of the game (PCG32, O'Neill's XSH-RR 64/32). It is our own code,
// so a seed gives the same sequence with every compiler and standard library. It starts from a fixed
// seed; tests call Seed, or save and restore the state around their work.
// Calls from several threads are safe but interleave in no fixed order.

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

class Random {
 public:
  /// The whole generator position; restoring it replays the same values.
  struct State {
    std::uint64_t Value = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static constexpr std::uint32_t DefaultSeed = 0;

  static void Seed(std::uint32_t seed);
  static State GetState();
  static void SetState(State state);

  /// The next raw 32-bit output.
  static std::uint32_t NextUInt();
  /// A float in [0, 1], both ends included.
  static float Value();
  /// A float between min and max, both ends included; min > max is allowed.
  static float Range(float min, float max);
  /// An integer in [min, max), without bias; min when max <= min.
  static int Range(int min, int max);

  /// A point uniformly inside the unit disc (edge included).
  static Vector2 InsideUnitCircle();
  /// A point uniformly inside the unit ball (surface included).
  static Vector3 InsideUnitSphere();
  /// A uniformly distributed unit direction.
  static Vector3 OnUnitSphere();
  /// A uniformly distributed rotation.
  static Quaternion RotationUniform();

  Random() = delete;
};

}  // namespace Engine
