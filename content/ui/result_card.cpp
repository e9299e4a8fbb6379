/*
 * Builds the pieces of a result screen: the menu with its card, rows of caption and value, and
 * buttons along the bottom. A caller makes the menu first, then adds rows and buttons to its card,
 * giving each its own offset, because nothing here arranges them. The value label, button and
 * scene loader are returned so that the caller can fill them in or bind more to them.
 */
#include "content/ui/result_card.h"

#include "content/ui/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/load_scene.h"
#include "framework/ui/select_this_on_enable.h"

namespace Content {

using UiKit::Anchor;

MenuScreen CreateResultCard(Engine::Scene& scene, const std::string& name, const std::string& titleKey,
                            Engine::Color titleColor, float cardHeight) {
  return CreateMenuScreen(
      scene, name, {.SortingOrder = 30, .CardSize = {560, cardHeight}, .TitleKey = titleKey, .TitleColor = titleColor});
}

Engine::RichText& AddCardRow(Engine::SceneObject& card, const std::string& name, float y,
                             const std::string& captionKey) {
  // The caption's 360 and the value's 120 fill the row's 480 exactly, so widening one means
  // narrowing the other.
  Engine::RectTransform& row = UiKit::AddElement(card, name, Anchor::Top, {0, y}, {480, 40});
  Engine::RichText& caption =
      UiKit::AddLabel(UiKit::AddElement(row.GetSceneObject(), "Caption", Anchor::Left, {0, 0}, {360, 40}), 26,
                      Engine::TextAnchor::MiddleLeft, UiKit::Palette::DimText);
  UiKit::Localize(caption, captionKey);
  return UiKit::AddLabel(UiKit::AddElement(row.GetSceneObject(), "Value", Anchor::Right, {0, 0}, {120, 40}), 30,
                         Engine::TextAnchor::MiddleRight);
}

Engine::Button& AddCardButton(Engine::SceneObject& card, const std::string& name, float x,
                              const std::string& captionKey, bool primary, float y) {
  // Wide enough, at this caption size, for the longest one-line captions ("Tentar de novo", "Recommencer").
  Engine::RectTransform& rect = UiKit::AddElement(card, name, Anchor::Bottom, {x, y}, {230, 64});
  Engine::Button& button =
      UiKit::AddButton(rect, captionKey, primary ? UiKit::Palette::Button : UiKit::Palette::QuietButton, 28);
  // Each primary button claims the focus when enabled, so a card should have one at most.
  if (primary) rect.GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  return button;
}

Orvane::LoadScene& LoadsScene(Engine::Button& button, const std::string& sceneName) {
  auto& loader = button.GetSceneObject().AddComponent<Orvane::LoadScene>();
  // Only the name is stored here; the scene loads when the button is pressed.
  loader.SceneToLoad.Name = sceneName;
  button.OnClick.Bind(loader, &Orvane::LoadScene::Load);
  return loader;
}

}  // namespace Content
