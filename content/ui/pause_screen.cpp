#include "content/ui/pause_screen.h"

#include "content/game_registration.h"
#include "content/ui/frozen_backdrop.h"
#include "content/ui/menu_names.h"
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
#include "framework/inputs/input_key_handler.h"
#include "framework/ui/menu_base2.h"
#include "framework/vfx/render_texture_blur.h"
#include "gameplay/gameplay_manager.h"

namespace Content {
namespace {

constexpr float CardHeight = 330;
/// The height of the upper row of buttons over the card's bottom edge.
constexpr float UpperRow = 110;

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

void Resume(TheGame::GameplayManager& gameplay) { gameplay.SetIsGameplayPaused(false); }

/// The keys that paused the game resume it, and so does the controller's B.
void AddResumeKeys(const MenuScreen& pause, TheGame::GameplayManager& gameplay) {
  using Engine::KeyCode;
  for (const KeyCode key : {KeyCode::Escape, KeyCode::P, KeyCode::JoystickButton7, KeyCode::JoystickButton1}) {
    OnMenuKey(AddMenuKey(pause, key), gameplay, Resume);
  }
}

}  // namespace

MenuScreen AddPauseScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  const MenuScreen pause = CreateResultCard(scene, MenuNames::Pause, "paused", UiKit::Palette::Text, CardHeight);
  pause.Screen->GetComponent<Engine::Canvas>()->SetSortingOrder(40);
  AddFrozenFrame(*pause.Screen);
  Engine::SceneObject& card = *pause.Card;

  Engine::Button& resume = AddCardButton(card, "Resume", -125, "resume", true, UpperRow);
  resume.OnClick.Bind(gameplay, Resume);
  LoadsScene(AddCardButton(card, "Restart", 125, "restart", false, UpperRow), GameSceneName);
  LeadTo(AddCardButton(card, "Settings", -125, "settings", false), *pause.Menu, MenuNames::Settings);
  LoadsScene(AddCardButton(card, "Menu", 125, "menu", false), MainMenuSceneName);
  AddResumeKeys(pause, gameplay);

  gameplay.OnPause.Bind(*pause.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Open(); });
  gameplay.OnUnpause.Bind(*pause.Menu, [](Orvane::UI::MenuBase2& menu) { menu.Close(); });
  return pause;
}

}  // namespace Content
