#pragma once

#include <cmath>

namespace Engine {

/// A controller reading with its rest noise removed: values within `dead` of 0 read 0 and the rest
/// of the range is stretched so that the value still grows smoothly from 0 to ±1.
inline float ApplyDeadZone(float value, float dead) {
  const float magnitude = std::fabs(value);
  if (magnitude <= dead || dead >= 1.0f) return 0.0f;
  if (dead <= 0.0f) return value;
  return std::copysign((magnitude - dead) / (1.0f - dead), value);
}

}  // namespace Engine
