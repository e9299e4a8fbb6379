#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace Engine {

/// The transforms a transform job runs over, by index. It holds references only: a transform
/// destroyed later stays in its slot and is skipped by jobs. A default-made or disposed array is
/// not created; scheduling a job over it throws InvalidOperationError.
class TransformAccessArray {
 public:
  TransformAccessArray() = default;
  explicit TransformAccessArray(std::span<Transform* const> transforms);

  bool IsCreated() const { return _created; }
  int Length() const { return static_cast<int>(_transforms.size()); }
  /// The transform at index, or null once destroyed; throws ArgumentOutOfRangeError outside [0, Length).
  Transform* operator[](int index) const;

  void Add(Transform& transform);
  /// Replaces every entry.
  void SetTransforms(std::span<Transform* const> transforms);
  /// Empties the array; it reads as not created until SetTransforms or Add.
  void Dispose();

 private:
  std::vector<Ref<Transform>> _transforms;
  bool _created = false;
};

}  // namespace Engine
