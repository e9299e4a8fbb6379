#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/ref.h"

namespace Orvane {

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace Detail

/// Whether a set's value counts as none: an empty or destroyed reference, a null pointer or an
/// empty optional. Values of any other type are never none.
template <class T>
bool IsNone(const T& value) {
  if constexpr (std::is_base_of_v<Engine::RefBase, T>) {
    return !value.IsAlive();
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (Detail::IsOptional<T>::value) {
    return !value.has_value();
  } else {
    return false;
  }
}

/// One value of a RandomisedSet with its part in the selection.
template <class T>
struct RandomisedSetEntry {
  /// The value handed out; may be none.
  T Value{};
  /// Taken in every selection, outside the draw.
  bool Always = false;
  /// Relative chance in the draw (0 or more); unused when `Always` is set.
  float Weight = 0.0f;

  friend bool operator==(const RandomisedSetEntry&, const RandomisedSetEntry&) = default;
};

}  // namespace Orvane
