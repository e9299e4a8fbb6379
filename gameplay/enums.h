#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_values.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace TheGame {

/// Operations on enumerations that content indexes tables by.
class Enums {
 public:
  Enums() = delete;

  /// Replaces `list` by default values, one slot for every value from 0 to E's last listed value, so
  /// that the list can be indexed by any value of E. An enumeration whose underlying type is not a
  /// 32-bit integer throws InvalidCastError, and a negative last value ArgumentOutOfRangeError; the
  /// list is then left as it was.
  template <Engine::ListedEnum E, class T>
  static void RecreateList(std::vector<T>& list) {
    static_assert(!Engine::EnumValues<E>::Values.empty(), "RecreateList needs an enumeration with values");
    if (!std::is_same_v<std::underlying_type_t<E>, std::int32_t>) {
      throw Engine::InvalidCastError("RecreateList: " + Engine::ShortTypeName<E>() +
                                     " is not an enumeration over a 32-bit integer.");
    }
    const auto last = static_cast<std::int64_t>(Engine::EnumValues<E>::Values.back());
    if (last < 0) {
      throw Engine::ArgumentOutOfRangeError("RecreateList: the last value of " + Engine::ShortTypeName<E>() +
                                            " is negative.");
    }
    list = std::vector<T>(static_cast<std::size_t>(last) + 1);
  }
};

}  // namespace TheGame
