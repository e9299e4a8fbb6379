#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/rich_text_markup.h"
#include "engine/ui/text_label.h"

namespace Engine {

/// The rich-text label: its text is markup (see RichTextMarkup) that draws as styled runs over the
/// label's colour and font size. `MaxVisibleCharacters` shows only the first characters of the
/// plain text (tags do not count), for typewriter effects.
class RichText final : public TextLabel {
 public:
  static constexpr int AllCharacters = INT_MAX;

  RichText() = default;
  RichText(const RichText&) = default;

  /// Every run of the text, invisible characters included.
  std::vector<TextRun> Runs() const;
  /// The text without its tags.
  std::string PlainText() const;
  /// Characters (code points) of the plain text.
  int CharacterCount() const;

  int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
  /// Negative values count as 0.
  void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count < 0 ? 0 : count; }
  /// The runs as far as they show.
  std::vector<TextRun> VisibleRuns() const;
  std::string VisiblePlainText() const;

 private:
  TextStyle BaseStyle() const;

  int _maxVisibleCharacters = AllCharacters;
};

}  // namespace Engine
