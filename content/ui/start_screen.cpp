/*
 * Puts a full-screen button and an any-key handler on one canvas, both leading to `StartPlaying`,
 * which sets the gameplay status to Playing. Neither of them hides the screen: the canvas is
 * switched off by the gameplay's `OnStartPlaying` event. The button, the key handler and the
 * prompt are all children of that canvas, so they go away together.
 */
#include "content/ui/start_screen.h"

#include <string>

#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/inputs/any_input_key_handler.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/ui/text_typer_rich.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/persistent_data_storage.h"

namespace Content {
namespace {

using UiKit::Anchor;
using Status = TheGame::GameplayManager::GameplayStatus;

void StartPlaying(TheGame::GameplayManager& gameplay) { gameplay.SetGameStatus(Status::Playing); }

/// The whole screen is the start control for pointers: a tap or click anywhere starts.
void AddTapCatcher(Engine::SceneObject& canvas, TheGame::GameplayManager& gameplay) {
  // Added before the prompt, so the card is drawn over it.
  Engine::RectTransform& rect = UiKit::AddFill(canvas, "Tap To Start");
  Engine::Image& shade = UiKit::AddPanel(rect, {0, 0, 0, 0.18f});
  auto& button = rect.GetSceneObject().AddComponent<Engine::Button>();
  button.SetTargetGraphic(&shade);
  // The button fills the screen, so a hover or press tint would make the whole picture flash.
  button.SetTransition(Engine::SelectableTransition::None);
  button.OnClick.Bind(gameplay, &StartPlaying);
}

/// Keys and controller buttons start too, through the start controls' own input group.
void AddStartKeys(Engine::SceneObject& canvas, TheGame::GameplayManager& gameplay) {
  Engine::SceneObject& controls = canvas.CreateChild("Start Controls");
  auto& group = controls.AddComponent<Orvane::Inputs::InputHandlersGroup>();
  // No code here activates the group by hand, so it has to do so itself for the keys to work.
  group.ActivateOnStart = true;
  auto& anyKey = controls.AddComponent<Orvane::Inputs::AnyInputKeyHandler>();
  anyKey.HandlersGroup = group;
  anyKey.OnAnyKeyDown.Bind(gameplay, &StartPlaying);
}

void AddPrompt(Engine::SceneObject& canvas) {
  Engine::RectTransform& card = UiKit::AddElement(canvas, "Prompt", Anchor::Bottom, {0, 32}, {820, 250});
  // The card lies over the tap catcher and would swallow taps on itself if it caught the pointer.
  UiKit::AddPanel(card, {0.05f, 0.06f, 0.09f, 0.9f}).SetRaycastTarget(false);
  Engine::SceneObject& cardObject = card.GetSceneObject();

  Engine::RichText& level = UiKit::AddLabel(UiKit::AddElement(cardObject, "Level", Anchor::Top, {0, -10}, {700, 34}),
                                            26, Engine::TextAnchor::MiddleCenter, UiKit::Palette::Gold);
  UiKit::Localize(level, "level");
  Engine::RichText& number = UiKit::AddLabel(UiKit::AddElement(cardObject, "Number", Anchor::Top, {0, -42}, {200, 38}),
                                             34, Engine::TextAnchor::MiddleCenter, UiKit::Palette::Gold);
  // Levels are stored from 0 and shown from 1, so a stored 0 reads "1". The number is read once,
  // while the screen is built.
  number.SetText(std::to_string(TheGame::PersistentDataStorage::Instance().CurrentLevel() + 1));

  // The hand spans 28 to 92 from the card's left edge. The texts are shifted right by 36 to clear
  // it: 680 wide in a card of 820, they start at 106.
  UiKit::AddIcon(UiKit::AddElement(cardObject, "Hand", Anchor::Left, {28, -10}, {64, 64}), UiIcons::Hand(),
                 UiKit::Palette::Water);
  // Room for two lines each: the longest languages wrap.
  Engine::RichText& prompt = UiKit::AddLabel(UiKit::AddElement(cardObject, "Text", Anchor::Top, {36, -84}, {680, 84}),
                                             30, Engine::TextAnchor::MiddleCenter);
  UiKit::Localize(prompt, "start_prompt");
  // Only the prompt is typed out; the level and the hint have no typer.
  prompt.GetSceneObject().AddComponent<Orvane::UI::TextTyperRich>().SymbolPause = 0.035f;
  // Its top is 68 above the card's bottom edge, while the prompt ends 168 below the top of a 250
  // high card, which leaves 14 between two full texts.
  Engine::RichText& hint = UiKit::AddLabel(UiKit::AddElement(cardObject, "Hint", Anchor::Bottom, {36, 12}, {680, 56}),
                                           21, Engine::TextAnchor::MiddleCenter, UiKit::Palette::DimText);
  UiKit::Localize(hint, "start_hint");
}

}  // namespace

void AddStartScreen(Engine::Scene& scene, TheGame::GameplayManager& gameplay) {
  Engine::SceneObject& canvas = UiKit::CreateScreen(scene, "Start Screen", 20);
  AddTapCatcher(canvas, gameplay);
  AddStartKeys(canvas, gameplay);
  AddPrompt(canvas);
  gameplay.OnStartPlaying.Bind(canvas, [](Engine::SceneObject& screen) { screen.SetActive(false); });
}

}  // namespace Content
