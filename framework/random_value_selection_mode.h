#pragma once

#include <cstdint>

namespace Orvane {

/// How a RandomisedSet picks its values.
enum class RandomValueSelectionMode : std::int32_t {
  /// Draw one value by weight.
  Single = 0,
  /// Take every value that is not none.
  Every = 1,
  /// Draw `SelectionRounds` values by weight; a value may come up again ("With Repeats").
  SeveralWithRepeats = 2,
  /// Draw up to `SelectionRounds` different entries by weight ("With No Repeats").
  SeveralWithNoRepeats = 3,
};

}  // namespace Orvane
