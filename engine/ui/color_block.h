#pragma once

#include "engine/math/color.h"

namespace Engine {

/// The tints a control lays over its target graphic in each of its states.
struct ColorBlock {
  Color NormalColor = Color::White();
  Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color PressedColor{0.78f, 0.78f, 0.78f, 1};
  Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
  Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Multiplies every tint (brightening beyond white).
  float ColorMultiplier = 1;
  /// Seconds of unscaled time a change of tint takes.
  float FadeDuration = 0.1f;

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace Engine
