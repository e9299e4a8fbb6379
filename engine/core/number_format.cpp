/*
 * Turns floats and doubles into text with std::to_chars, independent of the locale.
 */
#include "engine/core/number_format.h"

#include <charconv>

namespace Engine {
namespace {

template <typename T>
std::string FormatShortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// Formatted as a float, since 0.55f widened to double would print as 0.550000011920929.
std::string FormatNumber(float value) { return FormatShortest(value); }
std::string FormatNumber(double value) { return FormatShortest(value); }

}  // namespace Engine
