/*
 * Builds the card shown after a loss: a reason, the number of victims lost, and buttons that load
 * the game or the main menu scene. Everything is wired up in one call; the card opens later, once
 * the gameplay manager's DefeatTimer completes.
 */
#include "content/ui/defeat_screen.h"

#include "content/game_registration.h"
#include "content/ui/menu_names.h"
#include "content/ui/result_card.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/menu_base2.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/ui/victims_view.h"

namespace Content {

using UiKit::Anchor;

void AddDefeatScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  const MenuScreen result = CreateResultCard(scene, MenuNames::Defeat, "defeat", UiKit::Palette::Fire, 340);
  Engine::SceneObject& card = *result.Card;
  Engine::RichText& reason = UiKit::AddLabel(UiKit::AddElement(card, "Reason", Anchor::Top, {0, -96}, {500, 70}), 26,
                                             Engine::TextAnchor::MiddleCenter);
  UiKit::Localize(reason, "defeat_reason");
  Engine::RichText& lost = AddCardRow(card, "Lost", -170, "victims_lost");
  auto& lostView = lost.GetSceneObject().AddComponent<TheGame::UI::VictimsView>();
  lostView.Count = TheGame::UI::VictimsView::Counted::Lost;
  lostView.ValueText = lost;

  LoadsScene(AddCardButton(card, "Retry", -125, "retry", true), GameSceneName);
  LoadsScene(AddCardButton(card, "Menu", 125, "menu", false), MainMenuSceneName);

  // Sets the pause before the card. Nothing is started here: the timer only gets its length and
  // the menu to open when it runs out.
  gameplay.DefeatTimer.Duration = 2.0f;
  gameplay.DefeatTimer.OnComplete.Bind(*result.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Open(); });
}

}  // namespace Content
