/*
 * Builds, inverts and applies 4x4 transforms. TRS and InverseTRS both normalise the rotation
 * first, so a non-unit quaternion adds no scale and the pair stay inverse to each other. Matrices
 * are indexed by column, with the translation in m[3].
 */
#include "engine/math/matrix.h"

#include <glm/matrix.hpp>

namespace Engine {
namespace {

float SafeReciprocal(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

}  // namespace

Matrix4 Matrix4Identity() { return Matrix4(1.0f); }

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4 m = glm::mat4_cast(Normalized(rotation));
  // Scaling the columns of the rotation applies the scale before the rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

Matrix4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // (T R S)^-1 = S^-1 R^-1 T^-1: rows of the transposed rotation scaled by 1 / scale.
  glm::mat3 inverseRotation = glm::transpose(glm::mat3_cast(Normalized(rotation)));
  Vector3 inverseScale(SafeReciprocal(scale.x), SafeReciprocal(scale.y), SafeReciprocal(scale.z));
  glm::mat3 linear = inverseRotation;
  for (int column = 0; column < 3; ++column) {
    // A component-wise product on each column scales the rows, which puts the inverse scale after
    // the inverse rotation.
    linear[column] *= inverseScale;
  }
  Matrix4 m(linear);
  // The translation must be undone in the already inverted space: with position x = 4, scale 2 and
  // no rotation it is -2, so x = 4 maps to 0.5 * 4 - 2 = 0.
  m[3] = Vector4(-(linear * position), 1.0f);
  return m;
}

Matrix4 Inverse(const Matrix4& m) {
  // Only a determinant of exactly zero is caught; a nearly singular matrix is still inverted and
  // can give very large entries.
  if (glm::determinant(m) == 0.0f) {
    return Matrix4(0.0f);
  }
  return glm::inverse(m);
}

Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) {
  Vector4 result = m * Vector4(point, 1.0f);
  if (result.w == 0.0f) {
    return Vector3(result);
  }
  return Vector3(result) / result.w;
}

Vector3 MultiplyPointAffine(const Matrix4& m, Vector3 point) { return Vector3(m * Vector4(point, 1.0f)); }

// The 3x3 part leaves out the translation column.
Vector3 MultiplyVector(const Matrix4& m, Vector3 direction) { return glm::mat3(m) * direction; }

}  // namespace Engine
