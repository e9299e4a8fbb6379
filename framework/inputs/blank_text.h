#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Orvane::Inputs {

/// Whether the text is empty or only white space: how an unset axis, button or controller name reads.
inline bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Orvane::Inputs
