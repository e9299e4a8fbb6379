#include "engine/jobs/transform_access.h"

#include "engine/scene/transform.h"

namespace Engine {

// The world conversions match Transform's own, so a job reads and writes the same values the
// main thread would.

Vector3 TransformAccess::Position() const {
  return _hasParent ? Vector3(_parentToWorld * Vector4(_localPosition, 1.0f)) : _localPosition;
}

void TransformAccess::SetPosition(Vector3 position) {
  SetLocalPosition(_hasParent ? Vector3(_worldToParent * Vector4(position, 1.0f)) : position);
}

Quaternion TransformAccess::Rotation() const { return _hasParent ? _parentRotation * _localRotation : _localRotation; }

void TransformAccess::SetRotation(Quaternion rotation) {
  SetLocalRotation(_hasParent ? glm::normalize(glm::inverse(_parentRotation) * rotation) : rotation);
}

void TransformAccess::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  _positionChanged = true;
}

void TransformAccess::SetLocalRotation(Quaternion rotation) {
  _localRotation = rotation;
  _rotationChanged = true;
}

void TransformAccess::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  _scaleChanged = true;
}

TransformAccess TransformAccess::Capture(const Transform& transform) {
  TransformAccess access;
  access._localPosition = transform.LocalPosition();
  access._localRotation = transform.LocalRotation();
  access._localScale = transform.LocalScale();
  if (const Transform* parent = transform.Parent()) {
    access._hasParent = true;
    access._parentToWorld = parent->LocalToWorldMatrix();
    access._worldToParent = parent->WorldToLocalMatrix();
    access._parentRotation = parent->Rotation();
  }
  return access;
}

void TransformAccess::WriteBack(Transform& transform) const {
  if (_positionChanged) transform.SetLocalPosition(_localPosition);
  if (_rotationChanged) transform.SetLocalRotation(_localRotation);
  if (_scaleChanged) transform.SetLocalScale(_localScale);
}

}  // namespace Engine
