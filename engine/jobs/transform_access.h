#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

class Transform;
namespace Detail {
class TransformJob;
}

/// A job's view of one transform: a copy of its local values and of its parent's placement, taken
/// on the main thread when the job is scheduled. World values are computed from that parent
/// placement, so a job that moves a parent and its child at once sees the child relative to where
/// the parent was. Changes are written back to the transform when the job completes.
class TransformAccess {
 public:
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

 private:
  friend class Detail::TransformJob;

  /// Main thread only: the copy a job works on, and the write-back of what it changed.
  static TransformAccess Capture(const Transform& transform);
  void WriteBack(Transform& transform) const;

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation = QuaternionIdentity();
  Vector3 _localScale{1, 1, 1};
  bool _hasParent = false;
  Matrix4 _parentToWorld{1.0f};
  Matrix4 _worldToParent{1.0f};
  Quaternion _parentRotation = QuaternionIdentity();
  bool _positionChanged = false;
  bool _rotationChanged = false;
  bool _scaleChanged = false;
};

}  // namespace Engine
