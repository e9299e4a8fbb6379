#include "content/ui/result_card.h"

#include "content/ui/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/select_this_on_enable.h"

namespace Content {

using UiKit::Anchor;

ResultCard CreateResultCard(Engine::Scene& scene, const std::string& name, const std::string& titleKey,
                            Engine::Color titleColor, float cardHeight) {
  Engine::SceneObject& screen = UiKit::CreateScreen(scene, name, 30);
  UiKit::AddPanel(UiKit::AddFill(screen, "Backdrop"), UiKit::Palette::Shade);
  Engine::RectTransform& card = UiKit::AddElement(screen, "Card", Anchor::Centre, {0, 0}, {560, cardHeight});
  UiKit::AddPanel(card, UiKit::Palette::Panel);
  Engine::RichText& title =
      UiKit::AddLabel(UiKit::AddElement(card.GetSceneObject(), "Title", Anchor::Top, {0, -18}, {520, 64}), 44,
                      Engine::TextAnchor::MiddleCenter, titleColor);
  UiKit::Localize(title, titleKey);
  screen.SetActive(false);
  return {&screen, &card.GetSceneObject()};
}

Engine::RichText& AddCardRow(Engine::SceneObject& card, const std::string& name, float y,
                             const std::string& captionKey) {
  Engine::RectTransform& row = UiKit::AddElement(card, name, Anchor::Top, {0, y}, {480, 40});
  Engine::RichText& caption =
      UiKit::AddLabel(UiKit::AddElement(row.GetSceneObject(), "Caption", Anchor::Left, {0, 0}, {360, 40}), 26,
                      Engine::TextAnchor::MiddleLeft, UiKit::Palette::DimText);
  UiKit::Localize(caption, captionKey);
  return UiKit::AddLabel(UiKit::AddElement(row.GetSceneObject(), "Value", Anchor::Right, {0, 0}, {120, 40}), 30,
                         Engine::TextAnchor::MiddleRight);
}

Engine::Button& AddCardButton(Engine::SceneObject& card, const std::string& name, float x,
                              const std::string& captionKey, bool primary) {
  // Wide enough, at this caption size, for the longest one-line captions ("Tentar de novo", "Recommencer").
  Engine::RectTransform& rect = UiKit::AddElement(card, name, Anchor::Bottom, {x, 24}, {230, 64});
  Engine::Button& button =
      UiKit::AddButton(rect, captionKey, primary ? UiKit::Palette::Button : UiKit::Palette::QuietButton, 28);
  if (primary) rect.GetSceneObject().AddComponent<Orvane::UI::SelectThisOnEnable>();
  return button;
}

}  // namespace Content
