#pragma once

// 32-bit integer arithmetic that wraps around (two's complement) instead of overflowing, for sizes
// computed from content values before the textures made from them check them.

#include <cstdint>

namespace Orvane::VFX {

inline int WrappingMultiply(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace Orvane::VFX
