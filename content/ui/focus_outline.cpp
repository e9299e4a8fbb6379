/*
 * Frames a control with four thin bars and switches their common parent on and off as the
 * selection comes and goes. `AddFocusOutline` builds the bars once, hidden. Afterwards the select,
 * deselect and enable callbacks all go through `Show`.
 */
#include "content/ui/focus_outline.h"

#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Content {
namespace {

constexpr float Thickness = 3;
constexpr Engine::Color FrameColor = UiKit::Palette::Gold;

/// One side of the frame: a bar along an edge of the control, just outside it.
void AddBar(Engine::SceneObject& frame, const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
            Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
  auto& bar = frame.CreateChild(name).AddComponent<Engine::RectTransform>();
  bar.SetAnchors(anchorMin, anchorMax);
  bar.SetPivot({0.5f, 0.5f});
  bar.SetOffsetMin(offsetMin);
  bar.SetOffsetMax(offsetMax);
  UiKit::AddPanel(bar, FrameColor).SetRaycastTarget(false);
}

}  // namespace

void FocusOutline::OnSelect(Engine::BaseEventData&) { Show(true); }

void FocusOutline::OnDeselect(Engine::BaseEventData&) { Show(false); }

void FocusOutline::onEnable() {
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  // With no current event system nothing counts as selected, so the frame is hidden.
  Show(events != nullptr && events->CurrentSelectedGameObject() == &GetSceneObject());
}

void FocusOutline::Show(bool shown) {
  if (Outline) Outline->SetActive(shown);
}

FocusOutline& AddFocusOutline(Engine::RectTransform& control) {
  Engine::SceneObject& frame = UiKit::AddFill(control.GetSceneObject(), "Focus").GetSceneObject();
  constexpr float T = Thickness;
  // With T = 3, Top runs from 3 left of the control to 3 right of it, and from its upper edge to 3
  // above. Top and Bottom cover the corners, so Left and Right end at the edges and no bars
  // overlap.
  AddBar(frame, "Top", {0, 1}, {1, 1}, {-T, 0}, {T, T});
  AddBar(frame, "Bottom", {0, 0}, {1, 0}, {-T, -T}, {T, 0});
  AddBar(frame, "Left", {0, 0}, {0, 1}, {-T, 0}, {0, 0});
  AddBar(frame, "Right", {1, 0}, {1, 1}, {0, 0}, {T, 0});
  frame.SetActive(false);
  auto& outline = control.GetSceneObject().AddComponent<FocusOutline>();
  outline.Outline = frame;
  return outline;
}

}  // namespace Content
