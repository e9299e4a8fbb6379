#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

enum class CanvasScaleMode {
  /// A fixed scale factor, whatever the screen.
  ConstantPixelSize,
  /// The layout is authored for a reference resolution and scaled to the screen.
  ScaleWithScreenSize,
};

/// How ScaleWithScreenSize reconciles a screen whose aspect differs from the reference.
enum class ScreenMatchMode {
  /// Blends between fitting the width (0) and fitting the height (1), in log space.
  MatchWidthOrHeight,
  /// Scales so the whole reference area fits on the screen (the canvas is at least the reference size).
  Expand,
  /// Scales so the reference area covers the screen (the canvas is at most the reference size).
  Shrink,
};

/// Sets the scale factor of the root canvas on the same object, so one layout serves several
/// screen sizes.
class CanvasScaler final : public Component {
 public:
  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  CanvasScaleMode ScaleMode() const { return _scaleMode; }
  void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
  /// The factor of ConstantPixelSize; non-positive or non-finite values throw ArgumentOutOfRangeError.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  /// The resolution the layout is authored for; both sides must be positive (ArgumentOutOfRangeError).
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  Engine::ScreenMatchMode ScreenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(Engine::ScreenMatchMode mode) { _screenMatchMode = mode; }
  /// 0 matches the width, 1 the height; kept within [0, 1].
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);

  /// The canvas scale factor for a screen of the given size in pixels.
  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
  float _scaleFactor = 1;
  Vector2 _referenceResolution{800, 600};
  Engine::ScreenMatchMode _screenMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0;
};

}  // namespace Engine
