#pragma once

// 4x4 transform matrices (glm, column-major, column vectors: p' = M * p).

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

Matrix4 Matrix4Identity();

/// Scale, then rotate, then translate: TRS(t, r, s) * p = t + Rotate(r, s * p).
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
/// The exact inverse of TRS(position, rotation, scale). A zero scale component maps that axis to 0
/// instead of dividing by zero.
Matrix4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);
/// The general inverse; a singular matrix gives the zero matrix.
Matrix4 Inverse(const Matrix4& m);

/// A point through m, divided by the resulting w so projections work too (skipped when w is 0).
Vector3 MultiplyPoint(const Matrix4& m, Vector3 point);
/// A point through the affine part of m only: faster, for matrices without projection.
Vector3 MultiplyPointAffine(const Matrix4& m, Vector3 point);
/// A direction through m: rotated and scaled, not translated.
Vector3 MultiplyVector(const Matrix4& m, Vector3 direction);

}  // namespace Engine
