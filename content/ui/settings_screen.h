#pragma once

#include "content/ui/menu_screen.h"

namespace Engine {
class Scene;
}
namespace Orvane::UI {
class MenuBase2;
}

namespace Content {

/// The settings menu, closed until opened: the four volumes on the left; the screen, the controls
/// and the language on the right; Back (and Escape or the controller's B) returns to `returnTo`.
/// Every change takes effect at once and the settings file is written when the menu closes.
MenuScreen AddSettingsScreen(Engine::Scene& scene, Orvane::UI::MenuBase2& returnTo);

}  // namespace Content
