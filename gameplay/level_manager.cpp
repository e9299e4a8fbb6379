/*
 * Turns the stored level index into a built scene, and pays for and advances that index as play
 * goes on. Each method looks the index up in the progress store afresh, so nothing is remembered
 * here between calls. FinishLevel therefore has to run before NextLevel: once the index has moved,
 * the coins paid would be those of the following level. NextLevel changes and saves the index but
 * builds nothing; the new level appears at the next BuildCurrentLevel.
 */
#include "gameplay/level_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/render/render_settings.h"
#include "engine/scene/instantiate.h"
#include "gameplay/game_data_library.h"
#include "gameplay/persistent_data_storage.h"

namespace TheGame {

void LevelManager::onCreate() {
  Singleton::onCreate();
  if (BuildOnCreate) BuildCurrentLevel();
}

void LevelManager::BuildCurrentLevel() {
  const LevelData& level = GameDataLibrary::Instance().LevelOrFirst(PersistentDataStorage::Instance().CurrentLevel());
  if (Engine::Material* sky = level.SkyboxMaterial.Get()) Engine::RenderSettings::SetSkyMaterial(sky);
  Engine::RenderSettings::SetAmbientSkyColor(level.EnvironmentSkyColor);
  Engine::RenderSettings::SetAmbientEquatorColor(level.EnvironmentEquatorColor);
  Engine::RenderSettings::SetAmbientGroundColor(level.EnvironmentGroundColor);
  Engine::RenderSettings::SetFog(level.WithFog);
  Engine::RenderSettings::SetFogColor(level.FogColor);
  if (Engine::Light* light = MainLigth.Get()) {
    light->SetIntensity(level.MainLightIntensity);
    light->SetColor(level.MainLightColor);
  }
  const Engine::SceneObject& location = *level.LocationTemplate;
  Engine::Instantiate(location, location.GetTransform().Position(), location.GetTransform().Rotation());
}

void LevelManager::FinishLevel() {
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  const LevelData& level = GameDataLibrary::Instance().LevelOrFirst(progress.CurrentLevel());
  // A purse near the 32-bit limit stays full rather than wrapping round to a debt.
  const std::int64_t coins = static_cast<std::int64_t>(progress.Coins()) + level.CoinsGain;
  // With 2,147,483,600 coins and a gain of 100, the 64-bit sum 2,147,483,700 is stored as
  // 2,147,483,647.
  progress.SetCoins(static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, std::numeric_limits<std::int32_t>::min(),
                                                                       std::numeric_limits<std::int32_t>::max())));
  progress.SaveToFile(true);
}

void LevelManager::NextLevel() {
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  const std::int64_t next = static_cast<std::int64_t>(progress.CurrentLevel()) + 1;
  // At the 32-bit limit there is no next index to store: the game goes straight back to the first level.
  if (next <= std::numeric_limits<std::int32_t>::max()) progress.SetCurrentLevel(static_cast<std::int32_t>(next));
  const auto levelCount = GameDataLibrary::Instance().Levels.size();
  // With three levels, index 2 has just become 3, which is not below the count, so 0 replaces it.
  // Level-change listeners can thus run twice on a wrap, first seeing 3 and then 0.
  if (progress.CurrentLevel() < 0 || static_cast<std::size_t>(progress.CurrentLevel()) >= levelCount) {
    progress.SetCurrentLevel(0);
  }
  progress.SaveToFile(true);
}

}  // namespace TheGame
