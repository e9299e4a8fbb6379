// "game_data.json" as the game reads it, any JSON, with the game's own templates and materials in
// the asset store.
//
// Reading throws only std::runtime_error with a message, and a refused file keeps the tables the
// library had. An accepted one holds listed weapons and levels whose location exists and whose
// light is finite.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "content/content_folder.h"
#include "content/data_assets.h"
#include "engine/core/enum_values.h"
#include "gameplay/game_data_library.h"
#include "support/content_input.h"
#include "support/fuzz_require.h"
#include "support/fuzz_session.h"

using FuzzSupport::Require;
using TheGame::GameDataLibrary;
using TheGame::LevelData;
using TheGame::WeaponData;

namespace {

// A LevelData field that is not compared here could change during a refused read without being
// noticed.
bool SameLevel(const LevelData& a, const LevelData& b) {
  return a.LocationTemplate == b.LocationTemplate && a.SkyboxMaterial == b.SkyboxMaterial &&
         a.MainLightColor == b.MainLightColor && a.MainLightIntensity == b.MainLightIntensity &&
         a.EnvironmentSkyColor == b.EnvironmentSkyColor && a.EnvironmentEquatorColor == b.EnvironmentEquatorColor &&
         a.EnvironmentGroundColor == b.EnvironmentGroundColor && a.WithFog == b.WithFog && a.FogColor == b.FogColor &&
         a.CoinsGain == b.CoinsGain;
}

// The four-iterator form of std::equal also fails on different lengths, so added or dropped rows
// count as a change, as does a new order.
bool SameTables(const GameDataLibrary& library, const std::vector<WeaponData>& weapons,
                const std::vector<LevelData>& levels) {
  return std::equal(library.Weapons.begin(), library.Weapons.end(), weapons.begin(), weapons.end(),
                    [](const WeaponData& a, const WeaponData& b) { return a.Key == b.Key && a.Price == b.Price; }) &&
         std::equal(library.Levels.begin(), library.Levels.end(), levels.begin(), levels.end(), SameLevel);
}

bool IsFinite(const Engine::Color& color) {
  return std::isfinite(color.r) && std::isfinite(color.g) && std::isfinite(color.b) && std::isfinite(color.a);
}

// An enum variable can hold a number that has no name, so each key is looked up in the listed
// values. For light, one NaN or infinite colour channel is enough to fail.
void RequireUsable(const GameDataLibrary& library) {
  const auto& keys = Engine::EnumValues<TheGame::WeaponKeys>::Values;
  for (const WeaponData& weapon : library.Weapons) {
    Require(std::find(keys.begin(), keys.end(), weapon.Key) != keys.end(), "every weapon for sale is a listed one");
  }
  for (const LevelData& level : library.Levels) {
    Require(level.LocationTemplate != nullptr, "every level has a location");
    Require(std::isfinite(level.MainLightIntensity) && IsFinite(level.MainLightColor) &&
                IsFinite(level.EnvironmentSkyColor) && IsFinite(level.EnvironmentEquatorColor) &&
                IsFinite(level.EnvironmentGroundColor) && IsFinite(level.FogColor),
            "every level's light is finite");
  }
}

}  // namespace

// The fuzzing engine calls this once before the first input, so the assets that levels refer to
// are loaded a single time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::FuzzSession::Get();
  Content::LoadDataAssets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Read on the first input and reused by later ones.
  static const Engine::Json shipped = Content::ReadContentFile("game_data.json");
  const auto json = FuzzSupport::ParseContent(data, size);
  if (!json) return 0;
  GameDataLibrary library("Fuzzed Game Data");
  // Every input starts from a new library filled with the shipped tables, so no state carries over
  // and a refused read has rows it could damage. This read is outside the try block: its failure
  // is not taken for a refusal.
  library.ReadContent(shipped);
  // These are copies, since the read below may change the library's own vectors.
  const std::vector<WeaponData> weapons = library.Weapons;
  const std::vector<LevelData> levels = library.Levels;
  try {
    library.ReadContent(*json);
  } catch (const std::runtime_error& error) {
    // Types derived from std::runtime_error arrive here too, while a std::out_of_range, being a
    // logic error, falls to the handler below and breaks the property.
    Require(*error.what() != '\0', "a refused game data file says why");
    Require(SameTables(library, weapons, levels), "a refused game data file changes no table");
    return 0;
  } catch (...) {
    FuzzSupport::PropertyBroken("reading game_data.json throws only std::runtime_error");
  }
  RequireUsable(library);
  return 0;
}
