/*
 * Splits markup into styled runs in one pass from left to right. Parse cuts the text at angle
 * brackets and hands each candidate tag to TagState, which either changes the current style or
 * refuses the tag. Refused tags stay in the text. Append gathers the pieces into runs, and
 * Truncate and PlainText work on the finished runs.
 */
#include "engine/ui/rich_text_markup.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/ui/html_color.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative char values, which UTF-8 bytes
    // above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The whole text must be a number, so "12px" fails. Written as !(size > 0), the test rejects NaN
  // along with zero and negatives.
  if (error != std::errc() || end != text.data() + text.size() || !(size > 0) || !std::isfinite(size))
    return std::nullopt;
  return size;
}

/// The open tags while the markup is read.
class TagState {
 public:
  explicit TagState(const TextStyle& base) : _base(base) {}

  // Bold and italic only need a depth, while colour and size need stacks so that a closing tag
  // brings back the value outside it. A bold base style stays bold whatever the tags say.
  TextStyle Current() const {
    TextStyle style = _base;
    style.Bold = style.Bold || _bold > 0;
    style.Italic = style.Italic || _italic > 0;
    if (!_colors.empty()) style.Color = _colors.back();
    if (!_sizes.empty()) style.Size = _sizes.back();
    return style;
  }

  /// Applies the tag between the angle brackets; false when it is not a tag (it is then text).
  bool Apply(std::string_view tag) {
    if (EqualsIgnoringCase(tag, "b")) return Open(_bold);
    if (EqualsIgnoringCase(tag, "/b")) return Close(_bold);
    if (EqualsIgnoringCase(tag, "i")) return Open(_italic);
    if (EqualsIgnoringCase(tag, "/i")) return Close(_italic);
    if (EqualsIgnoringCase(tag, "/color")) return Pop(_colors);
    if (EqualsIgnoringCase(tag, "/size")) return Pop(_sizes);
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (EqualsIgnoringCase(name, "color")) return Push(_colors, HtmlColor::TryParse(value));
    if (EqualsIgnoringCase(name, "size")) return Push(_sizes, ParseSize(value));
    return false;
  }

 private:
  static bool Open(int& depth) {
    ++depth;
    return true;
  }
  static bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }
  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    // A value that did not parse opens nothing, so "<size=0>x</size>" with no other size open
    // shows entirely as written.
    if (!value) return false;
    stack.push_back(*value);
    return true;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  TextStyle _base;
  int _bold = 0;
  int _italic = 0;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
};

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  // Text in an unchanged style joins the last run. This also merges a literal "<" with the text
  // around it.
  if (runs.empty() || !(runs.back().Style == style)) runs.push_back({std::string(), style});
  runs.back().Text.append(text);
}

}  // namespace

std::vector<TextRun> RichTextMarkup::Parse(std::string_view markup, const TextStyle& base) {
  std::vector<TextRun> runs;
  TagState state(base);
  std::size_t offset = 0;
  while (offset < markup.size()) {
    const std::size_t open = markup.find('<', offset);
    if (open == std::string_view::npos) {
      Append(runs, markup.substr(offset), state.Current());
      break;
    }
    Append(runs, markup.substr(offset, open - offset), state.Current());
    const std::size_t close = markup.find('>', open + 1);
    if (close != std::string_view::npos && state.Apply(markup.substr(open + 1, close - open - 1))) {
      offset = close + 1;
    } else {
      // Only the bracket becomes text and reading resumes right after it, so a real tag further on
      // is still found: in "1 < 2 <b>x</b>" the first "<" is literal and the x is bold.
      Append(runs, "<", state.Current());
      offset = open + 1;
    }
  }
  return runs;
}

std::vector<TextRun> RichTextMarkup::Truncate(std::vector<TextRun> runs, std::size_t maxCharacters) {
  std::size_t left = maxCharacters;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::size_t count = Utf8::CharacterCount(runs[i].Text);
    // Runs of 3 and 4 characters with a limit of 5 leave 2 for the second run, which is cut there.
    if (count < left) {
      left -= count;
      continue;
    }
    runs[i].Text = std::string(Utf8::Prefix(runs[i].Text, left));
    // `left` is 0 only when the limit itself is 0, because the loop goes on only while some
    // remains. The run is then dropped, not kept empty.
    runs.resize(left == 0 ? i : i + 1);
    break;
  }
  return runs;
}

std::string RichTextMarkup::PlainText(const std::vector<TextRun>& runs) {
  std::string text;
  for (const TextRun& run : runs) text += run.Text;
  return text;
}

}  // namespace Engine
