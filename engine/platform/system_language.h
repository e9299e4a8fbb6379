#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// The language the player's system is set to, as far as the game tells languages apart.
enum class SystemLanguage {
  English,
  Russian,
  Belarusian,
  Ukrainian,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  German,
  French,
  Spanish,
  Italian,
  Portuguese,
  Japanese,
  Korean,
  Turkish,
  Polish,
  Unknown,
};

/// Reads a POSIX locale name ("ru_RU.UTF-8", "zh_TW", "zh-Hant", "pt_BR", "de") or a language tag.
/// "C", "POSIX", empty and unrecognised languages give Unknown.
SystemLanguage ParseSystemLanguage(std::string_view locale);

/// Returns the value of an environment variable, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

/// The language of the first non-empty of LANGUAGE (its first non-empty entry), LC_ALL, LC_MESSAGES, LANG.
SystemLanguage SystemLanguageFromEnvironment(const EnvironmentReader& read);

}  // namespace Engine
