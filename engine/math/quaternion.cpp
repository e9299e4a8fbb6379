#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

// Below this cos(x) the y and z axes coincide (gimbal lock) and z is folded into y. Float rounding in
// a quaternion meant to be at x = 90 leaves cos(x) near 3e-7; the fold errs by at most this many radians.
constexpr double GimbalCosine = 1e-5;

// Two directions this close to opposite take a half turn about a perpendicular axis.
constexpr float OppositeTolerance = 1e-6f;

float WrapDegrees(double radians) {
  float degrees = static_cast<float>(radians * (180.0 / 3.14159265358979323846));
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0.0f) {
    degrees += 360.0f;
  }
  // A tiny negative angle rounds up to exactly 360 after the addition.
  return degrees >= 360.0f ? 0.0f : degrees;
}

Vector3 AnyPerpendicular(Vector3 unit) {
  Vector3 axis = Cross(unit, Vector3Right());
  if (SqrMagnitude(axis) < 1e-4f) {
    axis = Cross(unit, Vector3Up());
  }
  return Normalized(axis);
}

}  // namespace

Quaternion QuaternionIdentity() { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, Vector3Up()) * AngleAxis(degrees.x, Vector3Right()) *
         AngleAxis(degrees.z, Vector3Forward());
}

Vector3 ToEuler(Quaternion rotation) {
  double length = std::sqrt(double(rotation.w) * rotation.w + double(rotation.x) * rotation.x +
                            double(rotation.y) * rotation.y + double(rotation.z) * rotation.z);
  if (length == 0.0) {
    return Vector3Zero();
  }
  double w = rotation.w / length, x = rotation.x / length;
  double y = rotation.y / length, z = rotation.z / length;
  // Entries of the rotation matrix R = Ry * Rx * Rz (row, column) that pin down the three angles.
  double m00 = 1 - 2 * (y * y + z * z), m02 = 2 * (x * z + w * y);
  double m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z), m12 = 2 * (y * z - w * x);
  double m20 = 2 * (x * z - w * y), m22 = 1 - 2 * (x * x + y * y);
  double cosX = std::hypot(m10, m11);
  double angleX = std::atan2(-m12, cosX);
  if (cosX < GimbalCosine) {
    return Vector3(WrapDegrees(angleX), WrapDegrees(std::atan2(-m20, m00)), 0.0f);
  }
  return Vector3(WrapDegrees(angleX), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11)));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  Vector3 unit = Normalized(axis);
  if (unit == Vector3Zero()) {
    return QuaternionIdentity();
  }
  float half = glm::radians(degrees) * 0.5f;
  Vector3 v = unit * std::sin(half);
  return Quaternion(std::cos(half), v.x, v.y, v.z);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Normalized(from);
  Vector3 b = Normalized(to);
  if (a == Vector3Zero() || b == Vector3Zero()) {
    return QuaternionIdentity();
  }
  // The half-way direction turns a by half the angle; it stays accurate until a and b are opposite.
  Vector3 sum = a + b;
  if (Magnitude(sum) < OppositeTolerance) {
    Vector3 axis = AnyPerpendicular(a);
    return Quaternion(0, axis.x, axis.y, axis.z);
  }
  Vector3 half = Normalized(sum);
  Vector3 v = Cross(a, half);
  return Normalized(Quaternion(Dot(a, half), v.x, v.y, v.z));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Normalized(forward);
  if (f == Vector3Zero()) {
    return QuaternionIdentity();
  }
  Vector3 across = Cross(Normalized(up), f);
  if (Magnitude(across) < OppositeTolerance) {
    return FromToRotation(Vector3Forward(), f);
  }
  // Re-orthogonalise: for an up nearly along forward the cross product alone is not quite perpendicular.
  Vector3 right = Normalized(across - f * Dot(across, f));
  Vector3 trueUp = Cross(f, right);
  return Normalized(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Vector3 Rotate(Quaternion rotation, Vector3 v) { return rotation * v; }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  return Normalized(glm::slerp(Normalized(a), Normalized(b), std::clamp(t, 0.0f, 1.0f)));
}

Quaternion Normalized(Quaternion q) {
  float length = glm::length(q);
  if (length == 0.0f) {
    return QuaternionIdentity();
  }
  return q / length;
}

Quaternion Inverse(Quaternion q) {
  float squared = glm::dot(q, q);
  if (squared == 0.0f) {
    return QuaternionIdentity();
  }
  return glm::conjugate(q) / squared;
}

float AngleBetween(Quaternion a, Quaternion b) {
  Quaternion delta = Normalized(glm::conjugate(Normalized(a)) * Normalized(b));
  float sine = Magnitude(Vector3(delta.x, delta.y, delta.z));
  return glm::degrees(2.0f * std::atan2(sine, std::abs(delta.w)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = AngleBetween(from, to);
  if (angle == 0.0f || maxDegrees >= angle) {
    return to;
  }
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
