// "localization.json" as the game reads it: any JSON.
//
// Reading throws only std::runtime_error with a message, and a refused table keeps the entries it
// had. An accepted one holds only listed languages, and written back in the same format it reads
// into the same entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/core/enum_values.h"
#include "framework/localization.h"
#include "support/content_input.h"
#include "support/fuzz_require.h"
#include "support/fuzz_session.h"

using FuzzSupport::Require;
using Orvane::Localization;

namespace {

// Both sides of every comparison below come from this same query.
std::vector<Localization::LocalizationEntry> EntriesOf(const Localization& table) {
  return table.GetEntries("", std::nullopt);
}

// Rebuilds the JSON form that ReadContent takes. The caller checks the languages first, so
// LanguageName gets just listed ones.
Engine::Json Written(const std::vector<Localization::LocalizationEntry>& entries) {
  Engine::Json list = Engine::Json::array();
  for (const Localization::LocalizationEntry& entry : entries) {
    Engine::Json written{{"key", entry.Key}, {"language", Localization::LanguageName(entry.Language)}};
    // An entry without a value is written without the member, which keeps it distinct from one
    // whose text is empty.
    if (entry.Value) written["value"] = *entry.Value;
    list.push_back(std::move(written));
  }
  return Engine::Json{{"entries", std::move(list)}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSupport::FuzzSession::Get();
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  Localization table("Fuzzed Texts");
  // One entry with text and one bare key give a refused read something to lose; without them the
  // comparison with the earlier entries would prove little.
  table.AddEntry({"play", Localization::Languages::EN, "Play"}, false);
  table.AddKey("quit");
  const auto before = EntriesOf(table);
  try {
    table.ReadContent(*json);
  } catch (const std::runtime_error& error) {
    Require(*error.what() != '\0', "a refused table says why");
    Require(EntriesOf(table) == before, "a refused table keeps its entries");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("reading a localization table throws only std::runtime_error");
  }
  // Taken after the accepted read, this list serves as the language check's input, the source of
  // the rewritten JSON and the expected result.
  const auto entries = EntriesOf(table);
  const auto& languages = Engine::EnumValues<Localization::Languages>::Values;
  for (const Localization::LocalizationEntry& entry : entries) {
    Require(std::find(languages.begin(), languages.end(), entry.Language) != languages.end(),
            "every entry is of a listed language");
  }
  Localization reread("Reread Texts");
  try {
    // Any exception counts as a failure here, runtime errors included, because this content comes
    // from a table that was already accepted.
    reread.ReadContent(Written(entries));
  } catch (...) {
    FuzzSupport::PropertyBroken("an accepted table written back reads again");
  }
  // The lists are compared in order, so a round trip that merely reorders entries fails as well.
  Require(EntriesOf(reread) == entries, "an accepted table written back reads into the same entries");
  return 0;
}
