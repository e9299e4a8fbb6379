/*
 * Splits tooltips into one shared panel for a screen and a light trigger on each control that
 * wants one. The panel must be made first, since `AddTooltip` stores a reference to it along with
 * the control's own text key and offset.
 */
#include "content/ui/tooltip_panel.h"

#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "framework/ui/text_localizator_rich.h"
#include "framework/ui/tooltip.h"
#include "framework/ui/tooltip_trigger.h"

namespace Content {
namespace {

// The shop tiles' left-opening offset of -358 is this width plus 18, so the two must change
// together.
constexpr Engine::Vector2 PanelSize{340, 92};
constexpr Engine::Color PanelColor{0.02f, 0.03f, 0.05f, 0.94f};

}  // namespace

Orvane::UI::Tooltip& AddTooltipPanel(Engine::SceneObject& screen) {
  Engine::RectTransform& root = UiKit::AddElement(screen, "Tooltip", UiKit::Anchor::BottomLeft, {0, 0}, PanelSize);
  Engine::RectTransform& body = UiKit::AddFill(root.GetSceneObject(), "Background");
  // The panel appears close to the pointer; catching it would take the hover away from the control
  // being explained.
  UiKit::AddPanel(body, PanelColor).SetRaycastTarget(false);
  Engine::RichText& text =
      UiKit::AddLabel(UiKit::AddFill(body.GetSceneObject(), "Text", 10), 20, Engine::TextAnchor::MiddleLeft);
  auto& localizer = UiKit::Localize(text, "");
  auto& tooltip = root.GetSceneObject().AddComponent<Orvane::UI::Tooltip>();
  tooltip.TooltipBackground = body.GetSceneObject();
  tooltip.TooltipText = text;
  tooltip.TooltipLocText = localizer;
  return tooltip;
}

void AddTooltip(Engine::SceneObject& control, Orvane::UI::Tooltip& panel, const std::string& key,
                Engine::Vector3 offset) {
  auto& trigger = control.AddComponent<Orvane::UI::TooltipTrigger>();
  trigger.TooltipRoot = panel;
  trigger.Offset = offset;
  // No delay: it would count game time, which stands still while the game is paused.
  trigger.UseCustomLocalization = true;
  trigger.SetLocalizationKey(key);
}

}  // namespace Content
