#pragma once

namespace Engine {
class Scene;
}
namespace TheGame {
class FireControl;
namespace UI {
class FixedTouchField;
}
}  // namespace TheGame

namespace Content {

/// The screen areas the player touches in play: the whole screen under the HUD is the aiming
/// field (drag to aim), and a round fire button in the lower right sprays while held.
TheGame::UI::FixedTouchField& AddTouchControlsScreen(Engine::Scene& scene, TheGame::FireControl& fire);

}  // namespace Content
