#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace Engine {

/// Colours written as text, as labels' colour tags and content write them: "#" and 3, 4, 6 or 8
/// hex digits (RGB, RGBA, RRGGBB, RRGGBBAA; a missing alpha is opaque), or an HTML colour name
/// (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, gray,
/// black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta). Case does not matter.
class HtmlColor {
 public:
  HtmlColor() = delete;

  /// The colour, or empty when the text is not one.
  static std::optional<Color> TryParse(std::string_view text);
};

}  // namespace Engine
