/*
 * Fits a requested window size to the limits that are given. Each limit becomes a shrink factor
 * with a name, the smallest factor wins, and both sides are scaled by it. The winner's name goes
 * into the sentence that explains the change.
 */
#include "engine/platform/window_size_fit.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::string SizeText(Vector2Int size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

/// One limit as the factor it shrinks the request by (1 when it fits), with its name.
struct Shrink {
  double Factor = 1;
  std::string Limit;
};

Shrink ForSides(Vector2Int requested, Vector2Int bounds, const std::string& name) {
  // The side that overshoots more decides: 4000x2000 in 2000x1500 gives min(1, 0.5, 0.75) = 0.5,
  // hence 2000x1000.
  const double factor =
      std::min({1.0, static_cast<double>(bounds.x) / requested.x, static_cast<double>(bounds.y) / requested.y});
  return {factor, name + " of " + SizeText(bounds)};
}

Shrink ForPixels(Vector2Int requested, std::int64_t pixels) {
  const double requestedPixels = static_cast<double>(requested.x) * requested.y;
  // The root is needed because the factor applies to both sides: a quarter of the pixels means
  // half of each side.
  const double factor = std::min(1.0, std::sqrt(static_cast<double>(pixels) / requestedPixels));
  return {factor, "the offscreen limit of " + std::to_string(pixels) + " pixels"};
}

int Scaled(int side, double factor) { return std::max(1, static_cast<int>(std::floor(side * factor))); }

}  // namespace

WindowSizeFit FitWindowSize(Vector2Int requested, const WindowSizeLimits& limits) {
  // Sides of at least 1 keep the divisions by the request away from zero.
  requested = {std::max(requested.x, 1), std::max(requested.y, 1)};
  Shrink tightest;
  const auto consider = [&](const Shrink& shrink) {
    // On a tie the limit considered first is the one named.
    if (shrink.Factor < tightest.Factor) tightest = shrink;
  };
  if (limits.Display) consider(ForSides(requested, *limits.Display, "the display's area"));
  if (limits.GpuSide) consider(ForSides(requested, {*limits.GpuSide, *limits.GpuSide}, "the GPU's largest frame"));
  if (limits.Pixels) consider(ForPixels(requested, *limits.Pixels));
  if (tightest.Factor >= 1) return {requested, {}};
  const Vector2Int size{Scaled(requested.x, tightest.Factor), Scaled(requested.y, tightest.Factor)};
  return {size, "The window of " + SizeText(requested) + " pixels does not fit " + tightest.Limit + ": it opens at " +
                    SizeText(size) + " instead."};
}

}  // namespace Engine
