#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine
namespace TheGame {
class FireControl;
class GameplayManager;
class MouseLook;
}  // namespace TheGame

namespace Content {

/// The controls of a level in play, on every device: dragging on the screen aims (mouse or one
/// finger), arrows or WASD and the left stick aim too; the left mouse button, Space, a trigger, the
/// controller's A and the on-screen fire button spray. They listen only while the level is played
/// (not before the start, after its end or while paused). Escape, P and the controller's Start pause
/// and resume. The settings' input type follows the device used last.
void AddPlayControls(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::MouseLook& look,
                     TheGame::FireControl& fire);

}  // namespace Content
