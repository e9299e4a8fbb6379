#pragma once

namespace TheGame {

/// A span of integers from `Min` to `Max`, as content sets it. Whether `Max` itself belongs to the
/// span is up to the user, which says so.
struct IntRange {
  int Min = 0;
  int Max = 0;
};

}  // namespace TheGame
