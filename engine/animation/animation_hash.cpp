#include "engine/animation/animation_hash.h"

#include <cstdint>

namespace Engine {

int StringToAnimationHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);  // modular conversion: well defined since C++20
}

}  // namespace Engine
