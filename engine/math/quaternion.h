#pragma once

// Rotations as unit quaternions (glm underneath). Angles are in degrees.
// Frame: left-handed, y up, +z forward, +x right. Euler angles (x, y, z) apply z first, then x, then y,
// so Euler(0, 90, 0) turns forward into right and Euler(90, 0, 0) turns forward into down.
// glm leaves a default-constructed quaternion uninitialised: start from QuaternionIdentity().

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

using Quaternion = glm::quat;

Quaternion QuaternionIdentity();

/// The rotation by the given Euler angles in degrees: q = qy * qx * qz.
Quaternion Euler(Vector3 degrees);
/// Euler angles in degrees, each in [0, 360), with x in [0, 90] or [270, 360); Euler(ToEuler(q))
/// is the same rotation as q. At x = +/-90 degrees, where y and z turn about the same axis, z is 0.
Vector3 ToEuler(Quaternion rotation);

/// The rotation by degrees about axis (any length); a zero axis gives identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The shortest rotation that turns direction from into direction to; identity if either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The rotation whose +z is forward and whose +y is as close to up as possible. A zero forward gives
/// identity; an up that is zero or parallel to forward gives the shortest turn from +z to forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));

/// v turned by a unit rotation.
Vector3 Rotate(Quaternion rotation, Vector3 v);
/// Spherical interpolation along the shorter arc, t clamped to [0, 1]; the result is unit length.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
/// q scaled to unit length; the zero quaternion gives identity.
Quaternion Normalized(Quaternion q);
/// The inverse rotation (conjugate over squared length); the zero quaternion gives identity.
Quaternion Inverse(Quaternion q);
/// The angle in degrees, in [0, 180], of the rotation that takes a to b.
float AngleBetween(Quaternion a, Quaternion b);
/// Turns from towards to by at most maxDegrees; returns to itself once it is within reach.
/// A negative step stays at from.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Engine
