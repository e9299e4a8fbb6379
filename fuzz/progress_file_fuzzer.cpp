// The progress file as the game reads it from the data folder: any bytes at all.
//
// Loading never throws. A refused file leaves every value as it was; an accepted one gives usable
// values (a listed weapon, one unlock record per weapon) that survive a save and a load into a
// fresh asset.

#include <cstddef>
#include <cstdint>

#include "support/fuzz_require.h"
#include "support/fuzz_session.h"
#include "support/progress_values.h"

using FuzzSupport::Require;
using FuzzSupport::ValuesOf;
using TheGame::PersistentDataStorage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSupport::FuzzSession& session = FuzzSupport::FuzzSession::Get();
  session.ClearDataFolder();
  session.WriteDataFile(PersistentDataStorage::FileName, {reinterpret_cast<const char*>(data), size});

  PersistentDataStorage progress("Fuzzed Progress");
  FuzzSupport::GiveDistinctValues(progress);
  const FuzzSupport::ProgressValues before = ValuesOf(progress);
  bool loaded = false;
  try {
    loaded = progress.LoadFromFile();
  } catch (...) {
    FuzzSupport::PropertyBroken("loading the progress file throws nothing");
  }
  if (!loaded) {
    Require(ValuesOf(progress) == before, "a refused progress file changes no value");
    return 0;
  }
  FuzzSupport::RequireUsableProgress(ValuesOf(progress));

  Require(progress.SaveToFile(false), "loaded progress can be saved");
  PersistentDataStorage reloaded("Reloaded Progress");
  Require(reloaded.LoadFromFile(), "saved progress loads again");
  Require(ValuesOf(reloaded) == ValuesOf(progress), "saved progress loads with the same values");
  return 0;
}
