#pragma once

#include "engine/math/color.h"

namespace Engine {

/// A start value of a particle: a constant, or a value picked at random between two ends (both
/// included) for every particle. A constant draws nothing from the shared random generator.
struct MinMaxFloat {
  float Min = 0;
  float Max = 0;

  static constexpr MinMaxFloat Constant(float value) { return {value, value}; }
  static constexpr MinMaxFloat Between(float min, float max) { return {min, max}; }

  bool IsConstant() const { return Min == Max; }
  float Pick() const;

  friend bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

/// A start colour: a constant, or a colour picked at random on the straight line between two.
struct MinMaxColor {
  Color Min = Color::White();
  Color Max = Color::White();

  static constexpr MinMaxColor Constant(Color value) { return {value, value}; }
  static constexpr MinMaxColor Between(Color min, Color max) { return {min, max}; }

  bool IsConstant() const { return Min == Max; }
  Color Pick() const;

  friend bool operator==(const MinMaxColor&, const MinMaxColor&) = default;
};

}  // namespace Engine
