/*
 * Lays out the title menu's card from top to bottom and wires its four buttons. `CreateMenuScreen`
 * runs first, since every helper here needs the card and two of the buttons need the menu. Play
 * loads the game scene, Shop and Settings close this menu and open another found by name, and Quit
 * asks the platform to end the game. The card's children hang at fixed distances from its upper
 * edge, except the version label, so a change of one height means moving what lies below.
 */
#include "content/ui/main_menu_screen.h"

#include <string>

#include "content/game_registration.h"
#include "content/ui/menu_names.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "engine/platform/platform.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/load_scene.h"
#include "framework/system_dependent_object_activator.h"
#include "framework/ui/menu_base2.h"
#include "framework/ui/select_this_on_enable.h"
#include "framework/ui/version_label_rich.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/coins_view.h"

namespace Content {
namespace {

using UiKit::Anchor;

constexpr Engine::Vector2 CardSize{440, 620};
constexpr float ButtonWidth = 360;
constexpr float ButtonHeight = 62;
// From one button's top to the next one's: 62 for the button and 14 of gap.
constexpr float ButtonSpacing = 76;

void AddTitle(Engine::SceneObject& card) {
  Engine::RichText& name = UiKit::AddLabel(UiKit::AddElement(card, "Title", Anchor::Top, {0, -26}, {400, 70}), 58,
                                           Engine::TextAnchor::MiddleCenter, UiKit::Palette::Fire);
  name.SetText("<b>Tower Blaze</b>");
  Engine::RichText& tagline = UiKit::AddLabel(UiKit::AddElement(card, "Tagline", Anchor::Top, {0, -96}, {400, 56}), 22,
                                              Engine::TextAnchor::MiddleCenter, UiKit::Palette::DimText);
  UiKit::Localize(tagline, "tagline");
}

/// The coin balance and the level the Play button starts.
void AddStanding(Engine::SceneObject& card) {
  // The two plates are centred 96 to either side of the middle; at 170 wide they leave a gap of 22
  // and together span 362, about the width of the buttons below.
  Engine::RectTransform& coins = UiKit::AddElement(card, "Coins", Anchor::Top, {-96, -164}, {170, 48});
  UiKit::AddPanel(coins, UiKit::Palette::Shade).SetRaycastTarget(false);
  UiKit::AddIcon(UiKit::AddElement(coins.GetSceneObject(), "Icon", Anchor::Left, {6, 0}, {36, 36}), UiIcons::Coin(),
                 UiKit::Palette::Gold);
  Engine::RichText& balance =
      UiKit::AddLabel(UiKit::AddElement(coins.GetSceneObject(), "Value", Anchor::Left, {48, 0}, {116, 48}), 28,
                      Engine::TextAnchor::MiddleLeft);
  balance.GetSceneObject().AddComponent<TheGame::UI::CoinsView>().ValueText = balance;

  Engine::RectTransform& level = UiKit::AddElement(card, "Level", Anchor::Top, {96, -164}, {170, 48});
  UiKit::AddPanel(level, UiKit::Palette::Shade).SetRaycastTarget(false);
  Engine::RichText& caption =
      UiKit::AddLabel(UiKit::AddElement(level.GetSceneObject(), "Caption", Anchor::Left, {10, 0}, {110, 48}), 22,
                      Engine::TextAnchor::MiddleLeft, UiKit::Palette::DimText);
  UiKit::Localize(caption, "level");
  Engine::RichText& number =
      UiKit::AddLabel(UiKit::AddElement(level.GetSceneObject(), "Number", Anchor::Right, {-10, 0}, {48, 48}), 28,
                      Engine::TextAnchor::MiddleRight);
  // Zero-based in storage: a stored 0 shows as 1, the same number the HUD shows during play.
  number.SetText(std::to_string(TheGame::PersistentDataStorage::Instance().CurrentLevel() + 1));
}

Engine::Button& AddMenuButton(Engine::SceneObject& card, const std::string& name, int row, const std::string& key,
                              Engine::Color color) {
  // Row 0 hangs 250 below the card's top and row 3 at 250 + 3 * 76 = 478, ending at 540. That
  // leaves 80 of the card's 620 for the version label; a fifth row would run to 616 and cover it.
  const float y = -250 - ButtonSpacing * static_cast<float>(row);
  return UiKit::AddButton(UiKit::AddElement(card, name, Anchor::Top, {0, y}, {ButtonWidth, ButtonHeight}), key, color);
}

void AddPlay(Engine::SceneObject& card) {
  Engine::Button& play = AddMenuButton(card, "Play", 0, "play", UiKit::Palette::Button);
  play.GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  auto& loader = play.GetSceneObject().AddComponent<Orvane::LoadScene>();
  loader.SceneToLoad.Name = GameSceneName;
  // Switched off by the first press, so that a second one while the scene loads cannot start
  // another load.
  play.OnClick.Bind(play, [](Engine::Button& button) { button.SetInteractable(false); });
  play.OnClick.Bind(loader, &Orvane::LoadScene::Load);
}

/// Phones and tablets have no place for a Quit button: their system closes apps.
void AddQuit(Engine::SceneObject& card) {
  // Quit takes the last row, so where the activator switches it off the other buttons keep their
  // places with no hole between them.
  Engine::Button& quit = AddMenuButton(card, "Quit", 3, "quit", UiKit::Palette::QuietButton);
  auto& activator = quit.GetSceneObject().AddComponent<Orvane::SystemDependentObjectActivator>();
  activator.IfDesktop = Orvane::SystemDependentObjectActivator::Action::Activate;
  activator.IfAndorid = Orvane::SystemDependentObjectActivator::Action::Deactivate;
  activator.IfIOs = Orvane::SystemDependentObjectActivator::Action::Deactivate;
  quit.OnClick.Bind(quit, [](Engine::Button&) { Engine::Platform::RequestQuit(); });
}

void AddVersion(Engine::SceneObject& card) {
  Engine::RichText& version = UiKit::AddLabel(UiKit::AddElement(card, "Version", Anchor::Bottom, {0, 10}, {400, 24}),
                                              16, Engine::TextAnchor::MiddleCenter, UiKit::Palette::DimText);
  version.GetSceneObject().AddComponent<Orvane::UI::VersionLabelRich>();
}

}  // namespace

MenuScreen AddMainMenuScreen(Engine::Scene& scene) {
  // The title is the game's own name in its own style (see AddTitle), not a localized menu title.
  MenuLook look;
  // `TitleKey` stays empty, so `CreateMenuScreen` puts no title of its own where `AddTitle`
  // writes.
  look.SortingOrder = 20;
  look.CardSize = CardSize;
  look.CardAnchor = Anchor::Left;
  look.CardPosition = {56, 0};
  look.Backdrop = false;  // the burning tower shows beside the menu
  // Leaves the screen active and lets its key group start by itself; without this the screen would
  // be switched off until opened.
  look.OpenAtStart = true;
  const MenuScreen menu = CreateMenuScreen(scene, MenuNames::Main, look);
  Engine::SceneObject& card = *menu.Card;
  AddTitle(card);
  AddStanding(card);
  AddPlay(card);
  // This link and the next share one `ReturnFocus` on the menu, which remembers the button last
  // used to leave.
  LeadTo(AddMenuButton(card, "Shop", 1, "shop", UiKit::Palette::QuietButton), *menu.Menu, MenuNames::Shop);
  LeadTo(AddMenuButton(card, "Settings", 2, "settings", UiKit::Palette::QuietButton), *menu.Menu, MenuNames::Settings);
  AddQuit(card);
  AddVersion(card);
  return menu;
}

}  // namespace Content
