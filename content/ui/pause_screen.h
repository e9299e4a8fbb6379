#pragma once

#include "content/ui/menu_screen.h"

namespace Engine {
class Scene;
}
namespace TheGame {
class GameplayManager;
}

namespace Content {

/// The pause menu, shown while the gameplay is paused (by the player or by the window losing
/// focus): Resume, Restart, Settings and Menu on a card over a blurred still of the level at the
/// moment of pausing. Escape, P, Start and the controller's B resume.
MenuScreen AddPauseScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay);

}  // namespace Content
