#include "content/game_scene.h"

#include "content/game_audio.h"
#include "content/hud.h"
#include "content/post_processing_look.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/camera_render_settings.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/setup_post_processing.h"

namespace Content {
namespace {

/// The player's view: from the street in front of the tower, looking up at its facade.
void AddMainCamera(Engine::Scene& scene) {
  Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag(Engine::Camera::MainCameraTag);
  cameraObject.GetTransform().SetLocalPosition({0, 7, -21});
  cameraObject.GetTransform().SetLocalRotation(Engine::Euler({-8, 0, 0}));
  cameraObject.AddComponent<Engine::Camera>().SetFarClipPlane(400);
  auto& renderSettings = cameraObject.AddComponent<Engine::CameraRenderSettings>();
  cameraObject.AddComponent<TheGame::SetupPostProcessing>().Cameras.emplace_back(renderSettings);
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
}

}  // namespace

void BuildGameScene(Engine::Scene& scene) {
  auto& gameplay = scene.CreateObject("Gameplay").AddComponent<TheGame::GameplayManager>();

  Engine::SceneObject& lightObject = scene.CreateObject("Main Light");
  lightObject.GetTransform().SetLocalRotation(Engine::Euler({50, -30, 0}));
  auto& light = lightObject.AddComponent<Engine::Light>();
  Engine::RenderSettings::SetSun(&light);

  auto& levels = scene.CreateObject("Level").AddComponent<TheGame::LevelManager>();
  levels.MainLigth = light;
  AddMainCamera(scene);
  ApplyPostProcessingLook();
  AddStreet(scene);
  AddHud(scene);
  AddGameAudio(scene, gameplay);
}

}  // namespace Content
