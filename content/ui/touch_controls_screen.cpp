/*
 * Lays an invisible aiming field over the canvas and a fire button on top of it, and returns the
 * field so that the caller can connect the aiming. The field is added first: the later button lies
 * above it and gets the touches in its corner.
 */
#include "content/ui/touch_controls_screen.h"

#include "content/ui/ui_icons.h"
#include "content/ui/ui_kit.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/hold_button.h"
#include "gameplay/fire_control.h"
#include "gameplay/ui/fixed_touch_field.h"

namespace Content {

TheGame::UI::FixedTouchField& AddTouchControlsScreen(Engine::Scene& scene, TheGame::FireControl& fire) {
  Engine::SceneObject& canvas = UiKit::CreateScreen(scene, "Touch Controls", 5);
  Engine::RectTransform& field = UiKit::AddFill(canvas, "Aim Field");
  UiKit::AddPanel(field, {0, 0, 0, 0});  // invisible, but it catches the pointer
  auto& touchField = field.GetSceneObject().AddComponent<TheGame::UI::FixedTouchField>();

  Engine::RectTransform& button =
      UiKit::AddElement(canvas, "Fire Button", UiKit::Anchor::BottomRight, {-36, 36}, {150, 150});
  Engine::Image& plate = UiKit::AddPanel(button, {0.1f, 0.45f, 0.85f, 0.6f});
  plate.SetSprite(&UiIcons::Disc());  // round, as a thumb's button is
  // Raised by 14 to make room for the caption: in the 150 high button the icon spans 57 to 121
  // from the bottom and the caption 10 to 44.
  UiKit::AddIcon(UiKit::AddElement(button.GetSceneObject(), "Icon", UiKit::Anchor::Centre, {0, 14}, {64, 64}),
                 UiIcons::Flame(), {1, 1, 1, 0.9f});
  Engine::RichText& caption =
      UiKit::AddLabel(UiKit::AddElement(button.GetSceneObject(), "Caption", UiKit::Anchor::Bottom, {0, 10}, {140, 34}),
                      24, Engine::TextAnchor::MiddleCenter);
  UiKit::Localize(caption, "spray");
  auto& hold = button.GetSceneObject().AddComponent<Orvane::UI::HoldButton>();
  // Both ends of the hold are needed: without the release, `FireControl` would never hear that the
  // thumb was lifted.
  hold.OnPressed.Bind(fire, &TheGame::FireControl::Press);
  hold.OnReleased.Bind(fire, &TheGame::FireControl::Release);
  return touchField;
}

}  // namespace Content
