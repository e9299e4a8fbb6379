/*
 * Keeps the entries in a vector that snapshots can share, next to a cached sorted list of the live
 * ones. Add changes the vector through Writable, while SetTransforms swaps in a new one. Each
 * change also drops the cache, which Members rebuilds when next asked.
 */
#include "engine/jobs/transform_access_array.h"

#include <tbb/parallel_sort.h>

#include <algorithm>
#include <string>

#include "engine/core/errors.h"

namespace Engine {

TransformAccessArray::TransformAccessArray(std::span<Transform* const> transforms) { SetTransforms(transforms); }

Transform* TransformAccessArray::operator[](int index) const {
  if (index < 0 || index >= Length()) {
    throw ArgumentOutOfRangeError("Index " + std::to_string(index) +
                                  " is outside the transform access array of length " + std::to_string(Length()) + ".");
  }
  return (*_transforms)[static_cast<std::size_t>(index)].Get();
}

void TransformAccessArray::Add(Transform& transform) { Writable().emplace_back(&transform); }

void TransformAccessArray::SetTransforms(std::span<Transform* const> transforms) {
  _transforms = std::make_shared<Entries>(transforms.begin(), transforms.end());
  _members.reset();
}

void TransformAccessArray::Dispose() {
  _transforms.reset();
  _members.reset();
}

std::shared_ptr<const Detail::TransformMembers> TransformAccessArray::Members() const {
  if (_members != nullptr) return _members;
  auto members = std::make_shared<Detail::TransformMembers>();
  if (_transforms != nullptr) {
    members->Sorted.reserve(_transforms->size());
    for (const Ref<Transform>& entry : *_transforms) {
      // Destroyed entries read as null and are left out; two of them would otherwise count as a
      // duplicate.
      if (const Transform* transform = entry.Get()) members->Sorted.push_back(transform);
    }
  }
  tbb::parallel_sort(members->Sorted.begin(), members->Sorted.end());
  // Sorting puts equal pointers side by side, so comparing neighbours is enough: A, B, B has a
  // duplicate.
  members->HasDuplicates = std::adjacent_find(members->Sorted.begin(), members->Sorted.end()) != members->Sorted.end();
  _members = members;
  return _members;
}

TransformAccessArray::Entries& TransformAccessArray::Writable() {
  _members.reset();
  if (_transforms == nullptr) {
    _transforms = std::make_shared<Entries>();
  } else if (_transforms.use_count() > 1) {
    // Appending in place could reallocate the vector while a snapshot's holder still reads it.
    _transforms = std::make_shared<Entries>(*_transforms);
  }
  return *_transforms;
}

}  // namespace Engine
