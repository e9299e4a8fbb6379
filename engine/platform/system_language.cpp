/*
 * Turns a locale name into a SystemLanguage. The text loses its codeset and modifier, then is cut
 * into subtags: the first is looked up as a language, and for Chinese the remaining ones choose
 * between the simplified and traditional writing. The environment lookup only picks which
 * variable's text to parse, then goes through the same parser.
 */
#include "engine/platform/system_language.h"

#include <array>
#include <string>
#include <utility>

namespace Engine {
namespace {

// Codes must be lower case here and in ChineseVariants, since they are compared with lowered
// subtags.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 14> LanguageCodes = {{
    {"en", SystemLanguage::English},
    {"ru", SystemLanguage::Russian},
    {"be", SystemLanguage::Belarusian},
    {"uk", SystemLanguage::Ukrainian},
    {"zh", SystemLanguage::Chinese},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"tr", SystemLanguage::Turkish},
    {"pl", SystemLanguage::Polish},
}};

// Script and region subtags that say which Chinese writing is meant.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 7> ChineseVariants = {{
    {"hans", SystemLanguage::ChineseSimplified},
    {"cn", SystemLanguage::ChineseSimplified},
    {"sg", SystemLanguage::ChineseSimplified},
    {"hant", SystemLanguage::ChineseTraditional},
    {"tw", SystemLanguage::ChineseTraditional},
    {"hk", SystemLanguage::ChineseTraditional},
    {"mo", SystemLanguage::ChineseTraditional},
}};

// Changes only ASCII letters, so the outcome does not depend on the C locale in force, as it would
// with tolower.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

bool IsSubtagSeparator(char c) { return c == '_' || c == '-'; }

// The locale without its codeset (".UTF-8") and modifier ("@euro").
std::string_view WithoutCodesetAndModifier(std::string_view locale) {
  // Without either character the search gives npos, and substr then keeps the whole text.
  return locale.substr(0, locale.find_first_of(".@"));
}

// Returns the text up to the next separator and moves `rest` past it: "zh-Hant" yields "zh" and
// leaves "Hant". A doubled separator yields an empty subtag but still uses up a character, so
// loops over `rest` come to an end.
std::string_view NextSubtag(std::string_view& rest) {
  std::size_t end = 0;
  while (end < rest.size() && !IsSubtagSeparator(rest[end])) ++end;
  const std::string_view subtag = rest.substr(0, end);
  // At the end there is no separator to drop, and removing one character more than the view holds
  // would be undefined.
  rest.remove_prefix(end == rest.size() ? end : end + 1);
  return subtag;
}

SystemLanguage ChineseVariant(std::string_view subtags) {
  // Hans and Hant are scripts (four letters) and decide over a region; otherwise the first known region counts.
  SystemLanguage byRegion = SystemLanguage::Chinese;
  while (!subtags.empty()) {
    const std::string subtag = Lowered(NextSubtag(subtags));
    for (const auto& [code, variant] : ChineseVariants) {
      if (subtag != code) continue;
      // Four letters mark a script, which ends the search: "zh-CN-Hant" is traditional although CN
      // came first.
      if (subtag.size() == 4) return variant;
      // Set only while still undecided, so a later region cannot replace the first known one.
      if (byRegion == SystemLanguage::Chinese) byRegion = variant;
    }
  }
  return byRegion;
}

// The whole subtag has to match, so "C", "POSIX" and an empty text fall through to Unknown.
SystemLanguage LanguageOfCode(std::string_view code) {
  const std::string lowered = Lowered(code);
  for (const auto& [known, language] : LanguageCodes) {
    if (lowered == known) return language;
  }
  return SystemLanguage::Unknown;
}

// Skips empty entries of a colon-separated list: ":ru:en" gives "ru", and "::" gives an empty
// view.
std::string_view FirstListEntry(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (!entry.empty()) return entry;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return {};
}

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view locale) {
  std::string_view subtags = WithoutCodesetAndModifier(locale);
  // NextSubtag advances `subtags`, so the next line passes on only what follows the language.
  const SystemLanguage language = LanguageOfCode(NextSubtag(subtags));
  return language == SystemLanguage::Chinese ? ChineseVariant(subtags) : language;
}

SystemLanguage SystemLanguageFromEnvironment(const EnvironmentReader& read) {
  // The first non-empty value decides even if it is not recognised: LC_ALL=C gives Unknown
  // although LANG may name Russian.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = read(name);
    if (value == nullptr) continue;
    const std::string_view locale = name == std::string_view("LANGUAGE") ? FirstListEntry(value) : value;
    if (!locale.empty()) return ParseSystemLanguage(locale);
  }
  return SystemLanguage::Unknown;
}

}  // namespace Engine
