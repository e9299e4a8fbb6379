// The shipped "progress.json" as the game applies it to its progress asset: any JSON.
//
// Applying throws only std::runtime_error with a message and then changes nothing. Accepted values
// are usable (a listed weapon, one unlock record per weapon) and survive a save and a load into a
// fresh asset.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "support/content_input.h"
#include "support/fuzz_require.h"
#include "support/fuzz_session.h"
#include "support/progress_values.h"

using FuzzSupport::Require;
using FuzzSupport::ValuesOf;
using TheGame::PersistentDataStorage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSupport::FuzzSession& session = FuzzSupport::FuzzSession::Get();
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  session.ClearDataFolder();
  PersistentDataStorage progress("Fuzzed Progress");
  FuzzSupport::GiveDistinctValues(progress);
  const FuzzSupport::ProgressValues before = ValuesOf(progress);
  try {
    progress.ApplyShippedValues(*json);
  } catch (const std::runtime_error& error) {
    Require(*error.what() != '\0', "refused shipped progress says why");
    Require(ValuesOf(progress) == before, "refused shipped progress changes no value");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("applying shipped progress throws only std::runtime_error");
  }
  FuzzSupport::RequireUsableProgress(ValuesOf(progress));

  Require(progress.SaveToFile(true), "shipped progress can be saved");
  PersistentDataStorage reloaded("Reloaded Progress");
  Require(reloaded.LoadFromFile(), "saved shipped progress loads");
  Require(ValuesOf(reloaded) == ValuesOf(progress), "saved shipped progress loads with the same values");
  return 0;
}
