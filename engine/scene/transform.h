#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Space { World, Self };

/// Placement of a scene object: local position, rotation and scale relative to the parent, and
/// the parent and ordered children of the hierarchy. Every scene object has exactly one, first
/// among its components.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) {
    _localPosition = position;
    NoteChange();
  }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    NoteChange();
  }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    NoteChange();
  }
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  /// World scale, ignoring skew.
  Vector3 LossyScale() const;

  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;

  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  /// Rotation only.
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  /// Rotation and scale.
  Vector3 TransformVector(Vector3 vector) const;

  /// Rotates by Euler angles (degrees, z then x then y) about the own axes or the world axes.
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  /// Turns position and orientation about a world point and world axis.
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3(0, 1, 0));

  Transform* Parent() const;
  /// Moves the object under a new parent (null: the root of its scene). With `worldPositionStays`
  /// the world placement is kept, otherwise the local values are. Refuses cycles.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;
  std::vector<Transform*> Children() const;
  /// The first direct child with that name, or null.
  Transform* Find(std::string_view name) const;
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  /// Counts every change of any transform's local values or parent in this process. Systems that
  /// mirror placements (physics) skip their per-object checks while it has not moved on.
  static std::uint64_t ChangeCount() { return _changeCount; }

 private:
  static void NoteChange() { ++_changeCount; }
  static inline std::uint64_t _changeCount = 0;

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation = glm::identity<Quaternion>();
  Vector3 _localScale{1, 1, 1};
};

}  // namespace Engine
