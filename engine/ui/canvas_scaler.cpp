/*
 * Turns a screen size into a canvas scale factor, either a fixed one or one derived from the ratio
 * of the screen to a reference resolution. The setters reject or clamp bad input, so
 * ScaleFactorFor can divide and blend without checking again.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// NaN fails the comparison, and infinity is caught by isfinite.
bool IsPositive(float value) { return value > 0 && std::isfinite(value); }

}  // namespace

void CanvasScaler::SetScaleFactor(float factor) {
  if (!IsPositive(factor)) throw ArgumentOutOfRangeError("A canvas scale factor must be a positive number.");
  _scaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (!IsPositive(resolution.x) || !IsPositive(resolution.y))
    throw ArgumentOutOfRangeError("A reference resolution must have a positive width and height.");
  _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _matchWidthOrHeight = std::isnan(match) ? 0 : std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _scaleFactor;
  // For a reference of 800x600, a 1600x900 screen gives ratios 2 and 1.5: Expand picks 1.5, Shrink
  // 2.
  const Vector2 ratio = screenSize / _referenceResolution;
  switch (_screenMatchMode) {
    case Engine::ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case Engine::ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case Engine::ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending the logarithms keeps the scale symmetric: halving one side and doubling the other
  // gives 1 at a match of 0.5.
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  // With ratios 2 and 1 the logarithms are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

}  // namespace Engine
