#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/json.h"

namespace FuzzSupport {

/// The input as the JSON of a data file, or none when it is not JSON (reading the file refuses
/// such text before any loader sees it).
inline std::optional<Engine::Json> ParseContent(const std::uint8_t* data, std::size_t size) {
  Engine::Json json = Engine::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

/// Whether every component of a colour is a number from 0 to 1.
template <class Color>
bool IsUnitColor(const Color& color) {
  for (const float component : {color.r, color.g, color.b, color.a}) {
    if (!(component >= 0.0f && component <= 1.0f)) return false;
  }
  return true;
}

}  // namespace FuzzSupport
