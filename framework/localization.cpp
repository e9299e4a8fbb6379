#include "framework/localization.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/log.h"

namespace Orvane {
namespace {

using Languages = Localization::Languages;
using LocalizationEntry = Localization::LocalizationEntry;

constexpr std::array<std::string_view, 7> LanguageNames{"EN", "ZH", "RU", "ES", "DE", "PT", "FR"};

// ASCII lower-casing: the same result on every machine, whatever its locale.
std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

const Engine::Json& StringField(const Engine::Json& entry, const char* name) {
  const auto found = entry.find(name);
  if (found == entry.end() || !found->is_string()) {
    throw std::runtime_error(std::string("every entry needs a string \"") + name + "\"");
  }
  return *found;
}

LocalizationEntry ReadEntry(const Engine::Json& entry) {
  if (!entry.is_object()) throw std::runtime_error("every entry must be an object");
  const std::string languageName = StringField(entry, "language").get<std::string>();
  const auto language = Localization::LanguageFromName(languageName);
  if (!language) throw std::runtime_error("unknown language \"" + languageName + "\"");
  LocalizationEntry read{StringField(entry, "key").get<std::string>(), *language, std::nullopt};
  if (const auto value = entry.find("value"); value != entry.end() && !value->is_null()) {
    if (!value->is_string()) throw std::runtime_error("the value of \"" + read.Key + "\" must be a string");
    read.Value = value->get<std::string>();
  }
  return read;
}

}  // namespace

std::string Localization::LanguageName(Languages language) {
  const auto index = static_cast<std::int32_t>(language);
  if (index < 0 || static_cast<std::size_t>(index) >= LanguageNames.size()) return std::to_string(index);
  return std::string(LanguageNames[static_cast<std::size_t>(index)]);
}

std::optional<Localization::Languages> Localization::LanguageFromName(std::string_view name) {
  const auto found = std::find(LanguageNames.begin(), LanguageNames.end(), name);
  if (found == LanguageNames.end()) return std::nullopt;
  return static_cast<Languages>(found - LanguageNames.begin());
}

std::string Localization::GetValue(const std::string& key, Languages language, bool logError) const {
  const std::string lowered = Lowered(key);
  for (const LocalizationEntry& entry : _entries) {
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
  _entries.erase(found);
  return true;
}

void Localization::AddKey(const std::string& key) {
  if (key.empty()) return;
  const std::string lowered = Lowered(key);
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
  std::unordered_set<std::string> covered;
  for (const LocalizationEntry& entry : _entries) {
    if (entry.Language == language) covered.insert(entry.Key);
  }
  std::vector<std::string> missing;
  for (const LocalizationEntry& entry : _entries) {
    if (entry.Language != language && covered.insert(entry.Key).second) missing.push_back(entry.Key);
  }
  for (std::string& key : missing) _entries.push_back(LocalizationEntry{std::move(key), language, std::string()});
}

void Localization::RestoreMissingEntries() {
  for (const Languages language : Engine::EnumValues<Languages>::Values) RestoreMissingEntries(language);
}

void Localization::ReadContent(const Engine::Json& json) {
  std::vector<LocalizationEntry> read;
  try {
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_array()) throw std::runtime_error("it needs an \"entries\" list");
    for (const Engine::Json& entry : *entries) read.push_back(ReadEntry(entry));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("Localization table " + Name() + ": " + error.what() + ".");
  }
  _entries = std::move(read);
}

}  // namespace Orvane
