#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace Engine {

/// What a window's drawable may be at most; a limit left out does not apply.
struct WindowSizeLimits {
  /// The display area a window on it may cover (its usable bounds; its full bounds when full screen).
  std::optional<Vector2Int> Display;
  /// The longest side the GPU can draw into: the least of its largest texture, renderbuffer and viewport.
  std::optional<int> GpuSide;
  /// The most pixels an offscreen frame may have, so that a screenshot stays within memory and time.
  std::optional<std::int64_t> Pixels;
};

/// The most pixels an offscreen window gets: 8192 x 8192.
inline constexpr std::int64_t MaxOffscreenPixels = std::int64_t{4096} * 4096;

/// The size a window gets for a request, and why it differs when it does.
struct WindowSizeFit {
  Vector2Int Size;
  /// Empty when the request fits; else one sentence naming the request, the size used and the limit.
  std::string Reason;
};

/// Shrinks `requested` to fit every limit, keeping its shape (both sides scaled by the same factor,
/// rounded down, at least 1 pixel each), so that a screenshot shows the same picture, only smaller.
WindowSizeFit FitWindowSize(Vector2Int requested, const WindowSizeLimits& limits);

}  // namespace Engine
