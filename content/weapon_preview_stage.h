#pragma once

namespace Engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Content {
struct WeaponSkinPlan;

/// A weapon model turning slowly on a turntable, far below the street, with the camera that films it.
struct WeaponPreviewStage {
  Engine::SceneObject* Root = nullptr;
  Engine::Camera* View = nullptr;
};

/// Builds the stage of `plan` in `scene`, inactive (a `WeaponPreview` wakes it while it is shown). Stages of
/// different `slot`s stand far enough apart that no camera sees another's model. The camera clears to
/// transparent, so the picture sits on whatever panel shows it.
WeaponPreviewStage AddWeaponPreviewStage(Engine::Scene& scene, const WeaponSkinPlan& plan, int slot);

}  // namespace Content
