#pragma once

// Free helpers on the engine's scalar and vector types. Angles are in degrees.

#include "engine/math/vector.h"

namespace Engine {

constexpr Vector3 Vector3Zero() { return {0, 0, 0}; }
constexpr Vector3 Vector3One() { return {1, 1, 1}; }
constexpr Vector3 Vector3Up() { return {0, 1, 0}; }
constexpr Vector3 Vector3Down() { return {0, -1, 0}; }
constexpr Vector3 Vector3Right() { return {1, 0, 0}; }
constexpr Vector3 Vector3Left() { return {-1, 0, 0}; }
constexpr Vector3 Vector3Forward() { return {0, 0, 1}; }
constexpr Vector3 Vector3Back() { return {0, 0, -1}; }

constexpr Vector2 Vector2Zero() { return {0, 0}; }
constexpr Vector2 Vector2One() { return {1, 1}; }
constexpr Vector2 Vector2Up() { return {0, 1}; }
constexpr Vector2 Vector2Right() { return {1, 0}; }

/// Steps from current towards target by at most maxDelta and never past it.
/// A negative maxDelta moves away from target.
float MoveTowards(float current, float target, float maxDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

/// Linear interpolation with t clamped to [0, 1]; t = 1 gives exactly b.
float Lerp(float a, float b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);

float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);

float Magnitude(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float SqrMagnitude(Vector3 v);

/// The unit vector along v; the zero vector stays zero. Accurate for very small and very large
/// finite vectors too.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);

/// The standard cross product; in our left-handed frame Cross(Up, Forward) is Right.
Vector3 Cross(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);

/// The unsigned angle between two directions in degrees, in [0, 180]; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);

/// v shortened to at most maxLength (a negative limit counts as zero); direction is kept.
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);

/// Component-wise product.
Vector2 Scale(Vector2 a, Vector2 b);
Vector3 Scale(Vector3 a, Vector3 b);

}  // namespace Engine
