#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/jobs/transform_members.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace Detail {
class TransformJob;
}

/// The transforms a transform job runs over, by index. It holds references only: a transform
/// destroyed later stays in its slot and is skipped by jobs. A default-made or disposed array is
/// not created; scheduling a job over it throws InvalidOperationError. Changing the array while a
/// job over it runs leaves that job's transforms as they were at scheduling.
class TransformAccessArray {
 public:
  TransformAccessArray() = default;
  explicit TransformAccessArray(std::span<Transform* const> transforms);

  bool IsCreated() const { return _transforms != nullptr; }
  int Length() const { return _transforms == nullptr ? 0 : static_cast<int>(_transforms->size()); }
  /// The transform at index, or null once destroyed; throws ArgumentOutOfRangeError outside [0, Length).
  Transform* operator[](int index) const;

  void Add(Transform& transform);
  /// Replaces every entry.
  void SetTransforms(std::span<Transform* const> transforms);
  /// Empties the array; it reads as not created until SetTransforms or Add.
  void Dispose();

 private:
  friend class Detail::TransformJob;
  using Entries = std::vector<Ref<Transform>>;

  /// The entries as they are now, shared with a job until it completes (no per-transform copy).
  std::shared_ptr<const Entries> Snapshot() const { return _transforms; }
  /// The live entries as a set, built on the first call after a change (main thread only).
  std::shared_ptr<const Detail::TransformMembers> Members() const;
  /// The entries to change: a private copy while a job still shares them. Forgets the members.
  Entries& Writable();

  std::shared_ptr<Entries> _transforms;
  mutable std::shared_ptr<const Detail::TransformMembers> _members;
};

}  // namespace Engine
