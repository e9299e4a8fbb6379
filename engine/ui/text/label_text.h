#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/rich_text_markup.h"

namespace Engine {

class TextLabel;

/// What a label draws: its text as styled runs, and how many characters of them show.
struct LabelText {
  std::vector<TextRun> Runs;
  std::size_t MaxVisibleCharacters = 0;

  /// A basic label's text is one run as written in the label's colour and size; a rich-text label's
  /// is its markup's runs, cut off where its visible characters end.
  static LabelText Of(const TextLabel& label);
};

}  // namespace Engine
