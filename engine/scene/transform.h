#pragma once

#include <atomic>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Space { World, Self };

/// Placement of a scene object: local position, rotation and scale relative to the parent, and
/// the parent and ordered children of the hierarchy. Every scene object has exactly one, first
/// among its components.
///
/// World values (matrices, position, rotation, scale) are kept per transform and worked out again
/// only after a change of its local values or of any transform above it, or a new parent; reading an
/// unchanged transform costs no walk up the hierarchy.
///
/// Threads: any number of threads may read transforms at once (distinct or the same ones) while no
/// thread changes a transform. The local values of distinct transforms may be set from distinct
/// threads at once (SetLocalPosition, SetLocalRotation, SetLocalScale) while nothing reads a
/// transform and no hierarchy changes; the world setters read the parent, so they are not among
/// them. Parenting, sibling order and everything else stay on one thread at a time.
class Transform final : public Component {
 public:
  Transform() = default;
  /// The local values; the copy works out its world values under its own parent.
  Transform(const Transform& other);

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) {
    _localPosition = position;
    NoteLocalChange();
  }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    NoteLocalChange();
  }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    NoteLocalChange();
  }
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const { return World().Position; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const { return World().Rotation; }
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  /// World scale, ignoring skew.
  Vector3 LossyScale() const { return World().LossyScale; }

  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;

  Matrix4 LocalToWorldMatrix() const { return World().LocalToWorld; }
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

  Transform* Parent() const { return _parent; }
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

  /// Moves on with every change of any transform's local values or parent in this process. Systems
  /// that mirror placements (physics) skip their per-object checks while it has not moved on.
  static std::uint64_t ChangeCount() { return _changeCount.load(std::memory_order_relaxed); }

  /// While one is alive on a thread, that thread's changes move `ChangeCount` on once, when the
  /// outermost ends: threads that set many transforms at once (a job's write-back) then do not all
  /// contend for the one shared counter.
  class ChangeBatch {
   public:
    ChangeBatch() { ++_batchDepth; }
    ~ChangeBatch() {
      if (--_batchDepth == 0 && std::exchange(_batchChanged, false))
        _changeCount.fetch_add(1, std::memory_order_relaxed);
    }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;
  };

 private:
  friend class SceneObject;

  /// The world values that follow from the local ones and the parent's.
  struct WorldPlacement {
    Matrix4 LocalToWorld{1.0f};
    Vector3 Position{0, 0, 0};
    Quaternion Rotation = glm::identity<Quaternion>();
    Vector3 LossyScale{1, 1, 1};
  };
  /// A kept value is stale until worked out, computing while one thread works it out, then fresh.
  enum class CacheState : std::uint8_t { Stale, Computing, Fresh };

  static void NoteChange() {
    if (_batchDepth > 0) {
      _batchChanged = true;
      return;
    }
    _changeCount.fetch_add(1, std::memory_order_relaxed);
  }
  static inline std::atomic<std::uint64_t> _changeCount{0};
  static inline thread_local int _batchDepth = 0;
  static inline thread_local bool _batchChanged = false;

  /// True when the caller is to work the value out now; otherwise waits until another thread has.
  static bool ClaimRefresh(std::atomic<CacheState>& state);

  const WorldPlacement& World() const {
    if (_worldState.load(std::memory_order_acquire) == CacheState::Fresh) return _world;
    return RefreshWorld();
  }
  const WorldPlacement& RefreshWorld() const;
  WorldPlacement ComputeWorld() const;

  void NoteLocalChange() {
    NoteChange();
    InvalidateWorld();
  }
  /// Marks the world values of this transform and of everything below it stale. Below a stale
  /// transform everything is stale already, so the walk stops there.
  void InvalidateWorld();

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation = glm::identity<Quaternion>();
  Vector3 _localScale{1, 1, 1};
  /// The parent object's transform, kept by the scene object whenever its parent changes: reading
  /// it then touches only this transform (a crowd's capture reads it for every unit).
  Transform* _parent = nullptr;

  mutable std::atomic<CacheState> _worldState{CacheState::Stale};
  mutable std::atomic<CacheState> _inverseState{CacheState::Stale};
  mutable WorldPlacement _world;
  mutable Matrix4 _worldToLocal{1.0f};
};

}  // namespace Engine
