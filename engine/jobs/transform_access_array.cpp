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
  return _transforms[static_cast<std::size_t>(index)].Get();
}

void TransformAccessArray::Add(Transform& transform) {
  _transforms.emplace_back(&transform);
  _created = true;
}

void TransformAccessArray::SetTransforms(std::span<Transform* const> transforms) {
  _transforms.assign(transforms.begin(), transforms.end());
  _created = true;
}

void TransformAccessArray::Dispose() {
  _transforms.clear();
  _created = false;
}

}  // namespace Engine
