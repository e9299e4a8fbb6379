/*
 * Assembles a menu from a canvas, a card, an animator, a `MenuBase2` and a group of keys, and
 * links menus to each other. `CreateMenuScreen` comes first; the key and navigation helpers work
 * on the pointers it returns. The menu's own events switch its keys on and off. Going forward,
 * `LeadTo` notes the button, closes this menu and opens the named one; going back, `AddBackKeys`
 * closes the menu and opens the previous one, whose opening restores the focus.
 */
#include "content/ui/menu_screen.h"

#include <cstdint>

#include "content/ui/menu_animation.h"
#include "content/ui/return_focus.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/component_search_rule.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/inputs/input_key_handler.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/menu_finder.h"

namespace Content {
namespace {

using Orvane::InputType;
using Orvane::Inputs::InputHandlersGroup;
using Orvane::UI::MenuBase2;

Engine::SceneObject& AddCard(Engine::SceneObject& screen, const MenuLook& look) {
  // Added before the card so that it lies beneath it and dims only what is under the menu.
  if (look.Backdrop) UiKit::AddPanel(UiKit::AddFill(screen, "Backdrop"), UiKit::Palette::Shade);
  Engine::RectTransform& card = UiKit::AddElement(screen, "Card", look.CardAnchor, look.CardPosition, look.CardSize);
  UiKit::AddPanel(card, UiKit::Palette::Panel);
  if (look.TitleKey.empty()) return card.GetSceneObject();
  // Leaves 20 units at each side: a card 560 wide gets a title of 520.
  const Engine::Vector2 titleSize{look.CardSize.x - 40, 64};
  Engine::RichText& title =
      UiKit::AddLabel(UiKit::AddElement(card.GetSceneObject(), "Title", UiKit::Anchor::Top, {0, -18}, titleSize), 44,
                      Engine::TextAnchor::MiddleCenter, look.TitleColor);
  UiKit::Localize(title, look.TitleKey);
  return card.GetSceneObject();
}

/// The menu's keys listen from the moment its opening starts (its object is active by then, so its
/// handlers have joined the group) until its closing begins.
InputHandlersGroup& AddKeyGroup(Engine::SceneObject& screen, MenuBase2& menu, bool openAtStart) {
  auto& keys = screen.CreateChild("Keys").AddComponent<InputHandlersGroup>();
  keys.ReactivatePrevious = true;
  keys.ActivateOnStart = openAtStart;  // an initial opening raises no events
  menu.OnOpenStarted.Bind(keys, &InputHandlersGroup::ActivateGroup);
  menu.OnBeforeClose.Bind(keys, &InputHandlersGroup::DeactivateGroup);
  return keys;
}

}  // namespace

MenuScreen CreateMenuScreen(Engine::Scene& scene, const std::string& name, const MenuLook& look) {
  Engine::SceneObject& screen = UiKit::CreateScreen(scene, name, look.SortingOrder);
  // The shared controller fades the screen through this group and scales the child named "Card";
  // renaming that child would stop the scaling.
  screen.AddComponent<Engine::CanvasGroup>();
  Engine::SceneObject& card = AddCard(screen, look);
  screen.AddComponent<Engine::Animator>().SetController(&MenuAnimation());
  auto& menu = screen.AddComponent<MenuBase2>();
  menu.InitialState = look.OpenAtStart ? MenuBase2::MenuStates::Opened : MenuBase2::MenuStates::Closed;
  InputHandlersGroup& keys = AddKeyGroup(screen, menu, look.OpenAtStart);
  // A closed menu waits switched off, showing its closed pose when it is first opened.
  if (!look.OpenAtStart) screen.SetActive(false);
  return {&screen, &card, &menu, &keys};
}

bool TakeKeyFrame() {
  // Shared by all menu keys; -1 matches no frame, so the first press is accepted. If Escape closes
  // a menu in frame 100, another handler asking in frame 100 gets false, and presses count again
  // from frame 101.
  static std::int64_t takenFrame = -1;
  if (takenFrame == Engine::Time::FrameCount()) return false;
  takenFrame = Engine::Time::FrameCount();
  return true;
}

Orvane::Inputs::InputKeyHandler& AddMenuKey(const MenuScreen& menu, Engine::KeyCode key) {
  auto& handler = menu.Keys->GetSceneObject()
                      .CreateChild(std::string(Engine::KeyCodeName(key)))
                      .AddComponent<Orvane::Inputs::InputKeyHandler>();
  handler.Key = key;
  handler.InputDevice = InputType::Undefined;  // Escape and B go back whatever was used last
  handler.HandlersGroup = menu.Keys;
  return handler;
}

void AddBackKeys(const MenuScreen& menu, MenuBase2& previous) {
  // The reference is tested when the key is pressed, so without a previous menu the current one
  // still closes.
  const auto back = [previous = Engine::Ref<MenuBase2>(previous)](MenuBase2& current) {
    current.Close();
    if (previous) previous->Open();
  };
  for (const Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::JoystickButton1}) {
    OnMenuKey(AddMenuKey(menu, key), *menu.Menu, back);
  }
}

void LeadTo(Engine::Button& button, MenuBase2& from, const std::string& to) {
  // Coming back, the focus is on this button again.
  auto* returnFocus = from.GetComponent<ReturnFocus>();
  // One `ReturnFocus` serves all linked buttons of the menu: only the first call adds it and binds
  // `Restore`, so further links do not restore the focus twice.
  if (returnFocus == nullptr) {
    returnFocus = &from.GetSceneObject().AddComponent<ReturnFocus>();
    from.OnOpenStarted.Bind(*returnFocus, &ReturnFocus::Restore);
  }
  // Each press overwrites `LeftBy`, so the focus goes back to the button used last, not to the one
  // linked last.
  button.OnClick.Bind(*returnFocus, [left = Engine::Ref<Engine::SceneObject>(button.GetSceneObject())](
                                        ReturnFocus& focus) { focus.LeftBy = left; });
  auto& finder = button.GetSceneObject().AddComponent<Orvane::UI::MenuFinder>();
  // The whole object name has to match, so `to` must be exactly the name the target menu was
  // created with.
  finder.FindBy = Orvane::ComponentSearchRule(to, Orvane::ComponentSearchRule::SearchCondition::Equals,
                                              Orvane::ComponentSearchRule::SearchType::ByObjectName);
  button.OnClick.Bind(from, [](MenuBase2& menu) { menu.Close(); });
  button.OnClick.Bind(finder, [](Orvane::UI::MenuFinder& target) { target.Open(); });
}

}  // namespace Content
