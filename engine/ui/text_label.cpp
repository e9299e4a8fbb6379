/*
 * Accepts only positive, finite font sizes; the negated comparison also catches NaN, and a throw
 * keeps the old size.
 */
#include "engine/ui/text_label.h"

#include <cmath>

#include "engine/core/errors.h"

namespace Engine {

void TextLabel::SetFontSize(float size) {
  if (!(size > 0) || !std::isfinite(size)) throw ArgumentOutOfRangeError("A font size must be a positive number.");
  _fontSize = size;
}

}  // namespace Engine
