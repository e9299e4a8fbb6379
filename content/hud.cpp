/*
 * Builds the overlay as one canvas with a bar across the top, holding a coin counter and three
 * fire counters. Each counter is a tinted badge with a text label inside; the label is handed to a
 * view component through its ValueText, and this code writes no text itself.
 */
#include "content/hud.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "gameplay/ui/coins_view.h"
#include "gameplay/ui/fires_view.h"

namespace Content {
namespace {

/// The layout is authored for 1280 x 720 and scales with the screen's height.
constexpr Engine::Vector2 ReferenceScreen{1280, 720};
// Leaves 8 units above and below a 48 unit badge: 8 + 48 + 8 = 64.
constexpr float BarHeight = 64;

/// An element anchored to the top-left corner of its parent, at `left` pixels from the left.
Engine::RectTransform& TopLeftElement(Engine::SceneObject& parent, const std::string& name, float left,
                                      Engine::Vector2 size) {
  // Anchor and pivot are both the top-left corner, so the position is the offset between the two
  // corners; y points up, hence -8 to move down.
  auto& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({left, -8});
  return rect;
}

// The tint's own alpha is ignored in favour of 0.85. The label starts 12 units in and is 126 wide,
// which leaves 12 free at the right of the 150 wide badge.
Engine::RichText& AddCounter(Engine::SceneObject& bar, const std::string& name, float left, Engine::Color tint) {
  Engine::SceneObject& badge = TopLeftElement(bar, name, left, {150, 48}).GetSceneObject();
  badge.AddComponent<Engine::Image>().SetColor({tint.r, tint.g, tint.b, 0.85f});
  auto& label = TopLeftElement(badge, "Value", 12, {126, 48}).GetSceneObject().AddComponent<Engine::RichText>();
  label.SetFontSize(30);
  label.SetAlignment(Engine::TextAnchor::MiddleLeft);
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

void AddHud(Engine::Scene& scene) {
  Engine::SceneObject& canvasObject = scene.CreateObject("HUD");
  canvasObject.AddComponent<Engine::Canvas>();
  auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(ReferenceScreen);
  // 1 matches height alone: on a screen 1080 high the factor is 1080 / 720 = 1.5, whatever the
  // width.
  scaler.SetMatchWidthOrHeight(1);

  auto& bar = canvasObject.CreateChild("Top Bar").AddComponent<Engine::RectTransform>();
  // The anchors span the parent's full width, so the 0 width in the size delta means exactly as
  // wide as the canvas.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, BarHeight});
  bar.SetAnchoredPosition({0, 0});
  bar.GetSceneObject().AddComponent<Engine::Image>().SetColor({0.05f, 0.06f, 0.08f, 0.55f});

  Engine::RichText& coins = AddCounter(bar.GetSceneObject(), "Coins", 16, {0.85f, 0.65f, 0.12f, 1});
  bar.GetSceneObject().AddComponent<TheGame::UI::CoinsView>().ValueText = coins;

  const Engine::Color levelTints[] = {{0.95f, 0.7f, 0.2f, 1}, {0.95f, 0.45f, 0.12f, 1}, {0.85f, 0.18f, 0.08f, 1}};
  // Badges start at 200, 366 and 532, so 150 wide ones stand 16 apart. Names count from 1, while
  // the view's Level counts from 0.
  for (int level = 0; level < 3; ++level) {
    const std::string name = "Fires " + std::to_string(level + 1);
    Engine::RichText& count =
        AddCounter(bar.GetSceneObject(), name, 200 + 166 * static_cast<float>(level), levelTints[level]);
    auto& view = bar.GetSceneObject().CreateChild(name + " View").AddComponent<TheGame::UI::FiresView>();
    view.Level = level;
    view.ValueText = count;
  }
}

}  // namespace Content
