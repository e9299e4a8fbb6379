#pragma once

#include <string_view>

namespace Orvane {

/// The framework's fixed error and log messages.
struct Exceptions {
  static constexpr std::string_view RandomisedSetSelection = "Unexpected behaviour during selection from RandomisedSet";
};

}  // namespace Orvane
