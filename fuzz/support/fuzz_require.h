#pragma once

// The properties a fuzz target checks. A broken one stops the run with its message, so libFuzzer
// keeps the input that broke it.

#include <string_view>

namespace FuzzSupport {

/// Prints "fuzz property broken: WHAT" and aborts.
[[noreturn]] void PropertyBroken(std::string_view what);

/// Aborts through PropertyBroken unless `holds`.
inline void Require(bool holds, std::string_view what) {
  if (!holds) PropertyBroken(what);
}

}  // namespace FuzzSupport
