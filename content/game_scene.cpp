#include "content/game_scene.h"

#include "content/fire_engine.h"
#include "content/game_audio.h"
#include "content/onlookers.h"
#include "content/play_controls.h"
#include "content/post_processing_look.h"
#include "content/street_props.h"
#include "content/ui/defeat_screen.h"
#include "content/ui/hud_screen.h"
#include "content/ui/pause_screen.h"
#include "content/ui/start_screen.h"
#include "content/ui/touch_controls_screen.h"
#include "content/ui/victory_screen.h"
#include "content/water_effects.h"
#include "content/weapon_rig.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"
#include "gameplay/building.h"
#include "gameplay/building_floor.h"
#include "gameplay/fire_control.h"
#include "gameplay/game_data_library.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/mouse_look.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/setup_post_processing.h"
#include "gameplay/tower_framing.h"

namespace Content {
namespace {

/// Where the fire engine with the weapon on its turret parks: on the street, before the tower's middle.
constexpr Engine::Vector3 FireEnginePlace{0, 0, -13.5f};
/// People watching from across the street.
constexpr int OnlookerCount = 300;

/// The player's view: from the street behind the weapon, framing the whole tower.
void AddMainCamera(Engine::Scene& scene, const WeaponRig& rig) {
  Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag(Engine::Camera::MainCameraTag);
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetFarClipPlane(400);
  camera.SetFieldOfView(55);
  auto& renderSettings = cameraObject.AddComponent<Engine::CameraRenderSettings>();
  cameraObject.AddComponent<TheGame::SetupPostProcessing>().Cameras.emplace_back(renderSettings);
  cameraObject.AddComponent<TheGame::TowerFraming>().Weapon = rig.Look->GetSceneObject().GetTransform();
}

void AddStreet(Engine::Scene& scene) {
  Engine::SceneObject& street = scene.CreateObject("Street");
  street.GetTransform().SetLocalScale({240, 1, 240});
  auto& renderer = street.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(Engine::BuiltinMesh::Plane);
  auto* asphalt = Engine::AssetStore::Find<Engine::Material>("Asphalt");
  if (!asphalt) {
    asphalt = &Engine::AssetStore::Create<Engine::Material>("Asphalt", "Lit");
    asphalt->SetColor("_BaseColor", {0.22f, 0.22f, 0.24f, 1});
  }
  renderer.SetSharedMaterial(asphalt);
  // The ground people fall onto; the jet passes it by (its layers are the fires' and the building's).
  auto& ground = street.CreateChild("Ground").AddComponent<Engine::BoxCollider>();
  ground.GetTransform().SetLocalPosition({0, -0.5f, 0});
  ground.SetSize({1, 1, 1});
}

/// How wide the tower of the level to be built is, from its first floor's place points.
float CurrentTowerWidth() {
  const auto& levels = TheGame::GameDataLibrary::Instance().Levels;
  const int current = TheGame::PersistentDataStorage::Instance().CurrentLevel();
  if (current < 0 || current >= static_cast<int>(levels.size()) || !levels[current].LocationTemplate) return 12;
  const auto* building = levels[current].LocationTemplate->GetComponentInChildren<TheGame::Building>(true);
  if (building == nullptr || building->Floors.empty() || !building->Floors[0]) return 12;
  const auto& places = building->Floors[0]->Places;
  if (places.size() < 2 || !places.front() || !places.back()) return 12;
  const float spacing = places[1]->LocalPosition().x - places[0]->LocalPosition().x;
  return places.back()->LocalPosition().x - places.front()->LocalPosition().x + spacing;
}

/// A paused game stops its clock: fires, spread timers, the weapon and the people wait.
void StopTimeWhilePaused(TheGame::GameplayManager& gameplay) {
  Engine::Time::SetScale(1);
  gameplay.OnPause.Bind(gameplay, [](TheGame::GameplayManager&) { Engine::Time::SetScale(0); });
  gameplay.OnUnpause.Bind(gameplay, [](TheGame::GameplayManager&) { Engine::Time::SetScale(1); });
}

void AddEventSystem(Engine::Scene& scene) {
  Engine::SceneObject& events = scene.CreateObject("Event System");
  events.AddComponent<Engine::EventSystem>();
  events.AddComponent<Engine::InputModule>();
}

void AddScreens(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::LevelManager& levels,
                const WeaponRig& rig) {
  AddEventSystem(scene);
  rig.Look->TouchField = AddTouchControlsScreen(scene, *rig.Fire);
  AddHudScreen(scene, gameplay);
  AddStartScreen(scene, gameplay);
  AddVictoryScreen(scene, gameplay, levels);
  AddDefeatScreen(scene, gameplay);
  AddPauseScreen(scene, gameplay);
}

}  // namespace

void BuildGameScene(Engine::Scene& scene) {
  auto& gameplay = scene.CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();
  StopTimeWhilePaused(gameplay);

  Engine::SceneObject& lightObject = scene.CreateObject("Main Light");
  lightObject.GetTransform().SetLocalRotation(Engine::Euler({50, -30, 0}));
  auto& light = lightObject.AddComponent<Engine::Light>();
  Engine::RenderSettings::SetSun(&light);

  auto& levels = scene.CreateObject("Level").AddComponent<TheGame::LevelManager>();
  levels.MainLigth = light;
  AddStreet(scene);
  AddStreetProps(scene, CurrentTowerWidth());
  AddOnlookers(scene, OnlookerCount);
  AddWaterEffects(scene);
  const WeaponRig rig = AddWeaponRig(scene, AddFireEngine(scene, FireEnginePlace));
  AddMainCamera(scene, rig);
  ApplyPostProcessingLook();
  AddPlayControls(scene, gameplay, *rig.Look, *rig.Fire);
  AddScreens(scene, gameplay, levels, rig);
  AddGameAudio(scene, gameplay);
}

}  // namespace Content
