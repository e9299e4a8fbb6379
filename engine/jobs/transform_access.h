#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

class Transform;
namespace Detail {
class TransformJob;

/// Where a parent was when a job was scheduled; shared by all of its children in that job.
struct ParentPlacement {
  Matrix4 ToWorld{1.0f};
  Matrix4 FromWorld{1.0f};
  Quaternion Rotation = QuaternionIdentity();
};
}  // namespace Detail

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

  enum Changed : std::uint8_t { PositionChanged = 1, RotationChanged = 2, ScaleChanged = 4 };

  /// Main thread only: the copy a job works on (`parent` null for a root, else it must outlive
  /// the copy), and the write-back of what it changed.
  static TransformAccess Capture(const Transform& transform, const Detail::ParentPlacement* parent);
  void WriteBack(Transform& transform) const;
  bool HasChanges() const { return _changed != 0; }

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation = QuaternionIdentity();
  Vector3 _localScale{1, 1, 1};
  const Detail::ParentPlacement* _parent = nullptr;
  std::uint8_t _changed = 0;
};

}  // namespace Engine
