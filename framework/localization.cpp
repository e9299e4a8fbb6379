/*
 * Keeps interface texts in one flat list that is searched from the front, so lookups and edits
 * cost time in proportion to its length. Methods that take a key lower-case it and then compare
 * exactly, which works only for entries stored in lower case. `AddEntry` and `AddKey` ensure that
 * themselves, while `ReadContent` stores keys as written and checks their case only under full
 * coverage. Reading builds and checks a separate list before it replaces the current one.
 */
#include "framework/localization.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/log.h"
#include "framework/content_reader.h"

namespace Orvane {
namespace {

using Languages = Localization::Languages;
using LocalizationEntry = Localization::LocalizationEntry;

// The order must match the numeric values of `Languages`, because both name conversions use the
// position as the value: index 2 is RU.
constexpr std::array<std::string_view, 7> LanguageNames{"EN", "ZH", "RU", "ES", "DE", "PT", "FR"};

// ASCII lower-casing: the same result on every machine, whatever its locale.
std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The language name must match exactly, so "en" is refused where "EN" is accepted.
LocalizationEntry ReadEntry(const ContentReader& entry) {
  const ContentReader language = entry.Field("language");
  const std::string languageName = language.Text();
  const auto known = Localization::LanguageFromName(languageName);
  if (!known) language.Fail("is not one of EN, ZH, RU, ES, DE, PT, FR: \"" + languageName + "\"");
  LocalizationEntry read{entry.Field("key").Text(), *known, std::nullopt};
  // A missing value and an explicit null both leave the entry without a value, whereas an empty
  // string is kept as a value.
  if (entry.HasField("value") && !entry.Field("value").Json().is_null()) {
    const ContentReader value = entry.Field("value");
    if (!value.Json().is_string()) value.Fail("must be a text or null, not " + value.Json().dump());
    read.Value = value.Json().get<std::string>();
  }
  return read;
}

/// Refuses a table the game cannot show whole: keys it never finds (lookups lower-case them), a
/// key twice in a language (the second is never read), a key without a text in every language.
void RequireEveryKeyInEveryLanguage(const ContentReader& list, const std::vector<LocalizationEntry>& entries) {
  // Items and entries share their indexes, so a fault found in an entry can be reported at the
  // JSON item it was read from.
  const std::vector<ContentReader> items = list.Items();
  std::vector<std::string> keys;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const LocalizationEntry& entry = entries[index];
    if (Lowered(entry.Key) != entry.Key) {
      items[index].Field("key").Fail("must be in lower case (lookups lower-case keys): \"" + entry.Key + "\"");
    }
    // Only the entries before this one are searched, so it cannot match itself. If entries 0 and 3
    // share key and language, the check fails at 3 and names entries[0].
    const auto first = std::find_if(
        entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(index),
        [&](const LocalizationEntry& other) { return other.Key == entry.Key && other.Language == entry.Language; });
    if (first != entries.begin() + static_cast<std::ptrdiff_t>(index)) {
      items[index].Fail("repeats the key \"" + entry.Key + "\" in " + Localization::LanguageName(entry.Language) +
                        " of entries[" + std::to_string(first - entries.begin()) + "]");
    }
    if (std::find(keys.begin(), keys.end(), entry.Key) == keys.end()) keys.push_back(entry.Key);
  }
  // Duplicates are already ruled out here, so a table that passes holds exactly seven entries per
  // key: 2 keys make 14 entries.
  for (const std::string& key : keys) {
    for (const Languages language : Engine::EnumValues<Languages>::Values) {
      const bool present = std::any_of(entries.begin(), entries.end(), [&](const LocalizationEntry& entry) {
        return entry.Key == key && entry.Language == language;
      });
      if (!present) list.Fail("have no " + Localization::LanguageName(language) + " text for the key \"" + key + "\"");
    }
  }
}

}  // namespace

std::string Localization::LanguageName(Languages language) {
  const auto index = static_cast<std::int32_t>(language);
  // An enum value can come from a stored integer, so the range is checked before indexing; 9 gives
  // "9". Negatives are tested before the cast to an unsigned type.
  if (index < 0 || static_cast<std::size_t>(index) >= LanguageNames.size()) return std::to_string(index);
  return std::string(LanguageNames[static_cast<std::size_t>(index)]);
}

std::optional<Localization::Languages> Localization::LanguageFromName(std::string_view name) {
  const auto found = std::find(LanguageNames.begin(), LanguageNames.end(), name);
  if (found == LanguageNames.end()) return std::nullopt;
  // The position is the enum value: "DE" is found at 4, which is `Languages::DE`.
  return static_cast<Languages>(found - LanguageNames.begin());
}

std::string Localization::GetValue(const std::string& key, Languages language, bool logError) const {
  const std::string lowered = Lowered(key);
  for (const LocalizationEntry& entry : _entries) {
    // An entry without a value still ends the search, so it yields the empty text without logging
    // an error.
    if (entry.Key == lowered && entry.Language == language) return entry.Value.value_or(std::string());
  }
  if (logError) {
    Engine::Log::Error("Localization failure: key[" + lowered + "] lang [" + LanguageName(language) +
                       "] not found in [" + Name() + "];");
  }
  return {};
}

