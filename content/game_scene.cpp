/*
 * Assembles the scene a level is played in by calling one builder after another and passing what
 * the earlier ones return to the later ones. The GameplayManager comes first, because the clock,
 * the controls and the screens all take it. The weapon rig is the other shared piece: the camera
 * follows from its transform, the play controls drive its look and fire components, and the touch
 * screen fills in the look's touch field.
 */
#include "content/game_scene.h"

#include "content/fire_engine.h"
#include "content/game_audio.h"
#include "content/level_setting.h"
#include "content/level_tower.h"
#include "content/onlookers.h"
#include "content/play_controls.h"
#include "content/post_processing_look.h"
#include "content/street.h"
#include "content/street_props.h"
#include "content/ui/defeat_screen.h"
#include "content/ui/hud_screen.h"
#include "content/ui/pause_screen.h"
#include "content/ui/save_notice_screen.h"
#include "content/ui/settings_screen.h"
#include "content/ui/start_screen.h"
#include "content/ui/touch_controls_screen.h"
#include "content/ui/ui_kit.h"
#include "content/ui/victory_screen.h"
#include "content/water_effects.h"
#include "content/weapon_rig.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/fire_control.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/mouse_look.h"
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
  // No position is set on this object; TowerFraming gets the weapon's transform instead, so the
  // rig has to exist before the camera is added.
  Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag(Engine::Camera::MainCameraTag);
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetFarClipPlane(400);
  camera.SetFieldOfView(55);
  auto& renderSettings = cameraObject.AddComponent<Engine::CameraRenderSettings>();
  cameraObject.AddComponent<TheGame::SetupPostProcessing>().Cameras.emplace_back(renderSettings);
  cameraObject.AddComponent<TheGame::TowerFraming>().Weapon = rig.Look->GetSceneObject().GetTransform();
}

/// A paused game stops its clock: fires, spread timers, the weapon and the people wait.
void StopTimeWhilePaused(TheGame::GameplayManager& gameplay) {
  // The time scale is global and outlives a scene, so without this reset a level entered after one
  // that was left while paused would start with its clock at 0.
  Engine::Time::SetScale(1);
  gameplay.OnPause.Bind(gameplay, [](TheGame::GameplayManager&) { Engine::Time::SetScale(0); });
  gameplay.OnUnpause.Bind(gameplay, [](TheGame::GameplayManager&) { Engine::Time::SetScale(1); });
}

// The rig is const here, yet its look component is still written to: the touch field exists only
// once the touch screen has been made. The pause screen has to come before the settings screen,
// which takes the pause menu as an argument.
void AddScreens(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::LevelManager& levels,
                const WeaponRig& rig) {
  UiKit::AddEventSystem(scene);
  rig.Look->TouchField = AddTouchControlsScreen(scene, *rig.Fire);
  AddHudScreen(scene, gameplay);
  AddSaveNoticeScreen(scene);
  AddStartScreen(scene, gameplay);
  AddVictoryScreen(scene, gameplay, levels);
  AddDefeatScreen(scene, gameplay);
  const MenuScreen pause = AddPauseScreen(scene, gameplay);
  // Reached from the pause menu; resuming (the window coming back into focus) closes it too.
  const MenuScreen settings = AddSettingsScreen(scene, *pause.Menu);
  gameplay.OnUnpause.Bind(*settings.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Close(); });
}

}  // namespace

void BuildGameScene(Engine::Scene& scene) {
  auto& gameplay = scene.CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();
  StopTimeWhilePaused(gameplay);

  TheGame::LevelManager& levels = AddLevelSetting(scene);
  AddStreet(scene);
  // The width is read from the level's template in the game data, so this does not depend on the
  // tower having been built yet.
  AddStreetProps(scene, CurrentTowerWidth());
  AddOnlookers(scene, OnlookerCount);
  AddWaterEffects(scene);
  // The fire engine is made first, inside this call, because the rig is mounted on what
  // AddFireEngine returns. The camera, controls and screens below all need the finished rig.
  const WeaponRig rig = AddWeaponRig(scene, AddFireEngine(scene, FireEnginePlace));
  AddMainCamera(scene, rig);
  ApplyPostProcessingLook();
  AddPlayControls(scene, gameplay, *rig.Look, *rig.Fire);
  AddScreens(scene, gameplay, levels, rig);
  AddGameAudio(scene, gameplay);
}

}  // namespace Content
