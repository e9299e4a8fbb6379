/*
 * Turns the game's content JSON into weapon and level tables, and serves levels by stored index.
 * ReadContent hands each part to ReadWeapons or ReadLevel, which check values while reading and
 * report a bad one through the reader that stands at it, so the error can name its place. The
 * tables are assigned only after everything has been read. LevelOrFirst then looks up the result
 * and tolerates an index that does not fit.
 */
#include "gameplay/game_data_library.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/enum_values.h"
#include "engine/core/log.h"
#include "framework/content_reader.h"
#include "framework/single_data_asset.h"
#include "gameplay/exceptions.h"

namespace TheGame {
namespace {

LevelData ReadLevel(const Orvane::ContentReader& level) {
  LevelData data;
  const Orvane::ContentReader location = level.Field("LocationTemplate");
  const std::string locationName = location.Text();
  Engine::SceneObject* found = Engine::AssetStore::FindTemplate(locationName);
  // Fail throws, so the code below can rely on a template having been found.
  if (found == nullptr) location.Fail("names no location template: \"" + locationName + "\"");
  data.LocationTemplate = found;
  // A missing key and an explicit null both mean no skybox material; a name that matches nothing
  // is still an error.
  if (level.HasField("SkyboxMaterial") && !level.Field("SkyboxMaterial").Json().is_null()) {
    const Orvane::ContentReader sky = level.Field("SkyboxMaterial");
    const std::string skyName = sky.Text();
    Engine::Material* material = Engine::AssetStore::Find<Engine::Material>(skyName);
    if (material == nullptr) sky.Fail("names no material: \"" + skyName + "\"");
    data.SkyboxMaterial = material;
  }
  data.MainLightColor = level.Field("MainLightColor").Colour();
  data.MainLightIntensity = level.Field("MainLightIntensity").Number(0, GameDataLibrary::MaxLightIntensity);
  data.EnvironmentSkyColor = level.Field("EnvironmentSkyColor").Colour();
  data.EnvironmentEquatorColor = level.Field("EnvironmentEquatorColor").Colour();
  data.EnvironmentGroundColor = level.Field("EnvironmentGroundColor").Colour();
  data.WithFog = level.Field("WithFog").Flag();
  data.FogColor = level.Field("FogColor").Colour();
  data.CoinsGain = level.Field("CoinsGain").WholeNumber(0);
  return data;
}

/// Each weapon of the shop exactly once: the shop shows every one, and lookups take the first entry.
std::vector<WeaponData> ReadWeapons(const Orvane::ContentReader& list) {
  constexpr auto& keys = Engine::EnumValues<WeaponKeys>::Values;
  std::vector<WeaponData> weapons;
  for (const Orvane::ContentReader& weapon : list.Items()) {
    const Orvane::ContentReader key = weapon.Field("Key");
    // The upper bound is the number of listed keys minus one, which relies on the enumeration
    // running from 0 without gaps.
    const WeaponData data{static_cast<WeaponKeys>(key.WholeNumber(0, static_cast<std::int64_t>(keys.size()) - 1)),
                          weapon.Field("Price").WholeNumber(0)};
    // Checked before the push, while the list holds only earlier entries; otherwise the weapon
    // would find itself.
    if (std::ranges::find(weapons, data.Key, &WeaponData::Key) != weapons.end()) {
      key.Fail("repeats the weapon " + std::to_string(static_cast<std::int32_t>(data.Key)));
    }
    weapons.push_back(data);
  }
  // Duplicates are ruled out above, so this pass only has to find absent keys. With keys 0 to 2
  // and entries for 0 and 2, it fails naming 1.
  for (const WeaponKeys key : keys) {
    if (std::ranges::find(weapons, key, &WeaponData::Key) == weapons.end()) {
      list.Fail("has no entry with the Key " + std::to_string(static_cast<std::int32_t>(key)) +
                "; each weapon from 0 to " + std::to_string(keys.size() - 1) + " needs one");
    }
  }
  return weapons;
}

}  // namespace

GameDataLibrary& GameDataLibrary::Instance() {
  return Orvane::SingleDataAsset<GameDataLibrary>(Exceptions::GameDataLibraryNotSingle);
}

const LevelData& GameDataLibrary::LevelOrFirst(std::int32_t index) const {
  // Needed before the fallback below, because front() on an empty vector is undefined.
  if (Levels.empty()) throw std::runtime_error("The game data has no levels.");
  // With five levels, index 4 gives the last one, while 5 and -1 both fall through to the warning
  // and the first level.
  if (index >= 0 && static_cast<std::size_t>(index) < Levels.size()) return Levels[static_cast<std::size_t>(index)];
  Engine::Log::Warning("Stored level " + std::to_string(index) + " is not in the level list of " +
                       std::to_string(Levels.size()) + " levels; the first level is used.");
  return Levels.front();
}

void GameDataLibrary::ReadContent(const Engine::Json& json) {
  const Orvane::ContentReader file(json, FileName);
  // Both tables are read into locals, so an error in a level also leaves the old weapons in place.
  std::vector<WeaponData> weapons = ReadWeapons(file.Field("Weapons"));
  std::vector<LevelData> levels;
  for (const Orvane::ContentReader& level : file.Field("Levels").Items(1)) levels.push_back(ReadLevel(level));
  Weapons = std::move(weapons);
  Levels = std::move(levels);
}

}  // namespace TheGame
