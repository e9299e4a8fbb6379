// Every interface text the game ships has a value in every language, and every character of it
// draws with the fonts the game's labels load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "content/data_assets.h"
#include "engine/assets/asset_store.h"
#include "engine/core/enum_values.h"
#include "engine/ui/rich_text_markup.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/utf8.h"
#include "framework/localization.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::Localization;
using Languages = Localization::Languages;

// Decodes one UTF-8 character of `length` bytes at `offset`. The caller must pass a length that
// fits the text, since neither the bounds nor the form of the bytes is checked.
char32_t CodePointAt(std::string_view text, std::size_t offset, std::size_t length) {
  // The step through unsigned char matters where char is signed: a byte above 0x7F would otherwise
  // widen to a huge value.
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[offset + i])); };
  if (length == 1) return byte(0);
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. For ö, bytes C3 B6, it leaves 3; the loop then shifts that by six bits and adds 0x36,
  // giving U+00F6.
  char32_t code = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3Fu);
  return code;
}

std::string CodePointName(char32_t code) {
  char name[16];
  // Pads to four digits and grows when more are needed, as in U+0378 and U+1F525. The longest
  // result, eight digits with the prefix and the terminator, takes 11 of the 16 bytes.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

/// The characters of a text that no face of the label's fonts draws, as "U+XXXX 'c'". Tags are read
/// as the rich-text label reads them, and each character is looked up in the style its run has.
std::vector<std::string> CharactersWithoutGlyph(const std::string& text) {
  std::vector<std::string> missing;
  for (const Engine::TextRun& run : Engine::RichTextMarkup::Parse(text, Engine::TextStyle{})) {
    const Engine::FontStyle style = Engine::FontLibrary::StyleOf(run.Style.Bold, run.Style.Italic);
    const std::string_view characters = run.Text;
    for (std::size_t offset = 0; offset < characters.size();) {
      const std::size_t length = Engine::Utf8::CharacterLength(characters, offset);
      const char32_t code = CodePointAt(characters, offset, length);
      // A line feed only breaks the line and is never drawn, so it needs no glyph.
      if (code != U'\n' && Engine::FontLibrary::Shared().Resolve(code, style).Face == nullptr)
        missing.push_back(CodePointName(code) + " '" + std::string(characters.substr(offset, length)) + "'");
      // Steps by whole characters, so the next offset is again at a lead byte.
      offset += length;
    }
  }
  return missing;
}

// An empty text counts as blank too, because the search then finds nothing and returns npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

/// What is wrong with the table's texts: one line per key, language and fault.
std::vector<std::string> TextFaults(const Localization& texts) {
  std::vector<std::string> faults;
  for (const std::string& key : texts.GetKeys()) {
    for (const Languages language : Engine::EnumValues<Languages>::Values) {
      const std::string where = "\"" + key + "\" in " + Localization::LanguageName(language);
      // With false, a language that has no entry comes back blank instead of hiding the gap, and
      // is reported as "no text".
      const std::string value = texts.GetValue(key, language, false);
      if (IsBlank(value)) faults.push_back(where + ": no text");
      for (const std::string& character : CharactersWithoutGlyph(value))
        faults.push_back(where + ": " + character + " has no glyph in the game's fonts");
    }
  }
  return faults;
}

TEST(InterfaceTextsCheckTest, NamesEveryMissingTextAndEveryCharacterNoFontDraws) {
  // The entries mix real faults with things that must not be reported: tags around bold and italic
  // runs, a line feed, and Chinese, Cyrillic and accented letters. The surrogate pair in the first
  // value is JSON's spelling of the single character U+1F525, and U+0378 is a code point Unicode
  // leaves unassigned.
  Localization texts;
  texts.ReadContent(Engine::Json::parse(R"({"entries":[
    {"key":"hot","language":"EN","value":"Fire \ud83d\udd25 out"},
    {"key":"hot","language":"ZH","value":"<b>火灭了</b>！"},
    {"key":"hot","language":"RU","value":"<color=#ff8800><i>Пожар</i></color>\nпотушен"},
    {"key":"hot","language":"ES","value":"   "},
    {"key":"hot","language":"DE","value":"Feuer gelöscht"},
    {"key":"hot","language":"PT","value":"<b>Fogo \u0378</b>"},
    {"key":"hot","language":"FR","value":"Feu éteint !"},
    {"key":"cold","language":"EN","value":"Cold"},
    {"key":"Capital","language":"EN","value":"Unreachable"}
  ]})"));
  // The comparison is ordered: keys come in the order of the entries, and the languages within a
  // key in the order of the enum.
  std::vector<std::string> expected{"\"hot\" in EN: U+1F525 '\xF0\x9F\x94\xA5' has no glyph in the game's fonts",
                                    "\"hot\" in ES: no text",
                                    "\"hot\" in PT: U+0378 '\xCD\xB8' has no glyph in the game's fonts"};
  for (const char* language : {"ZH", "RU", "ES", "DE", "PT", "FR"})
    expected.push_back(std::string("\"cold\" in ") + language + ": no text");
  // This key is listed by GetKeys, but its value cannot be looked up even in EN, where an entry
  // exists, so all seven languages are reported.
  for (const char* language : {"EN", "ZH", "RU", "ES", "DE", "PT", "FR"})
    expected.push_back(std::string("\"Capital\" in ") + language + ": no text");
  EXPECT_THAT(TextFaults(texts), ::testing::ElementsAreArray(expected));
}

class InterfaceTextsTest : public TestSupport::RuntimeFixture {};

TEST_F(InterfaceTextsTest, EveryShippedTextIsThereInEveryLanguageAndDrawsWithTheGameFonts) {
  Content::LoadDataAssets();
  const auto* texts = Engine::AssetStore::Find<Localization>(Content::InterfaceTextsName);
  ASSERT_NE(texts, nullptr);
  // An empty table would yield no faults and let the test pass without checking anything.
  ASSERT_FALSE(texts->GetKeys().empty());
  const std::vector<std::string> faults = TextFaults(*texts);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_TRUE(Log.Warnings().empty()) << "a font did not load: " << ::testing::PrintToString(Log.Warnings());
}

}  // namespace
