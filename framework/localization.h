#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/json.h"
#include "engine/core/enum_values.h"

namespace Orvane {

/// A table of interface texts: a flat list of entries, one per key and language. Text localizers
/// look texts up by key at run time; the editing operations serve authoring tools.
///
/// Keys are compared exactly. The operations that take a key lower-case it first, ASCII letters
/// only (the same on every machine, whatever its locale); other characters are kept as they are.
/// An entry stored by hand with capital letters in its key is therefore never found by them.
/// List order matters: every lookup takes the first match.
class Localization : public Engine::DataAsset {
 public:
  /// The interface languages; the settings file stores the integer value.
  enum class Languages : std::int32_t { EN = 0, ZH = 1, RU = 2, ES = 3, DE = 4, PT = 5, FR = 6 };

  struct LocalizationEntry {
    std::string Key;
    Languages Language = Languages::EN;
    /// The text; none for an entry made by `AddKey` that was never filled in.
    std::optional<std::string> Value;

    friend bool operator==(const LocalizationEntry&, const LocalizationEntry&) = default;
  };

  explicit Localization(std::string name = "Localization") : DataAsset(std::move(name)) {}

  /// "EN", "ZH", …; the number for a value outside the list.
  static std::string LanguageName(Languages language);
  /// The language a name such as "RU" stands for, or none.
  static std::optional<Languages> LanguageFromName(std::string_view name);

  /// The value of the first entry with the lower-cased key and the language; an entry without a
  /// value gives the empty text. When there is none, returns the empty text and, if `logError`,
  /// writes an error line naming the key, the language and this table.
  std::string GetValue(const std::string& key, Languages language, bool logError) const;
  /// The distinct keys in order of first appearance. With a language, only the keys whose first
  /// entry is of that language.
  std::vector<std::string> GetKeys(std::optional<Languages> language = std::nullopt) const;
  /// The entries with the lower-cased key (any key when it is empty) and the language (any when absent).
  std::vector<LocalizationEntry> GetEntries(const std::string& key, std::optional<Languages> language) const;

  /// Stores the entry with its key lower-cased, in place of the first entry of the same key and
  /// language when `rewrite`, else only when there is none. False for an empty key or a refused rewrite.
  bool AddEntry(LocalizationEntry entry, bool rewrite);
  /// Removes the first entry of the lower-cased key and the language; false when there is none.
  bool RemoveEntry(const std::string& key, Languages language);
  /// Appends an entry without a value for each language, EN to FR, that the lower-cased key lacks.
  void AddKey(const std::string& key);
  /// Removes every entry of the lower-cased key.
  void RemoveKey(const std::string& key);
  /// Gives every key (as stored) that has entries in other languages an empty entry in `language`.
  void RestoreMissingEntries(Languages language);
  /// `RestoreMissingEntries` for every language, EN first.
  void RestoreMissingEntries();
  void Clear() { _entries.clear(); }

  /// What a table read from content must hold.
  enum class Coverage {
    /// The entries as written, complete or not (tables made for tools and tests).
    AsWritten,
    /// At least one entry, and every key once in every language, in lower case: a table the game
    /// shows, where a gap would be a blank label.
    EveryKeyInEveryLanguage,
  };

  /// Replaces the entries from content JSON:
  ///   {"entries":[{"key":"play","language":"EN","value":"Play"}, …]}
  /// Keys are stored exactly as written; "value" may be left out or null for an entry without a
  /// value. A table that is malformed or short of `coverage` throws Orvane::ContentError naming
  /// `source` (the file), the key path and the fault, and the entries stay.
  void ReadContent(const Engine::Json& json, const std::string& source, Coverage coverage);
  /// `ReadContent` of the entries as written, with faults named after this table.
  void ReadContent(const Engine::Json& json);

 private:
  std::vector<LocalizationEntry> _entries;
};

}  // namespace Orvane

namespace Engine {

template <>
struct EnumValues<Orvane::Localization::Languages> {
  using Languages = Orvane::Localization::Languages;
  static constexpr std::array Values{Languages::EN, Languages::ZH, Languages::RU, Languages::ES,
                                     Languages::DE, Languages::PT, Languages::FR};
};

}  // namespace Engine
