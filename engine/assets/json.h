#pragma once

// The JSON type of data assets and save files: keys keep their insertion order, and floating-point
// numbers are 32-bit floats, so that a number is written as the shortest text that reads back as the
// same float ("0.55", "1.0").

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace Engine
