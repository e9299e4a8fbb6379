#pragma once

#include <string_view>

namespace Engine {

/// The stable hash animators use for state, tag and parameter names (32-bit FNV-1a, read as a
/// signed int). The same text gives the same number in every run and on every machine.
int StringToAnimationHash(std::string_view text);

}  // namespace Engine
