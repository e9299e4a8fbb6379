#pragma once

#include "content/ui/menu_screen.h"

namespace Engine {
class Scene;
}
namespace Orvane::UI {
class MenuBase2;
}

namespace Content {

/// The weapon shop, the menu "Shop Menu" (closed at start): the six weapons as a 3 x 2 grid of
/// tiles with live previews, the coin balance, and a Back button (also Escape and the
/// controller's B) that returns to `returnTo`. Buying asks first on the "Shop Question Menu";
/// choosing an owned weapon makes it the current one. Everything is saved at once.
/// Needs the data assets (`LoadDataAssets`): the weapon skins, the game data and the texts.
MenuScreen AddShopScreen(Engine::Scene& scene, Orvane::UI::MenuBase2& returnTo);

}  // namespace Content
