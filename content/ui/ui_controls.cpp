/*
 * Turns a rectangle placed by the caller into a slider, toggle, dropdown or stepper. The main
 * component goes on the caller's own object and the visible parts become its children, so the
 * caller's placing moves the whole control. The slider, toggle, dropdown and sign buttons share
 * their look through `Tint`, and decorative parts let the pointer through so that the control
 * itself receives it. The functions set no values or ranges; the caller does that through what
 * they return.
 */
#include "content/ui/ui_controls.h"

#include <string>

#include "content/ui/focus_outline.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/color_block.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/ui/change_int_value_in_text.h"
#include "gameplay/ui/dropdown_list_keys.h"

namespace Content::UiControls {
namespace {

namespace Palette = UiKit::Palette;
using UiKit::Anchor;

constexpr float HandleWidth = 18;
constexpr float TrackHeight = 8;
constexpr float RowHeight = 30;
constexpr float FontSize = 20;

/// Brighter when hovered or selected, darker when pressed, framed while focused, as the kit's buttons.
void Tint(Engine::Selectable& control, Engine::Graphic& face) {
  control.SetTargetGraphic(&face);
  Engine::ColorBlock tints;
  tints.HighlightedColor = {1.3f, 1.3f, 1.3f, 1};
  tints.SelectedColor = {1.45f, 1.35f, 1.2f, 1};
  tints.PressedColor = {0.75f, 0.75f, 0.75f, 1};
  control.SetColors(tints);
  // The outline needs a rectangle to frame; a control without one is still tinted.
  if (auto* rect = control.GetComponent<Engine::RectTransform>()) AddFocusOutline(*rect);
}

/// A rectangle filling `parent`, `inset` in from its left and right and `vertical` from top and bottom.
Engine::RectTransform& AddInset(Engine::SceneObject& parent, const std::string& name, float inset, float vertical) {
  Engine::RectTransform& rect = UiKit::AddFill(parent, name);
  rect.SetOffsetMin({inset, vertical});
  // The far offsets are measured from the top-right corner, so moving inwards is negative: an
  // inset of 14 gives {14, 0} and {-14, 0}.
  rect.SetOffsetMax({-inset, -vertical});
  return rect;
}

/// A bar in the middle of `parent`, drawn as a sign (minus, or with its crossing bar a plus).
void AddBar(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size) {
  UiKit::AddPanel(UiKit::AddElement(parent, name, Anchor::Centre, {0, 0}, size), Palette::Text).SetRaycastTarget(false);
}

Engine::Button& AddSignButton(Engine::RectTransform& rect, bool plus) {
  Engine::Image& face = UiKit::AddPanel(rect, Palette::QuietButton);
  auto& button = rect.GetSceneObject().AddComponent<Engine::Button>();
  Tint(button, face);
  AddBar(rect.GetSceneObject(), "Bar", {18, 4});
  // A plus is the 18 x 4 bar with a 4 x 18 bar across it.
  if (plus) AddBar(rect.GetSceneObject(), "Cross Bar", {4, 18});
  return button;
}

/// The list a dropdown unfolds: a panel of `rows` rows with one item row to copy per option.
Engine::RectTransform& AddListTemplate(Engine::Dropdown& dropdown, int rows, ListOpens opens) {
  // The extra 8 is a margin of 4 above the first row and 4 below the last, so 5 rows take 158.
  const float height = RowHeight * static_cast<float>(rows) + 8;
  const bool down = opens == ListOpens::Down;
  Engine::RectTransform& list = UiKit::AddFill(dropdown.GetSceneObject(), "Template");
  // Opening down ties the list's top edge to the dropdown's bottom edge, and opening up ties its
  // bottom edge to the dropdown's top. The zero width added below keeps the list as wide as the
  // dropdown, and the offset of 2 leaves a thin gap.
  list.SetAnchors({0, down ? 0.0f : 1.0f}, {1, down ? 0.0f : 1.0f});
  list.SetPivot({0.5f, down ? 1.0f : 0.0f});
  list.SetSizeDelta({0, height});
  list.SetAnchoredPosition({0, down ? -2.0f : 2.0f});
  UiKit::AddPanel(list, {0.09f, 0.1f, 0.14f, 0.98f});

  Engine::RectTransform& row = UiKit::AddElement(list.GetSceneObject(), "Item", Anchor::Top, {0, -4}, {0, RowHeight});
  // Stretches the row across the list in place of the zero width it was made with. The offsets
  // come after the anchors because they are measured from them: top -4 and bottom -34 give a
  // height of 30.
  row.SetAnchors({0, 1}, {1, 1});
  row.SetOffsetMin({4, -4 - RowHeight});
  row.SetOffsetMax({-4, -4});
  Engine::Image& rowFace = UiKit::AddPanel(row, Palette::Panel);
  auto& rowToggle = row.GetSceneObject().AddComponent<Engine::Toggle>();
  Tint(rowToggle, rowFace);
  // Takes 6 to 12 from the row's left edge, clear of the label that starts at 20.
  Engine::RectTransform& mark = UiKit::AddElement(row.GetSceneObject(), "Mark", Anchor::Left, {6, 0}, {6, 18});
  rowToggle.SetCheckmark(&UiKit::AddPanel(mark, Palette::Gold));
  Engine::RichText& label =
      UiKit::AddLabel(AddInset(row.GetSceneObject(), "Item Label", 20, 0), FontSize, Engine::TextAnchor::MiddleLeft);
  dropdown.SetItemText(&label);
  // Hidden once it is complete, since this is the pattern for the list and not a list to show.
  list.GetSceneObject().SetActive(false);
  return list;
}

}  // namespace

Engine::Slider& AddSlider(Engine::RectTransform& rect) {
  Engine::SceneObject& object = rect.GetSceneObject();
  UiKit::AddPanel(rect, Engine::Color::Clear());  // the whole row catches the pointer
  // Half a handle is left free at both ends, as in the handle area below, so the middle of the
  // knob can reach the track's ends without the knob leaving the row.
  Engine::RectTransform& track = AddInset(object, "Track", HandleWidth / 2, 0);
  track.SetAnchors({0, 0.5f}, {1, 0.5f});
  // With side anchors stretched, -18 keeps the 9 free at each end: a row 200 wide has a track of
  // 182. The height is a plain 8, because both vertical anchors are at the middle.
  track.SetSizeDelta({-HandleWidth, TrackHeight});
  UiKit::AddPanel(track, Palette::QuietButton).SetRaycastTarget(false);
  Engine::RectTransform& fillArea = UiKit::AddFill(track.GetSceneObject(), "Fill Area");
  Engine::RectTransform& fill = UiKit::AddFill(fillArea.GetSceneObject(), "Fill");
  UiKit::AddPanel(fill, Palette::Button).SetRaycastTarget(false);
  Engine::RectTransform& handleArea = AddInset(object, "Handle Area", HandleWidth / 2, 0);
  Engine::RectTransform& handle = UiKit::AddFill(handleArea.GetSceneObject(), "Handle");
  // The handle's height is stretched, so -6 makes it 6 lower than the row.
  handle.SetSizeDelta({HandleWidth, -6});
  Engine::Image& knob = UiKit::AddPanel(handle, Palette::Text);

  auto& slider = object.AddComponent<Engine::Slider>();
  Tint(slider, knob);
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  return slider;
}

Engine::Toggle& AddToggle(Engine::RectTransform& rect) {
  Engine::Image& box = UiKit::AddPanel(rect, Palette::QuietButton);
  auto& toggle = rect.GetSceneObject().AddComponent<Engine::Toggle>();
  Tint(toggle, box);
  // The inset of 7 leaves a rim of the box visible around the mark.
  Engine::Image& mark = UiKit::AddPanel(UiKit::AddFill(rect.GetSceneObject(), "Mark", 7), Palette::Button);
  mark.SetRaycastTarget(false);
  toggle.SetCheckmark(&mark);
  return toggle;
}

Engine::Dropdown& AddDropdown(Engine::RectTransform& rect, int rows, ListOpens opens) {
  Engine::SceneObject& object = rect.GetSceneObject();
  Engine::Image& face = UiKit::AddPanel(rect, Palette::QuietButton);
  auto& dropdown = object.AddComponent<Engine::Dropdown>();
  Tint(dropdown, face);
  Engine::RichText& caption =
      UiKit::AddLabel(AddInset(object, "Caption", 14, 0), FontSize, Engine::TextAnchor::MiddleLeft);
  dropdown.SetCaptionText(&caption);
  UiKit::AddPanel(UiKit::AddElement(object, "Arrow", Anchor::Right, {-12, 0}, {12, 12}), Palette::Gold)
      .SetRaycastTarget(false);
  // The template is built after the dropdown because `AddListTemplate` hangs it under the
  // dropdown's object and registers the item label there.
  dropdown.SetTemplate(&AddListTemplate(dropdown, rows, opens));

  // The keys for the list get a child object and an input group of their own, apart from the
  // dropdown's object.
  Engine::SceneObject& listKeys = object.CreateChild("List Keys");
  listKeys.AddComponent<Orvane::Inputs::InputHandlersGroup>();
  listKeys.AddComponent<TheGame::UI::DropdownListKeys>().Dropdown = dropdown;
  return dropdown;
}

Stepper AddStepper(Engine::RectTransform& rect) {
  Engine::SceneObject& object = rect.GetSceneObject();
  // The buttons are squares as high as the row: a rectangle of 140 x 30 gets two of 30 and leaves
  // 80 for the number. `SizeDelta` equals the height only while the rectangle is not stretched
  // vertically, so the caller must give it a fixed height.
  const float side = rect.SizeDelta().y;
  Engine::Button& minus = AddSignButton(UiKit::AddElement(object, "Minus", Anchor::Left, {0, 0}, {side, side}), false);
  Engine::Button& plus = AddSignButton(UiKit::AddElement(object, "Plus", Anchor::Right, {0, 0}, {side, side}), true);
  Engine::RectTransform& numberRect = AddInset(object, "Number", side, 0);
  // A plain `Text` is used here, so the size, colour and alignment are set by hand instead of
  // through `AddLabel`.
  auto& label = numberRect.GetSceneObject().AddComponent<Engine::Text>();
  label.SetFontSize(FontSize + 2);
  label.SetAlignment(Engine::TextAnchor::MiddleCenter);
  label.SetColor(Palette::Text);
  label.SetRaycastTarget(false);
  auto& number = object.AddComponent<Orvane::UI::ChangeIntValueInText>();
  number.TargetText = label;
  // The buttons only step the number component, which holds the label as its target.
  minus.OnClick.Bind(number, &Orvane::UI::ChangeIntValueInText::MinusOne);
  plus.OnClick.Bind(number, &Orvane::UI::ChangeIntValueInText::PlusOne);
  // The pointers refer to components that belong to the scene objects; the caller must not delete
  // them or use them after those objects are gone.
  return {&minus, &plus, &number};
}

}  // namespace Content::UiControls
