#pragma once

#include "content/ui/menu_screen.h"

namespace Engine {
class Scene;
}

namespace Content {

/// The title menu, open when the main menu scene loads: the game's name, the coin balance and the
/// level to play, then Play, Shop, Settings and, on desktops, Quit. It leaves room on the right for
/// the burning tower.
MenuScreen AddMainMenuScreen(Engine::Scene& scene);

}  // namespace Content
