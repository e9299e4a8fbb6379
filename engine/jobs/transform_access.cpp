/*
 * Converts between local and world values through the parent placement held in the copy. The world
 * setters reduce to the local ones, which store the value and set its change bit. WriteBack later
 * passes on just the flagged values.
 */
#include "engine/jobs/transform_access.h"

#include "engine/scene/transform.h"

namespace Engine {

// The world conversions match Transform's own, so a job reads and writes the same values the
// main thread would.

Vector3 TransformAccess::Position() const {
  return _parent != nullptr ? Vector3(_parent->ToWorld * Vector4(_localPosition, 1.0f)) : _localPosition;
}

void TransformAccess::SetPosition(Vector3 position) {
  // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2, 0,
  // 0).
  SetLocalPosition(_parent != nullptr ? Vector3(_parent->FromWorld * Vector4(position, 1.0f)) : position);
}

Quaternion TransformAccess::Rotation() const {
  return _parent != nullptr ? _parent->Rotation * _localRotation : _localRotation;
}

void TransformAccess::SetRotation(Quaternion rotation) {
  // The inverse goes on the left because Rotation multiplies the parent there; normalising removes
  // rounding drift.
  SetLocalRotation(_parent != nullptr ? glm::normalize(glm::inverse(_parent->Rotation) * rotation) : rotation);
}

void TransformAccess::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  _changed |= PositionChanged;
}

void TransformAccess::SetLocalRotation(Quaternion rotation) {
  _localRotation = rotation;
  _changed |= RotationChanged;
}

void TransformAccess::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  _changed |= ScaleChanged;
}

TransformAccess TransformAccess::Capture(const Transform& transform, const Detail::ParentPlacement* parent) {
  TransformAccess access;
  access._localPosition = transform.LocalPosition();
  access._localRotation = transform.LocalRotation();
  access._localScale = transform.LocalScale();
  access._parent = parent;
  return access;
}

void TransformAccess::WriteBack(Transform& transform) const {
  // An unflagged value is left as the transform has it now: with _changed at 5, position and scale
  // are written and rotation is not.
  if ((_changed & PositionChanged) != 0) transform.SetLocalPosition(_localPosition);
  if ((_changed & RotationChanged) != 0) transform.SetLocalRotation(_localRotation);
  if ((_changed & ScaleChanged) != 0) transform.SetLocalScale(_localScale);
}

}  // namespace Engine
