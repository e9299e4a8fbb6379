#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/localization.h"

namespace Engine {
class RichText;
}

namespace TestSupport {

/// A localized label whose text, in one interface language, does not fit its rectangle.
struct LabelMisfit {
  /// The label's scene object as "Canvas/Child/Label".
  std::string Path;
  Orvane::Localization::Languages Language = Orvane::Localization::Languages::EN;
  std::string Text;
  /// What overflows, with the sizes.
  std::string Problem;
};

std::ostream& operator<<(std::ostream& out, const LabelMisfit& misfit);

/// Why the label's current text does not fit its rectangle as laid out now, or none when it fits.
/// Labels always wrap, so text fits when no single word is wider than the rectangle (the line would
/// break inside the word) and the wrapped lines are no taller than it.
std::optional<std::string> LabelFitProblem(const Engine::RichText& label);

/// Every active, localized rich-text label under the loaded scenes' canvases, laid out at the
/// game's reference screen in each interface language in turn (switched through the settings, so
/// the localizers rewrite their labels), and the ones that do not fit. Every language is a real
/// switch: the walk starts after the current language and ends on it again, and the screen size
/// is put back afterwards.
std::vector<LabelMisfit> FindLabelMisfits();

}  // namespace TestSupport
