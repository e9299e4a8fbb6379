#include "gameplay/game_data_library.h"

#include <stdexcept>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/log.h"
#include "gameplay/exceptions.h"

namespace TheGame {
namespace {

Engine::Color ReadColor(const Engine::Json& level, const char* key) {
  const Engine::Json& value = level.at(key);
  if (!value.is_array() || value.size() != 4) {
    throw std::runtime_error(std::string("Game data: ") + key + " must be a list of four numbers [r, g, b, a].");
  }
  return Engine::Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

LevelData ReadLevel(const Engine::Json& level) {
  LevelData data;
  const std::string locationName = level.at("LocationTemplate").get<std::string>();
  Engine::SceneObject* location = Engine::AssetStore::FindTemplate(locationName);
  if (location == nullptr) throw std::runtime_error("Game data: no location template named '" + locationName + "'.");
  data.LocationTemplate = location;
  if (const auto sky = level.find("SkyboxMaterial"); sky != level.end() && !sky->is_null()) {
    const std::string skyName = sky->get<std::string>();
    Engine::Material* material = Engine::AssetStore::Find<Engine::Material>(skyName);
    if (material == nullptr) throw std::runtime_error("Game data: no material named '" + skyName + "'.");
    data.SkyboxMaterial = material;
  }
  data.MainLightColor = ReadColor(level, "MainLightColor");
  data.MainLightIntensity = level.at("MainLightIntensity").get<float>();
  data.EnvironmentSkyColor = ReadColor(level, "EnvironmentSkyColor");
  data.EnvironmentEquatorColor = ReadColor(level, "EnvironmentEquatorColor");
  data.EnvironmentGroundColor = ReadColor(level, "EnvironmentGroundColor");
  data.WithFog = level.at("WithFog").get<bool>();
  data.FogColor = ReadColor(level, "FogColor");
  data.CoinsGain = level.at("CoinsGain").get<std::int32_t>();
  return data;
}

}  // namespace

GameDataLibrary& GameDataLibrary::Instance() {
  if (GameDataLibrary* cached = _instance.Get()) return *cached;
  const auto found = Engine::FindAllObjectsOfType<GameDataLibrary>();
  if (found.size() != 1) throw std::runtime_error(std::string(Exceptions::GameDataLibraryNotSingle));
  _instance = found.front();
  return *found.front();
}

const LevelData& GameDataLibrary::LevelOrFirst(std::int32_t index) const {
  if (Levels.empty()) throw std::runtime_error("The game data has no levels.");
  if (index >= 0 && static_cast<std::size_t>(index) < Levels.size()) return Levels[static_cast<std::size_t>(index)];
  Engine::Log::Warning("Stored level " + std::to_string(index) + " is not in the level list of " +
                       std::to_string(Levels.size()) + " levels; the first level is used.");
  return Levels.front();
}

void GameDataLibrary::ReadContent(const Engine::Json& json) {
  std::vector<WeaponData> weapons;
  for (const Engine::Json& weapon : json.at("Weapons")) {
    weapons.push_back(WeaponData{static_cast<WeaponKeys>(weapon.at("Key").get<std::int32_t>()),
                                 weapon.at("Price").get<std::int32_t>()});
  }
  std::vector<LevelData> levels;
  for (const Engine::Json& level : json.at("Levels")) levels.push_back(ReadLevel(level));
  Weapons = std::move(weapons);
  Levels = std::move(levels);
}

}  // namespace TheGame
