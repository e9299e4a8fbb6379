/*
 * Exercises what buttons share as selectable controls: moving the selection by direction, tinting
 * by state, obeying a parent CanvasGroup and giving up the selection when disabled. Tests act
 * through the event system, which holds the one current selection, and read the outcome from it,
 * from the button's state or from its graphic. Clicks are recorded in the Journal under the
 * button's name.
 */
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class SelectableTest : public UiTest::UiFixture {
 public:
  // The listener copies the name, as the argument is gone by the time a click arrives; the button
  // itself belongs to its scene object.
  Button& MakeButton(const std::string& name, Vector2 corner, Vector2 size = {100, 50}) {
    SceneObject& object = MakeImage(Root(), name, corner, size).GetSceneObject();
    Button& button = object.AddComponent<Button>();
    button.OnClick.AddListener([this, name] { Journal.push_back(name + ":clicked"); });
    return button;
  }
  SceneObject* Selected() { return Events->CurrentSelectedGameObject(); }
};

/// Selects another object while being selected.
class GreedySelect : public Component, public ISelectHandler {
 public:
  Ref<SceneObject> Other;
  void OnSelect(BaseEventData& data) override { data.System().SetSelectedGameObject(Other.Get()); }
};

// The four buttons form a grid, with a disabled one to the right of the lower row. A move with no
// usable neighbour leaves the selection where it is, as the second Right and the Up from the upper
// row show.
TEST_F(SelectableTest, NavigationMovesTheSelectionAndSubmitClicksTheSelectedButton) {
  Button& lowerLeft = MakeButton("LowerLeft", {100, 100});
  Button& lowerRight = MakeButton("LowerRight", {300, 100});
  Button& upperLeft = MakeButton("UpperLeft", {100, 300});
  Button& upperRight = MakeButton("UpperRight", {300, 300});
  Button& disabled = MakeButton("Disabled", {500, 100});
  disabled.SetInteractable(false);

  Events->SetSelectedGameObject(&lowerLeft.GetSceneObject());
  const struct {
    MoveDirection Direction;
    const Button* Expected;
  } steps[] = {
      {MoveDirection::Right, &lowerRight}, {MoveDirection::Right, &lowerRight},  // the disabled one is skipped
      {MoveDirection::Up, &upperRight},    {MoveDirection::Left, &upperLeft},
      {MoveDirection::Up, &upperLeft},     {MoveDirection::Down, &lowerLeft},
  };
  for (const auto& step : steps) {
    Events->Navigate(step.Direction);
    EXPECT_EQ(Selected(), &step.Expected->GetSceneObject()) << "towards " << static_cast<int>(step.Direction);
  }
  Events->Navigate(MoveDirection::Up);
  Events->Submit();
  EXPECT_EQ(Journal, std::vector<std::string>{"UpperLeft:clicked"});
}

// The explicit link wins over position: Down from Top goes to Far although Near is directly below.
// With nothing selected, a move only selects the first object, and the next one navigates from it.
TEST_F(SelectableTest, ExplicitNeighboursAndTheFirstSelectedObject) {
  Button& top = MakeButton("Top", {100, 400});
  Button& far = MakeButton("Far", {600, 100});
  MakeButton("Near", {100, 300});
  Navigation links;
  links.Mode = NavigationMode::Explicit;
  links.SelectOnDown = &far;
  top.SetNavigation(links);

  Events->Navigate(MoveDirection::Down);  // nothing selected and no first object: nothing happens
  EXPECT_EQ(Selected(), nullptr);
  Events->SetFirstSelected(&top.GetSceneObject());
  Events->Navigate(MoveDirection::Down);
  EXPECT_EQ(Selected(), &top.GetSceneObject());
  Events->Navigate(MoveDirection::Down);
  EXPECT_EQ(Selected(), &far.GetSceneObject());
  // Near and Top are both 500 to the left of Far, but Near is 200 higher and Top 300, so Near is
  // chosen.
  Events->Navigate(MoveDirection::Left);  // automatic from here
  EXPECT_EQ(Selected()->Name(), "Near");
}

TEST_F(SelectableTest, StatesTintTheTargetGraphicOverUnscaledTime) {
  Button& button = MakeButton("Button", {0, 0});
  Graphic& image = *button.TargetGraphic();
  ColorBlock colors;
  colors.HighlightedColor = Color::Yellow();
  colors.PressedColor = Color::Red();
  colors.SelectedColor = Color::Blue();
  colors.DisabledColor = Color::Gray();
  colors.FadeDuration = 0.1f;
  button.SetColors(colors);
  EXPECT_EQ(image.RendererColor(), Color::White());

  Events->PointerMove(-1, {10, 10});
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);
  EXPECT_EQ(image.RendererColor(), Color::White());  // the fade has not run yet
  Frames(3, 0.05f);
  EXPECT_EQ(image.RendererColor(), Color::Yellow());

  Events->PointerDown(-1, {10, 10});
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
  Events->PointerUp(-1, {10, 10});
  // The pointer is still over the button, so being selected takes precedence over being
  // highlighted.
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
  Frames(3, 0.05f);
  EXPECT_EQ(image.RendererColor(), Color::Blue());
}

TEST_F(SelectableTest, AGroupThatForbidsInteractionDisablesTheControlsBelowIt) {
  Button& button = MakeButton("Button", {0, 0});
  ColorBlock colors;
  // Without a fade the disabled colour is reached within the single frame run below.
  colors.FadeDuration = 0;
  button.SetColors(colors);
  CanvasGroup& group = Root().AddComponent<CanvasGroup>();

  group.SetInteractable(false);
  Frames(1);  // the control notices at the end of the frame
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
  EXPECT_EQ(button.TargetGraphic()->RendererColor(), colors.DisabledColor);
  // A click on a disabled control neither raises OnClick nor selects it.
  Click({10, 10});
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Selected(), nullptr);

  group.SetInteractable(true);
  // Clicking works again without another Frames call in between, unlike the disabled state above,
  // which is read after a frame.
  Click({10, 10});
  EXPECT_EQ(Journal, std::vector<std::string>{"Button:clicked"});
}

// A control that can no longer be used must not keep the selection, or submit and navigation would
// still be aimed at it.
TEST_F(SelectableTest, SwitchingOffTheSelectedControlClearsTheSelection) {
  Button& button = MakeButton("Button", {0, 0});
  button.Select();
  EXPECT_EQ(Selected(), &button.GetSceneObject());
  button.SetInteractable(false);
  EXPECT_EQ(Selected(), nullptr);
}

// The handler asks for Second while First is still being selected. The nested request is dropped
// and logged as an error, so First stays selected and two such handlers cannot chase each other
// endlessly.
TEST_F(SelectableTest, SelectingFromASelectHandlerIsRefused) {
  Button& first = MakeButton("First", {0, 0});
  Button& second = MakeButton("Second", {200, 0});
  first.GetSceneObject().AddComponent<GreedySelect>().Other = &second.GetSceneObject();

  first.Select();
  EXPECT_EQ(Selected(), &first.GetSceneObject());
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"Attempting to select Second while already selecting an object."});
}

}  // namespace
