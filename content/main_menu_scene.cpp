#include "content/main_menu_scene.h"

#include <cmath>
#include <cstdint>

#include "content/facade_grid.h"
#include "content/fire_engine.h"
#include "content/game_audio.h"
#include "content/layers.h"
#include "content/level_setting.h"
#include "content/level_tower.h"
#include "content/post_processing_look.h"
#include "content/street.h"
#include "content/street_props.h"
#include "content/ui/main_menu_screen.h"
#include "content/ui/save_notice_screen.h"
#include "content/ui/settings_screen.h"
#include "content/ui/shop_screen.h"
#include "content/ui/ui_kit.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "gameplay/building.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/rotator.h"
#include "gameplay/setup_post_processing.h"

namespace Content {
namespace {

constexpr float FieldOfView = 50;
/// Degrees a second the tower turns: a full turn in a minute and a half.
constexpr float TurnSpeed = 4;
/// Where across the screen (0 the left edge, 1 the right) the tower stands, clear of the menu.
constexpr float TowerScreenX = 0.68f;
/// How much of the screen's height the tower fills.
constexpr float TowerScreenHeight = 0.74f;

/// The tower turns about its own middle, not about its facade.
void TurnTower(Engine::Scene& scene) {
  TheGame::Building* building = nullptr;
  for (Engine::SceneObject* root : scene.RootObjects()) {
    if (building == nullptr) building = root->GetComponentInChildren<TheGame::Building>(true);
  }
  if (building == nullptr) return;
  Engine::Transform& tower = building->GetTransform().Root();
  Engine::SceneObject& middle = scene.CreateObject("Tower Middle");
  middle.GetTransform().SetPosition(tower.Position() + Engine::Vector3{0, 0, FacadeGrid::Depth * 0.5f});
  auto& rotator = tower.GetSceneObject().AddComponent<TheGame::Rotator>();
  rotator.Speed = TurnSpeed;
  rotator.Axis = {0, 1, 0};
  rotator.PivotPoint = middle.GetTransform();
}

/// A low view of the whole tower from across the street, the tower standing right of the menu.
void AddTitleCamera(Engine::Scene& scene) {
  const float height = CurrentTowerHeight();
  const float halfView = std::tan(FieldOfView * 0.5f * 3.14159265f / 180.0f);
  const float distance = height / TowerScreenHeight / (2 * halfView) + FacadeGrid::Depth * 0.5f;
  const float aspect = 16.0f / 9.0f;
  const float sideways = (TowerScreenX * 2 - 1) * halfView * aspect * distance;
  const Engine::Vector3 eye{-sideways, height * 0.3f, FacadeGrid::Depth * 0.5f - distance};
  const Engine::Vector3 focus{-sideways, height * 0.5f, FacadeGrid::Depth * 0.5f};

  Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag(Engine::Camera::MainCameraTag);
  cameraObject.GetTransform().SetPosition(eye);
  cameraObject.GetTransform().SetRotation(Engine::LookRotation(focus - eye, {0, 1, 0}));
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetFarClipPlane(400);
  camera.SetFieldOfView(FieldOfView);
  // The shop's previews stand far below the street for their own cameras only.
  camera.SetCullingMask({Engine::LayerMask::Everything().Value & ~(std::uint32_t{1} << WeaponPreviewLayer)});
  auto& renderSettings = cameraObject.AddComponent<Engine::CameraRenderSettings>();
  cameraObject.AddComponent<TheGame::SetupPostProcessing>().Cameras.emplace_back(renderSettings);
}

}  // namespace

void BuildMainMenuScene(Engine::Scene& scene) {
  // The tower's fires and people need a game to belong to; it is never started here.
  auto& gameplay = scene.CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();
  Engine::Time::SetScale(1);  // a level left from its pause menu stopped the clock

  TheGame::LevelManager& level = AddLevelSetting(scene);
  level.BuildOnCreate = false;  // built now, so that the tower can be set turning
  level.BuildCurrentLevel();
  TurnTower(scene);

  AddStreet(scene);
  AddStreetProps(scene, CurrentTowerWidth());
  AddFireEngine(scene, {9, 0, -14});
  AddTitleCamera(scene);
  ApplyPostProcessingLook();
  UiKit::AddEventSystem(scene);
  const MenuScreen title = AddMainMenuScreen(scene);
  AddShopScreen(scene, *title.Menu);
  AddSettingsScreen(scene, *title.Menu);
  AddSaveNoticeScreen(scene);
  AddGameAudio(scene, gameplay);
}

}  // namespace Content
