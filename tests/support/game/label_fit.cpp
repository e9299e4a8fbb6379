/*
 * Finds localized labels whose text overflows, by laying each one out again and comparing the
 * result with its rectangle. FindLabelMisfits sets the reference screen, walks the languages and
 * passes each shown label to LabelFitProblem, which cuts the styled runs into words, measures each
 * alone and then lays out the whole text. Screen size and language are shared state, so the walk
 * changes them for the whole program while it runs and puts them back at the end.
 */
#include "support/game/label_fit.h"

#include <string_view>

#include "content/ui/ui_kit.h"
#include "engine/assets/object_search.h"
#include "engine/core/enum_values.h"
#include "engine/core/number_format.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/utf8.h"
#include "framework/application_settings_base.h"
#include "framework/ui/text_localizator_rich.h"

namespace TestSupport {
namespace {

using Languages = Orvane::Localization::Languages;

/// Rounding of the layout's sums; a text this much over its rectangle still shows whole.
constexpr float Slack = 0.01f;

/// The first code point of the text at `offset` (stray bytes read as themselves).
char32_t CodePointAt(std::string_view text, std::size_t offset, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[offset + i])); };
  if (length == 1) return byte(0);
  // The mask keeps the lead byte's payload: for three bytes 0x7F >> 3 is 0x0F, so E3 80 80 starts
  // with 3 and becomes 0x3000 after two shifts by six.
  char32_t code = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3Fu);
  return code;
}

bool SeparatesWords(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n' || code == U'\u3000'; }

/// The scripts the layout may break between any two characters (Chinese and its punctuation).
bool StandsAlone(char32_t code) {
  // U+3000 lies in the first range too, but Add tests for separators first, so it ends a word and
  // is dropped.
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// The text cut where lines may break, each piece keeping the styles of its characters.
class WordSplitter {
 public:
  explicit WordSplitter(const std::vector<Engine::TextRun>& runs) {
    for (const Engine::TextRun& run : runs) {
      const std::string_view text = run.Text;
      for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = Engine::Utf8::CharacterLength(text, offset);
        Add(CodePointAt(text, offset, length), text.substr(offset, length), run.Style);
        offset += length;
      }
    }
    Flush();
  }

  const std::vector<std::vector<Engine::TextRun>>& Words() const { return _words; }

 private:
  void Add(char32_t code, std::string_view character, const Engine::TextStyle& style) {
    if (SeparatesWords(code)) return Flush();
    // Flushing before and after makes such a character a word of its own: "ab中c" gives "ab", "中"
    // and "c".
    if (StandsAlone(code)) Flush();
    // A new run starts only where the style changes, so a word with mixed styles is still measured
    // as one.
    if (_word.empty() || !(_word.back().Style == style)) _word.push_back({"", style});
    _word.back().Text += character;
    if (StandsAlone(code)) Flush();
  }

  void Flush() {
    if (!_word.empty()) _words.push_back(std::move(_word));
    // A moved-from vector has no guaranteed contents, so it is cleared before the next word uses
    // it.
    _word.clear();
  }

  std::vector<std::vector<Engine::TextRun>> _words;
  std::vector<Engine::TextRun> _word;
};

std::string ObjectPath(const Engine::SceneObject& object) {
  std::string path = object.Name();
  for (const Engine::SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
    path = parent->Name() + "/" + path;
  return path;
}

/// The localized labels that show now: active, enabled and on a canvas.
std::vector<const Engine::RichText*> ShownLocalizedLabels() {
  std::vector<const Engine::RichText*> labels;
  for (const auto* localizer : Engine::FindObjectsOfTypeInScenes<Orvane::UI::TextLocalizatorRich>()) {
    const Engine::RichText* label = localizer->CachedText();
    if (!localizer->IsActiveAndEnabled() || label == nullptr || !label->IsActiveAndEnabled()) continue;
    if (label->GetComponentInParent<Engine::Canvas>() != nullptr) labels.push_back(label);
  }
  return labels;
}

/// The interface languages, starting after `current` and ending on it, so that each is a change.
std::vector<Languages> LanguagesEndingOn(Languages current) {
  const auto& all = Engine::EnumValues<Languages>::Values;
  std::vector<Languages> order;
  std::size_t start = 0;
  while (start < all.size() && all[start] != current) ++start;
  // With three languages and the current one at index 1, the steps give 2, 0 and 1.
  for (std::size_t step = 1; step <= all.size(); ++step) order.push_back(all[(start + step) % all.size()]);
  return order;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const LabelMisfit& misfit) {
  return out << misfit.Path << " in " << Orvane::Localization::LanguageName(misfit.Language) << ": \"" << misfit.Text
             << "\" " << misfit.Problem;
}

std::optional<std::string> LabelFitProblem(const Engine::RichText& label) {
  const Engine::RectTransform* rectTransform = label.GetRectTransform();
  if (rectTransform == nullptr) return "has no rectangle";
  Engine::TextLayoutSettings settings;
  settings.Rect = rectTransform->Rect();
  settings.Alignment = label.Alignment();
  const std::vector<Engine::TextRun> runs = label.Runs();
  Engine::GlyphAtlas atlas;
  Engine::TextLayouter layouter(Engine::FontLibrary::Shared(), atlas);
  const WordSplitter words(runs);
  // Words are checked before the height because a word broken across lines may still fit in
  // height, and only this test would show it.
  for (const std::vector<Engine::TextRun>& word : words.Words()) {
    const float width = layouter.PreferredSize(word, settings).x;
    // In a rectangle 100 wide, a word of 100.005 passes and one of 100.02 is reported.
    if (width > settings.Rect.width + Slack) {
      return "breaks inside \"" + Engine::RichTextMarkup::PlainText(word) + "\": it is " + Engine::FormatNumber(width) +
             " wide in a rectangle " + Engine::FormatNumber(settings.Rect.width) + " wide";
    }
  }
  const Engine::TextLayout layout = layouter.Layout(runs, settings);
  if (layout.Size.y > settings.Rect.height + Slack) {
    return "takes " + std::to_string(layout.LineCount) + " lines, " + Engine::FormatNumber(layout.Size.y) +
           " high in a rectangle " + Engine::FormatNumber(settings.Rect.height) + " high";
  }
  return std::nullopt;
}

std::vector<LabelMisfit> FindLabelMisfits() {
  const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
  Engine::Platform::ReportScreenSize(Engine::Vector2Int(Content::UiKit::ReferenceScreen));
  Orvane::ApplicationSettingsBase& settings = Orvane::ApplicationSettingsBase::Instance();
  std::vector<LabelMisfit> misfits;
  for (const Languages language : LanguagesEndingOn(settings.Language())) {
    settings.SetLanguage(language);
    // The update comes after the switch and before any rectangle is read, so that labels are
    // measured against the layout of the new text.
    Engine::Canvas::ForceUpdateCanvases();
    for (const Engine::RichText* label : ShownLocalizedLabels()) {
      if (std::optional<std::string> problem = LabelFitProblem(*label))
        misfits.push_back({ObjectPath(label->GetSceneObject()), language, label->GetText(), std::move(*problem)});
    }
  }
  // The language needs no restoring, since the last one in the walk is the one it began with; the
  // canvases are updated again for the old screen size.
  Engine::Platform::ReportScreenSize(screen);
  Engine::Canvas::ForceUpdateCanvases();
  return misfits;
}

}  // namespace TestSupport
