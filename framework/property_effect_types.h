#pragma once

#include <cstdint>

namespace Orvane {

/// How a property effect combines its value with the property.
enum class PropertyEffectTypes : std::int32_t {
  Add = 0,
  Multiply = 1,
};

}  // namespace Orvane
