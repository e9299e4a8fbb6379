// The shipped "settings.json" as the game applies it to its settings asset: any JSON.
//
// Applying throws only std::runtime_error with a message and then changes nothing. Accepted values
// are usable, leave the settings not loaded from the player's file, and survive a save and a load
// into a fresh asset.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "support/content_input.h"
#include "support/fuzz_require.h"
#include "support/fuzz_session.h"
#include "support/settings_values.h"

using FuzzSupport::InspectedSettings;
using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSupport::FuzzSession& session = FuzzSupport::FuzzSession::Get();
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  session.ClearDataFolder();
  InspectedSettings settings;
  FuzzSupport::GiveDistinctValues(settings);
  const Engine::Json before = settings.StoredValues();
  try {
    settings.ApplyShippedValues(*json);
  } catch (const std::runtime_error& error) {
    Require(*error.what() != '\0', "refused shipped settings say why");
    Require(settings.StoredValues() == before, "refused shipped settings change no value");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("applying shipped settings throws only std::runtime_error");
  }
  Require(!settings.IsLoaded(), "shipped settings do not count as the player's loaded file");
  FuzzSupport::RequireUsableSettings(settings.StoredValues());

  Require(settings.SaveToFile(true), "shipped settings can be saved");
  InspectedSettings reloaded;
  Require(reloaded.LoadFromFile(), "saved shipped settings load");
  Require(reloaded.StoredValues() == settings.StoredValues(), "saved shipped settings load with the same values");
  return 0;
}
