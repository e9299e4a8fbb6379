#include "content/ui/pause_screen.h"

#include "content/game_registration.h"
#include "content/ui/frozen_backdrop.h"
#include "content/ui/result_card.h"
#include "content/ui/ui_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/load_scene.h"
#include "framework/vfx/render_texture_blur.h"
#include "gameplay/gameplay_manager.h"

namespace Content {
namespace {

/// Over the frozen frame the level only needs a light shade for the card to stand out.
constexpr Engine::Color FrozenFrameShade{0.02f, 0.02f, 0.04f, 0.3f};

Engine::Material& BackdropBlur() {
  auto* blur = Engine::AssetStore::Find<Engine::Material>("Backdrop Blur");
  return blur != nullptr ? *blur : Engine::AssetStore::Create<Engine::Material>("Backdrop Blur", "Blit/Blur");
}

/// The blurred still of the level at the moment of pausing, under the screen's shade.
void AddFrozenFrame(Engine::SceneObject& screen) {
  Engine::RectTransform& rect = UiKit::AddFill(screen, "Frozen Frame");
  rect.GetTransform().SetSiblingIndex(0);
  auto& picture = rect.GetSceneObject().AddComponent<Engine::Image>();
  picture.SetRaycastTarget(false);
  auto& blur = rect.GetSceneObject().AddComponent<Orvane::VFX::RenderTextureBlur>();
  blur.BlurMaterial = &BackdropBlur();
  auto& backdrop = rect.GetSceneObject().AddComponent<FrozenBackdrop>();
  backdrop.Picture = picture;
  backdrop.Blur = blur;
  screen.GetTransform().Find("Backdrop")->GetSceneObject().GetComponent<Engine::Image>()->SetColor(FrozenFrameShade);
}

}  // namespace

void AddPauseScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  const ResultCard result = CreateResultCard(scene, "Pause Screen", "paused", UiKit::Palette::Text, 240);
  result.Screen->GetComponent<Engine::Canvas>()->SetSortingOrder(40);
  AddFrozenFrame(*result.Screen);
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
