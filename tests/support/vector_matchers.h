#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <ostream>

#include "engine/math/vector.h"

namespace TestSupport {

/// Matches a vector whose every coordinate lies within `tolerance` of the expected one (as three
/// EXPECT_NEAR would); a miss names both vectors, their distance and the coordinate that is off most.
/// GoogleTest itself prints a vector as bytes, so the matcher prints both vectors itself (a PrintTo
/// for glm's type would only be seen by the test files that include this header, which breaks the
/// one-definition rule of GoogleTest's printer templates).
/// The worst coordinate is the one furthest off, or one that is NaN, so a NaN never counts as near.
class Vector3NearMatcher {
 public:
  using is_gtest_matcher = void;

  Vector3NearMatcher(Engine::Vector3 expected, float tolerance) : _expected(expected), _tolerance(tolerance) {}

  bool MatchAndExplain(const Engine::Vector3& actual, std::ostream* out) const {
    int worst = 0;
    for (int axis = 1; axis < 3; ++axis) {
      const float furthest = Difference(actual, worst);
      if (!std::isnan(furthest) && !(Difference(actual, axis) <= furthest)) worst = axis;
    }
    const bool near = Difference(actual, worst) <= _tolerance;
    if (!near && out != nullptr) {
      Print(actual, out);
      *out << " is " << glm::distance(actual, _expected) << " away from ";
      Print(_expected, out);
      *out << ", " << Axis(worst) << " is off by " << Difference(actual, worst);
    }
    return near;
  }

  void DescribeTo(std::ostream* out) const {
    *out << "is within " << _tolerance << " in each coordinate of ";
    Print(_expected, out);
  }

  void DescribeNegationTo(std::ostream* out) const {
    *out << "is further than " << _tolerance << " in some coordinate from ";
    Print(_expected, out);
  }

 private:
  static char Axis(int axis) { return "xyz"[axis]; }

  static void Print(const Engine::Vector3& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
  }

  float Difference(const Engine::Vector3& actual, int axis) const { return std::abs(actual[axis] - _expected[axis]); }

  Engine::Vector3 _expected;
  float _tolerance;
};

inline Vector3NearMatcher Vector3Near(Engine::Vector3 expected, float tolerance) { return {expected, tolerance}; }

}  // namespace TestSupport
