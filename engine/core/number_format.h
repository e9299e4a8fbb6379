#pragma once

// Numbers as log lines and messages print them: the shortest text that reads back as the same value.
// Whole numbers print without a decimal point ("1", "-3.5", "0.55", "1e+30").

#include <concepts>
#include <string>

namespace Engine {

std::string FormatNumber(float value);
std::string FormatNumber(double value);

template <std::integral T>
std::string FormatNumber(T value) {
  return std::to_string(value);
}

}  // namespace Engine
