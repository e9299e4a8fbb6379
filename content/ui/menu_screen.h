#pragma once

#include <string>

#include "content/ui/ui_kit.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "framework/inputs/input_key_handler.h"

namespace Engine {
class Button;
class Scene;
class SceneObject;
}  // namespace Engine
namespace Orvane::Inputs {
class InputHandlersGroup;
}
namespace Orvane::UI {
class MenuBase2;
}

/// Every screen the player moves through (main menu, shop, settings, pause, the results) is a menu:
/// a canvas that fades and grows in when it opens and out when it closes (instantly when the
/// settings turn menu animations off), with its own keys that listen only while it is open.
namespace Content {

struct MenuLook {
  int SortingOrder = 30;
  /// The panel that holds the controls, and where it hangs (see `UiKit::Anchor`).
  Engine::Vector2 CardSize{560, 400};
  Engine::Vector2 CardAnchor = UiKit::Anchor::Centre;
  Engine::Vector2 CardPosition{0, 0};
  /// The localized title across the card's top; none when empty.
  std::string TitleKey;
  Engine::Color TitleColor = UiKit::Palette::Text;
  /// Dims what lies beneath and catches the pointer there.
  bool Backdrop = true;
  /// Open when its scene loads (the scene's first menu); otherwise closed until opened.
  bool OpenAtStart = false;
};

struct MenuScreen {
  /// The canvas; its animator and `Menu` sit on it.
  Engine::SceneObject* Screen = nullptr;
  /// The panel of the controls, named "Card".
  Engine::SceneObject* Card = nullptr;
  Orvane::UI::MenuBase2* Menu = nullptr;
  /// The menu's keys: active from the moment the menu opens until it closes, then control goes
  /// back to the group that listened before.
  Orvane::Inputs::InputHandlersGroup* Keys = nullptr;
};

MenuScreen CreateMenuScreen(Engine::Scene& scene, const std::string& name, const MenuLook& look);

/// A key that works while the menu listens, whatever the input type; bind what it does with `OnMenuKey`.
Orvane::Inputs::InputKeyHandler& AddMenuKey(const MenuScreen& menu, Engine::KeyCode key);

/// Whether no menu key has acted yet in this frame, and if so marks the frame as taken. A key that
/// opens or closes a menu would otherwise be seen again in the same frame by the keys of the menu
/// it opened (or of the group it handed control back to), and undo what it did.
bool TakeKeyFrame();

/// Binds `call(target)` to the key's press, once per frame across all menu keys (see `TakeKeyFrame`).
template <class T, class F>
void OnMenuKey(Orvane::Inputs::InputKeyHandler& key, T& target, F call) {
  key.OnKeyDown.Bind(target, [call](T& object) {
    if (TakeKeyFrame()) call(object);
  });
}

/// Escape and the controller's B leave `menu` for `previous`: the one closes, the other opens.
void AddBackKeys(const MenuScreen& menu, Orvane::UI::MenuBase2& previous);

/// Makes `button` leave `from` for the menu named `to` (found when the button first shows); when
/// `from` opens again, the button has the focus.
void LeadTo(Engine::Button& button, Orvane::UI::MenuBase2& from, const std::string& to);

}  // namespace Content