std::vector<std::string> Localization::GetKeys(std::optional<Languages> language) const {
  std::vector<std::string> keys;
  std::unordered_set<std::string> seen;
  for (const LocalizationEntry& entry : _entries) {
    // The key is marked as seen before the language is tested. A key stored first in EN and then
    // in RU is therefore left out of a request for RU.
    if (!seen.insert(entry.Key).second) continue;
    if (!language || entry.Language == *language) keys.push_back(entry.Key);
  }
  return keys;
}

std::vector<LocalizationEntry> Localization::GetEntries(const std::string& key,
                                                        std::optional<Languages> language) const {
  const std::string lowered = Lowered(key);
  std::vector<LocalizationEntry> entries;
  for (const LocalizationEntry& entry : _entries) {
    if (!key.empty() && entry.Key != lowered) continue;
    if (language && entry.Language != *language) continue;
    entries.push_back(entry);
  }
  return entries;
}

bool Localization::AddEntry(LocalizationEntry entry, bool rewrite) {
  if (entry.Key.empty()) return false;
  // Lower-casing must come before the search, so that "Play" finds and replaces a stored "play"
  // instead of adding a second entry.
  entry.Key = Lowered(std::move(entry.Key));
  const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const LocalizationEntry& stored) {
    return stored.Key == entry.Key && stored.Language == entry.Language;
  });
  if (found == _entries.end()) {
    _entries.push_back(std::move(entry));
    return true;
  }
  if (!rewrite) return false;
  *found = std::move(entry);
  return true;
}

bool Localization::RemoveEntry(const std::string& key, Languages language) {
  if (key.empty()) return false;
  const std::string lowered = Lowered(key);
  const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const LocalizationEntry& entry) {
    return entry.Key == lowered && entry.Language == language;
  });
  if (found == _entries.end()) return false;
  // Only the first match goes; if the list holds a duplicate behind it, lookups find that one from
  // now on.
  _entries.erase(found);
  return true;
}

void Localization::AddKey(const std::string& key) {
  if (key.empty()) return;
  const std::string lowered = Lowered(key);
  // This is a copy, so the appends below cannot invalidate it. The key is not empty here, which
  // matters because `GetEntries` treats an empty key as matching everything.
  const std::vector<LocalizationEntry> existing = GetEntries(lowered, std::nullopt);
  for (const Languages language : Engine::EnumValues<Languages>::Values) {
    const bool present = std::any_of(existing.begin(), existing.end(),
                                     [&](const LocalizationEntry& entry) { return entry.Language == language; });
    if (!present) _entries.push_back(LocalizationEntry{lowered, language, std::nullopt});
  }
}

void Localization::RemoveKey(const std::string& key) {
  if (key.empty()) return;
  const std::string lowered = Lowered(key);
  std::erase_if(_entries, [&](const LocalizationEntry& entry) { return entry.Key == lowered; });
}

void Localization::RestoreMissingEntries(Languages language) {
  // Starts with the keys that already have an entry in `language`, compared as stored, without
  // lower-casing.
  std::unordered_set<std::string> covered;
  for (const LocalizationEntry& entry : _entries) {
    if (entry.Language == language) covered.insert(entry.Key);
  }
  // Missing keys are gathered first because appending to `_entries` while looping over it could
  // invalidate the iterators.
  std::vector<std::string> missing;
  for (const LocalizationEntry& entry : _entries) {
    // The insert succeeds once per key, so a key present in EN and ES but not in RU gets a single
    // RU entry.
    if (entry.Language != language && covered.insert(entry.Key).second) missing.push_back(entry.Key);
  }
  // The new entries hold an empty text, unlike those made by `AddKey`, which have no value at all.
  for (std::string& key : missing) _entries.push_back(LocalizationEntry{std::move(key), language, std::string()});
}

void Localization::RestoreMissingEntries() {
  for (const Languages language : Engine::EnumValues<Languages>::Values) RestoreMissingEntries(language);
}

void Localization::ReadContent(const Engine::Json& json) {
  ReadContent(json, "Localization table " + Name(), Coverage::AsWritten);
}

void Localization::ReadContent(const Engine::Json& json, const std::string& source, Coverage coverage) {
  const ContentReader entries = ContentReader(json, source).Field("entries");
  // Full coverage needs this minimum, since an empty list would pass the per-key checks with
  // nothing to test.
  const std::size_t minimumCount = coverage == Coverage::EveryKeyInEveryLanguage ? 1 : 0;
  std::vector<LocalizationEntry> read;
  for (const ContentReader& entry : entries.Items(minimumCount)) read.push_back(ReadEntry(entry));
  if (coverage == Coverage::EveryKeyInEveryLanguage) RequireEveryKeyInEveryLanguage(entries, read);
  // Replacing the list comes last, after each step that can throw, so a failed read leaves the old
  // table intact.
  _entries = std::move(read);
}

}  // namespace Orvane
