#include "gameplay/level_manager.h"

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
  progress.SetCoins(progress.Coins() + level.CoinsGain);
  progress.SaveToFile(true);
}

void LevelManager::NextLevel() {
  PersistentDataStorage& progress = PersistentDataStorage::Instance();
  progress.SetCurrentLevel(progress.CurrentLevel() + 1);
  const auto levelCount = GameDataLibrary::Instance().Levels.size();
  if (progress.CurrentLevel() < 0 || static_cast<std::size_t>(progress.CurrentLevel()) >= levelCount) {
    progress.SetCurrentLevel(0);
  }
  progress.SaveToFile(true);
}

}  // namespace TheGame
