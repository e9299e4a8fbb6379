/*
 * Creates a light turned 50 degrees about x and -30 about y, registers it as the sun and gives it
 * to a new LevelManager, which is returned so that the caller can still change its settings.
 */
#include "content/level_setting.h"

#include "engine/math/quaternion.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/level_manager.h"

namespace Content {

TheGame::LevelManager& AddLevelSetting(Engine::Scene& scene) {
  Engine::SceneObject& lightObject = scene.CreateObject("Main Light");
  lightObject.GetTransform().SetLocalRotation(Engine::Euler({50, -30, 0}));
  auto& light = lightObject.AddComponent<Engine::Light>();
  Engine::RenderSettings::SetSun(&light);
  auto& levels = scene.CreateObject("Level").AddComponent<TheGame::LevelManager>();
  levels.MainLigth = light;
  return levels;
}

}  // namespace Content
