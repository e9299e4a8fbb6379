#include "content/ui/pause_screen.h"

#include "content/game_registration.h"
#include "content/ui/result_card.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/load_scene.h"
#include "gameplay/gameplay_manager.h"

namespace Content {

void AddPauseScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  const ResultCard result = CreateResultCard(scene, "Pause Screen", "paused", UiKit::Palette::Text, 240);
  result.Screen->GetComponent<Engine::Canvas>()->SetSortingOrder(40);
  Engine::SceneObject& card = *result.Card;

  Engine::Button& resume = AddCardButton(card, "Resume", -125, "resume", true);
  resume.OnClick.Bind(gameplay, [](TheGame::GameplayManager& g) { g.SetIsGameplayPaused(false); });

  Engine::Button& restart = AddCardButton(card, "Restart", 125, "restart", false);
  auto& loader = restart.GetSceneObject().AddComponent<Orvane::LoadScene>();
  loader.SceneToLoad.Name = FirstSceneName;
  restart.OnClick.Bind(loader, &Orvane::LoadScene::Load);

  gameplay.OnPause.Bind(*result.Screen, [](Engine::SceneObject& screen) { screen.SetActive(true); });
  gameplay.OnUnpause.Bind(*result.Screen, [](Engine::SceneObject& screen) { screen.SetActive(false); });
}

}  // namespace Content
