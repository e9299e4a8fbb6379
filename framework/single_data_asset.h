#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/object_search.h"
#include "engine/core/ref.h"

namespace Orvane {

/// The one data asset of type T the run holds (subclasses included), found once and kept until it
/// is destroyed. Throws `std::runtime_error` with `missingMessage` unless exactly one exists.
template <class T>
T& SingleDataAsset(std::string_view missingMessage) {
  static Engine::Ref<T> found;
  if (T* kept = found.Get()) return *kept;
  const std::vector<T*> candidates = Engine::FindAllObjectsOfType<T>();
  if (candidates.size() != 1) throw std::runtime_error(std::string(missingMessage));
  found = candidates.front();
  return *candidates.front();
}

}  // namespace Orvane
