#include "engine/jobs/transform_access_array.h"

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
}

void TransformAccessArray::Dispose() { _transforms.reset(); }

TransformAccessArray::Entries& TransformAccessArray::Writable() {
  if (_transforms == nullptr) {
    _transforms = std::make_shared<Entries>();
  } else if (_transforms.use_count() > 1) {
    _transforms = std::make_shared<Entries>(*_transforms);
  }
  return *_transforms;
}

}  // namespace Engine
