/*
 * Implements the scalar and vector helpers that the colour, plane, ray and quaternion code builds
 * on. The 2D and 3D overloads of stepping, normalising and length clamping forward to shared
 * templates, so both sizes treat zero and extreme input alike. Angles come from normalised inputs,
 * which makes them independent of the vectors' lengths.
 */
#include "engine/math/vector_math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {
namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Shared by the vector forms: step along the line, landing exactly on target when close enough.
template <typename V>
V MoveTowardsImpl(V current, V target, float maxDelta) {
  V delta = target - current;
  float distance = glm::length(delta);
  // The zero test matters when maxDelta is negative: the first test then fails even at the target,
  // and the step below would divide by zero.
  if (distance <= maxDelta || distance == 0.0f) {
    return target;
  }
  // Scales the whole offset to length maxDelta: from (0, 0) towards (3, 4) by 1 the factor is 1 /
  // 5, giving (0.6, 0.8).
  return current + delta * (maxDelta / distance);
}

// Dividing by the largest component first keeps the squared length clear of underflow and overflow.
template <typename V>
V NormalizedImpl(V v) {
  float largest = 0.0f;
  for (int i = 0; i < V::length(); ++i) {
    largest = std::max(largest, std::abs(v[i]));
  }
  if (largest == 0.0f) {
    return V(0.0f);
  }
  // For (3e30, 4e30) the squares would overflow a float; scaled to (0.75, 1) the length is 1.25
  // and the result (0.6, 0.8).
  V scaled = v / largest;
  return scaled / glm::length(scaled);
}

template <typename V>
V ClampMagnitudeImpl(V v, float maxLength) {
  // Must come before the squaring: a limit of -2 would square to 4 and let a vector of length 1
  // through.
  maxLength = std::max(maxLength, 0.0f);
  // Comparing squares avoids a square root, and a vector within the limit is returned unchanged.
  if (glm::dot(v, v) <= maxLength * maxLength) {
    return v;
  }
  return NormalizedImpl(v) * maxLength;
}

// A zero input gives a signed zero cosine, and atan2(0, -0) would read as 180 degrees.
float AngleFromSineCosine(float sine, float cosine) {
  if (sine == 0.0f && cosine == 0.0f) {
    return 0.0f;
  }
  return glm::degrees(std::atan2(sine, cosine));
}

}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
  float delta = target - current;
  // Landing on target itself avoids overshoot and rounding drift on the last step.
  if (std::abs(delta) <= maxDelta || delta == 0.0f) {
    return target;
  }
  return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  return MoveTowardsImpl(current, target, maxDelta);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  return MoveTowardsImpl(current, target, maxDelta);
}

// The vector and colour overloads go through here, so this is the one place where t is clamped.
float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

float Distance(Vector2 a, Vector2 b) { return glm::length(b - a); }
float Distance(Vector3 a, Vector3 b) { return glm::length(b - a); }

float Magnitude(Vector2 v) { return glm::length(v); }
float Magnitude(Vector3 v) { return glm::length(v); }
float SqrMagnitude(Vector2 v) { return glm::dot(v, v); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }

Vector2 Normalized(Vector2 v) { return NormalizedImpl(v); }
Vector3 Normalized(Vector3 v) { return NormalizedImpl(v); }

Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
float Dot(Vector2 a, Vector2 b) { return glm::dot(a, b); }
float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }

float Angle(Vector2 from, Vector2 to) {
  Vector2 a = Normalized(from);
  Vector2 b = Normalized(to);
  // The absolute value drops the turning direction, so the angle is the same with from and to
  // swapped.
  return AngleFromSineCosine(std::abs(a.x * b.y - a.y * b.x), glm::dot(a, b));
}

float Angle(Vector3 from, Vector3 to) {
  Vector3 a = Normalized(from);
  Vector3 b = Normalized(to);
  // Using sine and cosine together stays accurate near 0 and 180 degrees, where an arc cosine
  // loses precision.
  return AngleFromSineCosine(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }

}  // namespace Engine
