/*
 * Builds the bar across the top of the screen and the frame-rate label in the lower left corner.
 * The coin, fire and people numbers are labels handed to a view component on the label's own
 * object, while the level number is plain text set once. The pause button and the gameplay manager
 * are tied both ways: a click pauses the game, and the manager's events decide when the button can
 * be clicked. Positions in the bar are fixed numbers, so widening one badge means moving those to
 * its right.
 */
#include "content/ui/hud_screen.h"

#include <string>

#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/ui/coins_view.h"
#include "gameplay/ui/fires_view.h"
#include "gameplay/ui/fps_view.h"
#include "gameplay/ui/victims_view.h"

namespace Content {
namespace {

using UiKit::Anchor;
// A badge has 8 units free above and below it: 8 + 48 + 8 = 64. The -8 in the badges' positions is
// that upper gap.
constexpr float BarHeight = 64;
constexpr float BadgeHeight = 48;

/// A rounded-looking badge: a dark plate with an icon at its left and a number beside it.
Engine::RichText& AddBadge(Engine::SceneObject& bar, const std::string& name, float left, float width,
                           const Engine::Texture2D& icon, Engine::Color tint) {
  Engine::RectTransform& badge = UiKit::AddElement(bar, name, Anchor::TopLeft, {left, -8}, {width, BadgeHeight});
  UiKit::AddPanel(badge, UiKit::Palette::Panel).SetRaycastTarget(false);
  UiKit::AddIcon(UiKit::AddElement(badge.GetSceneObject(), "Icon", Anchor::Left, {6, 0}, {36, 36}), icon, tint);
  // The number starts at 48, past the icon that ends at 6 + 36 = 42, and 6 units stay free at the
  // right: a badge 108 wide gives it 108 - 54 = 54.
  Engine::RectTransform& value =
      UiKit::AddElement(badge.GetSceneObject(), "Value", Anchor::Left, {48, 0}, {width - 54, BadgeHeight});
  return UiKit::AddLabel(value, 30, Engine::TextAnchor::MiddleLeft);
}

void AddLevelTitle(Engine::SceneObject& bar) {
  Engine::RectTransform& title = UiKit::AddElement(bar, "Level", Anchor::TopLeft, {16, -8}, {190, BadgeHeight});
  UiKit::AddPanel(title, UiKit::Palette::Panel).SetRaycastTarget(false);
  Engine::RichText& caption =
      UiKit::AddLabel(UiKit::AddElement(title.GetSceneObject(), "Caption", Anchor::Left, {12, 0}, {120, BadgeHeight}),
                      24, Engine::TextAnchor::MiddleLeft, UiKit::Palette::DimText);
  UiKit::Localize(caption, "level");
  Engine::RichText& number =
      UiKit::AddLabel(UiKit::AddElement(title.GetSceneObject(), "Number", Anchor::Right, {-12, 0}, {60, BadgeHeight}),
                      32, Engine::TextAnchor::MiddleRight);
  // The stored level counts from zero, so level 0 shows as 1.
  number.SetText(std::to_string(TheGame::PersistentDataStorage::Instance().CurrentLevel() + 1));
}

void AddFireBadges(Engine::SceneObject& bar) {
  const Engine::Color strengthTints[] = {{1, 0.82f, 0.3f, 1}, {1, 0.52f, 0.14f, 1}, {0.92f, 0.2f, 0.08f, 1}};
  for (int level = 0; level < 3; ++level) {
    const std::string name = "Fires " + std::to_string(level + 1);
    // The badges start at 398, 516 and 634, 10 units apart; the last ends at 742, short of the
    // people badge at 760.
    Engine::RichText& count =
        AddBadge(bar, name, 398 + 118 * static_cast<float>(level), 108, UiIcons::Flame(), strengthTints[level]);
    auto& view = count.GetSceneObject().AddComponent<TheGame::UI::FiresView>();
    view.Level = level;
    view.ValueText = count;
  }
}

void AddPauseButton(Engine::SceneObject& bar, TheGame::GameplayManager& gameplay) {
  Engine::RectTransform& rect = UiKit::AddElement(bar, "Pause Button", Anchor::TopRight, {-12, -8}, {56, BadgeHeight});
  Engine::Image& plate = UiKit::AddPanel(rect, UiKit::Palette::Panel);
  auto& button = rect.GetSceneObject().AddComponent<Engine::Button>();
  button.SetTargetGraphic(&plate);
  UiKit::AddIcon(UiKit::AddFill(rect.GetSceneObject(), "Icon", 10), UiIcons::Pause());
  button.OnClick.Bind(gameplay, [](TheGame::GameplayManager& g) { g.SetIsGameplayPaused(true); });
  // Usable only while the level is played, so that the arrows and the stick never move from a
  // menu's buttons onto it.
  button.SetInteractable(false);
  const auto usable = [](Engine::Button& b) { b.SetInteractable(true); };
  const auto unusable = [](Engine::Button& b) { b.SetInteractable(false); };
  gameplay.OnStartPlaying.Bind(button, usable);
  // The end of a pause enables the button only if the manager is in the `Playing` state; in
  // another state, or with no manager, it is off.
  gameplay.OnUnpause.Bind(button, [](Engine::Button& b) {
    const TheGame::GameplayManager* g = TheGame::GameplayManager::Instance();
    b.SetInteractable(g != nullptr && g->GameStatus() == TheGame::GameplayManager::GameplayStatus::Playing);
  });
  for (auto* event : {&gameplay.OnPause, &gameplay.OnVictory, &gameplay.OnDefeat}) event->Bind(button, unusable);
}

void AddFpsCounter(Engine::SceneObject& canvas) {
  Engine::RichText& label = UiKit::AddLabel(UiKit::AddElement(canvas, "FPS", Anchor::BottomLeft, {12, 8}, {160, 28}),
                                            20, Engine::TextAnchor::LowerLeft, UiKit::Palette::DimText);
  label.GetSceneObject().AddComponent<TheGame::UI::FpsView>().ValueText = label;
}

}  // namespace

void AddHudScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  Engine::SceneObject& canvas = UiKit::CreateScreen(scene, "HUD", 10);
  Engine::RectTransform& bar = UiKit::AddElement(canvas, "Top Bar", Anchor::Top, {0, 0}, {0, BarHeight});
  // `AddElement` anchors to a single point; spreading the anchors over the upper edge makes the
  // bar as wide as the canvas, so that badges placed from its top left start at the screen's left.
  bar.SetAnchors({0, 1}, {1, 1});
  Engine::SceneObject& barObject = bar.GetSceneObject();
  AddLevelTitle(barObject);

  Engine::RichText& coins = AddBadge(barObject, "Coins", 216, 170, UiIcons::Coin(), UiKit::Palette::Gold);
  coins.GetSceneObject().AddComponent<TheGame::UI::CoinsView>().ValueText = coins;

  AddFireBadges(barObject);

  Engine::RichText& people = AddBadge(barObject, "People", 760, 108, UiIcons::Person(), UiKit::Palette::Water);
  people.GetSceneObject().AddComponent<TheGame::UI::VictimsView>().ValueText = people;

  AddPauseButton(barObject, gameplay);
  AddFpsCounter(canvas);
}

}  // namespace Content
