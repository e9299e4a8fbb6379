/*
 * Builds the interface's scene objects by stacking engine components in a fixed look. A caller
 * first makes a rectangle, then puts a panel, picture or label on that same object; a button
 * combines these steps, with its caption on a child rectangle. Nothing is kept here between calls:
 * the objects belong to the scene and the callers get references for further set-up.
 */
#include "content/ui/ui_kit.h"

#include "content/data_assets.h"
#include "content/ui/focus_outline.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/color_block.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/localization.h"
#include "framework/ui/text_localizator_rich.h"

namespace Content::UiKit {

void AddEventSystem(Engine::Scene& scene) {
  Engine::SceneObject& events = scene.CreateObject("Event System");
  events.AddComponent<Engine::EventSystem>();
  events.AddComponent<Engine::InputModule>();
}

Engine::SceneObject& CreateScreen(Engine::Scene& scene, const std::string& name, int sortingOrder) {
  Engine::SceneObject& screen = scene.CreateObject(name);
  screen.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
  auto& scaler = screen.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(ReferenceScreen);
  // 1 matches the height alone: a window 1440 high doubles every size whatever its width, so a
  // narrow window has room for fewer units across.
  scaler.SetMatchWidthOrHeight(1);
  return screen;
}

Engine::RectTransform& AddElement(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size) {
  auto& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
  // With both anchors on one point the size delta is the plain size. As the pivot is that point
  // too, offsets from a right or top edge are negative: (-20, -20) at TopRight sits 20 in from
  // both edges.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Engine::RectTransform& AddFill(Engine::SceneObject& parent, const std::string& name, float inset) {
  auto& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin({inset, inset});
  // The upper corner is measured from the parent's upper corner, hence the minus sign: inset 6 in
  // a parent 200 wide leaves 188.
  rect.SetOffsetMax({-inset, -inset});
  return rect;
}

Engine::Image& AddPanel(Engine::RectTransform& rect, Engine::Color color) {
  auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
  image.SetColor(color);
  return image;
}

Engine::Image& AddIcon(Engine::RectTransform& rect, const Engine::Object& picture, Engine::Color tint) {
  auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
  image.SetSprite(&picture);
  image.SetColor(tint);
  // Keeps a square icon from being stretched when its rectangle is not square.
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

Engine::RichText& AddLabel(Engine::RectTransform& rect, float fontSize, Engine::TextAnchor alignment,
                           Engine::Color color) {
  auto& label = rect.GetSceneObject().AddComponent<Engine::RichText>();
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  return label;
}

Orvane::UI::TextLocalizatorRich& Localize(Engine::RichText& label, const std::string& key) {
  auto& localizer = label.GetSceneObject().AddComponent<Orvane::UI::TextLocalizatorRich>();
  // The pack is looked up once, during this call, so the interface texts have to be in the asset
  // store before any label is localized.
  localizer.LocalizationPack = Engine::AssetStore::Find<Orvane::Localization>(InterfaceTextsName);
  localizer.SetKey(key);
  // On a live object the localizer has run its enable already, before it had a key.
  if (localizer.IsActiveAndEnabled()) localizer.Translate();
  return localizer;
}

Engine::Button& AddButton(Engine::RectTransform& rect, const std::string& captionKey, Engine::Color color,
                          float fontSize) {
  Engine::Image& background = AddPanel(rect, color);
  auto& button = rect.GetSceneObject().AddComponent<Engine::Button>();
  button.SetTargetGraphic(&background);
  Engine::ColorBlock tints;
  tints.HighlightedColor = {1.15f, 1.15f, 1.15f, 1};
  // Selected is the warmest tint, with red raised more than blue, so a selection made by keyboard
  // or controller looks different from a mouse hover. States not set here keep the defaults of the
  // colour block.
  tints.SelectedColor = {1.25f, 1.2f, 1.1f, 1};
  tints.PressedColor = {0.75f, 0.75f, 0.75f, 1};
  button.SetColors(tints);
  Engine::RichText& caption =
      AddLabel(AddFill(rect.GetSceneObject(), "Caption", 6), fontSize, Engine::TextAnchor::MiddleCenter);
  Localize(caption, captionKey);
  AddFocusOutline(rect);
  return button;
}

}  // namespace Content::UiKit
