/*
 * Checks how the user's language is found in two steps: reading one locale name or language tag,
 * and choosing which environment variable supplies it. The second step takes its variables through
 * a reader function, so the tests hand it a map and leave the real environment alone.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Engine::SystemLanguage;

TEST(ParseSystemLanguage, ReadsLocaleNamesAndLanguageTags) {
  // Case does not matter, "-" and "_" both separate, and an encoding or "@" modifier is ignored.
  // Plain "zh" stays the general Chinese, and only a script or region makes it simplified or
  // traditional. The language part must match as a whole, so "english" is Unknown, as is "_RU"
  // with its empty language.
  const struct {
    const char* Locale;
    SystemLanguage Language;
  } cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"en", SystemLanguage::English},
      {"ru_RU.UTF-8", SystemLanguage::Russian},
      {"RU_ru", SystemLanguage::Russian},
      {"be_BY.UTF-8", SystemLanguage::Belarusian},
      {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
      {"de", SystemLanguage::German},
      {"de_DE@euro", SystemLanguage::German},
      {"fr_CA.ISO-8859-1", SystemLanguage::French},
      {"es_MX", SystemLanguage::Spanish},
      {"it_IT", SystemLanguage::Italian},
      {"pt_BR", SystemLanguage::Portuguese},
      {"pt-PT", SystemLanguage::Portuguese},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"tr_TR", SystemLanguage::Turkish},
      {"pl_PL", SystemLanguage::Polish},
      {"zh", SystemLanguage::Chinese},
      {"zh.UTF-8", SystemLanguage::Chinese},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_Hans", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script decides over the region
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
      {"english", SystemLanguage::Unknown},
      {"_RU", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Engine::ParseSystemLanguage(locale), language) << '"' << locale << '"';
  }
}

// A set of variables for one case, standing in for the process environment.
struct FakeEnvironment {
  std::map<std::string, std::string> Variables;

  // The reader holds a pointer to this object and returns pointers into its map, so the object
  // must outlive the reader and stay unchanged while a result is in use.
  Engine::EnvironmentReader Reader() const {
    return [this](const char* name) -> const char* {
      const auto found = Variables.find(name);
      // Null means unset, as with getenv; a variable set to an empty string gives "" instead, and
      // the cases below need both.
      return found == Variables.end() ? nullptr : found->second.c_str();
    };
  }
};

TEST(SystemLanguageFromEnvironment, TakesTheFirstNonEmptyVariableInPosixOrder) {
  // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a list split at colons, so
  // ":pt_BR:fr" yields pt_BR, and ":" counts as empty. The search stops at the first variable with
  // a value even if that names no language: LC_ALL=C gives Unknown although LANG says French.
  const struct {
    FakeEnvironment Environment;
    SystemLanguage Language;
    const char* Why;
  } cases[] = {
      {{{{"LANGUAGE", "de:fr"}, {"LC_ALL", "ru_RU"}, {"LC_MESSAGES", "ja"}, {"LANG", "ko"}}},
       SystemLanguage::German,
       "LANGUAGE first, its first entry"},
      {{{{"LANGUAGE", ":pt_BR:fr"}, {"LANG", "ko"}}}, SystemLanguage::Portuguese, "empty list entries are skipped"},
      {{{{"LANGUAGE", ""}, {"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "ko"}}}, SystemLanguage::Russian, "empty LANGUAGE"},
      {{{{"LANGUAGE", ":"}, {"LC_ALL", "uk_UA"}}}, SystemLanguage::Ukrainian, "LANGUAGE with only empty entries"},
      {{{{"LC_MESSAGES", "zh_TW"}, {"LANG", "en_US"}}}, SystemLanguage::ChineseTraditional, "LC_MESSAGES"},
      {{{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "es_ES.UTF-8"}}}, SystemLanguage::Spanish, "LANG last"},
      {{{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}}, SystemLanguage::Unknown, "LC_ALL=C overrides LANG"},
      {{}, SystemLanguage::Unknown, "nothing set"},
  };
  for (const auto& [environment, language, why] : cases) {
    EXPECT_EQ(Engine::SystemLanguageFromEnvironment(environment.Reader()), language) << why;
  }
}

}  // namespace
