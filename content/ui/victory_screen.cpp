/*
 * Builds the card shown after a win and wires it to the game. The views on the card receive
 * references to the stars and labels they drive, the button carries the end-of-level steps, and
 * the gameplay's victory timer opens the menu. This code runs once as set-up; what follows happens
 * through the bound callbacks.
 */
#include "content/ui/victory_screen.h"

#include <string>

#include "content/game_registration.h"
#include "content/ui/menu_names.h"
#include "content/ui/result_card.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/ui/victims_view.h"
#include "gameplay/ui/victory_info_view.h"

namespace Content {
namespace {

using UiKit::Anchor;

/// Three dim stars with a gold one over each, which the victory view shows or hides.
void AddStars(Engine::SceneObject& card, TheGame::UI::VictoryInfoView& view) {
  // Pointers to the view's own fields, so that the loop can fill each one with its gold star.
  Engine::Ref<Engine::SceneObject>* stars[] = {&view.Start1, &view.Start2, &view.Start3};
  for (int index = 0; index < 3; ++index) {
    // Gives -96, 0 and 96; with slots 84 wide that leaves gaps of 12.
    const float x = 96.0f * static_cast<float>(index - 1);
    const float y = index == 1 ? -92.0f : -104.0f;  // the middle star sits a little higher
    const std::string name = "Star " + std::to_string(index + 1);
    Engine::RectTransform& slot = UiKit::AddElement(card, name, Anchor::Top, {x, y}, {84, 84});
    UiKit::AddIcon(slot, UiIcons::Star(), {0.3f, 0.3f, 0.34f, 1});
    // The gold star is a child covering the dim one, and the view gets only the gold object:
    // hiding it uncovers the dim star, and the slot stays.
    Engine::RectTransform& gold = UiKit::AddFill(slot.GetSceneObject(), "Earned");
    UiKit::AddIcon(gold, UiIcons::Star(), UiKit::Palette::Gold);
    *stars[index] = gold.GetSceneObject();
  }
}

}  // namespace

void AddVictoryScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay, TheGame::LevelManager& levels) {
  const MenuScreen result = CreateResultCard(scene, MenuNames::Victory, "victory", UiKit::Palette::Gold, 440);
  Engine::SceneObject& card = *result.Card;
  auto& view = card.AddComponent<TheGame::UI::VictoryInfoView>();
  AddStars(card, view);
  view.CoinsText = AddCardRow(card, "Reward", -210, "reward");
  Engine::RichText& saved = AddCardRow(card, "Saved", -256, "victims_saved");
  saved.GetSceneObject().AddComponent<TheGame::UI::VictimsView>().ValueText = saved;

  Engine::Button& next = AddCardButton(card, "Next", 0, "next", true);
  // One press only: the level is paid once even if the button is pressed again before the load.
  next.OnClick.Bind(next, [](Engine::Button& button) { button.SetInteractable(false); });
  // Finishing comes before moving on, so the level that is paid is the one just won, and the scene
  // load is added last so that it follows the new progress.
  next.OnClick.Bind(levels, &TheGame::LevelManager::FinishLevel);
  next.OnClick.Bind(levels, &TheGame::LevelManager::NextLevel);
  LoadsScene(next, GameSceneName);

  // Only the delay and the callback are set here; the menu stays closed until the timer completes.
  gameplay.VictoryTimer.Duration = 1.6f;
  gameplay.VictoryTimer.OnComplete.Bind(*result.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Open(); });
}

}  // namespace Content
