#include "content/weapon_preview_stage.h"

#include "content/layers.h"
#include "content/weapon_models.h"
#include "content/weapon_skin_plan.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/rotator.h"

namespace Content {
namespace {

/// Far below the street and beyond the level's cameras; the stages stand in a row along x.
constexpr Engine::Vector3 FirstStage{0, -600, 0};
constexpr float StageSpacing = 40;
/// Every model runs from about -1 to 2 along its barrel; this puts its middle over the turntable.
constexpr Engine::Vector3 ModelOffset{-0.5f, -0.05f, 0};
constexpr float TurnDegreesPerSecond = 36;
/// A little above the model and in front of it, near enough that the longest one fills the picture
/// at every angle of its turn.
constexpr Engine::Vector3 CameraPosition{0, 1.0f, -3.5f};
constexpr float CameraFieldOfView = 40;

Engine::SceneObject& AddTurntable(Engine::SceneObject& root, const WeaponSkinPlan& plan) {
  Engine::SceneObject& turntable = root.CreateChild("Turntable");
  auto& rotator = turntable.AddComponent<TheGame::Rotator>();
  rotator.Speed = TurnDegreesPerSecond;
  rotator.Axis = {0, 1, 0};
  rotator.Local = true;
  rotator.RelativeTo = Engine::Space::Self;
  AddWeaponModel(turntable, plan).GetTransform().SetLocalPosition(ModelOffset);
  return turntable;
}

Engine::Camera& AddCamera(Engine::SceneObject& root) {
  Engine::SceneObject& object = root.CreateChild("Preview Camera");
  Engine::Transform& transform = object.GetTransform();
  transform.SetLocalPosition(CameraPosition);
  transform.LookAt(root.GetTransform().Position());
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.SetFieldOfView(CameraFieldOfView);
  camera.SetNearClipPlane(0.5f);
  camera.SetFarClipPlane(12);
  camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera.SetClearColor({0, 0, 0, 0});
  camera.SetCullingMask(Engine::LayerMask::FromLayers({WeaponPreviewLayer}));
  // Before the main camera, which draws the screen and the UI that shows the picture.
  camera.SetDepth(-10);
  return camera;
}

}  // namespace

WeaponPreviewStage AddWeaponPreviewStage(Engine::Scene& scene, const WeaponSkinPlan& plan, int slot) {
  Engine::SceneObject& root = scene.CreateObject("Weapon Preview " + plan.Name);
  root.GetTransform().SetPosition(FirstStage + Engine::Vector3{StageSpacing * static_cast<float>(slot), 0, 0});
  AddTurntable(root, plan);
  Engine::Camera& camera = AddCamera(root);
  for (Engine::SceneObject* object : root.Subtree()) object->SetLayer(WeaponPreviewLayer);
  root.SetActive(false);
  return {&root, &camera};
}

}  // namespace Content
