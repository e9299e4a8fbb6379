/*
 * Checks how the event system turns pointer positions into hits, and hits into calls on handlers.
 * HitName looks at the ray cast alone, while the other tests send pointer events and compare the
 * journal, where recorders on the targets write lines such as "A:enter". TakeJournal also empties
 * the journal, so each comparison covers just the steps since the previous one. The order of the
 * lines matters: hover changes come before the press or release that caused them. Small components
 * at the top supply a hit filter and misbehaving click handlers.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

using namespace Engine;
using UiTest::PointerRecorder;

namespace {

using Lines = std::vector<std::string>;

class EventSystemTest : public UiTest::UiFixture {
 public:
  // RaycastAll lists the hits from the topmost down, so the first is what a click would meet. An
  // empty string stands for no hit.
  std::string HitName(Vector2 point) {
    const auto hits = Events->RaycastAll(point);
    return hits.empty() ? "" : hits.front().Object->Name();
  }
};

/// Accepts hits only outside the upper-right quarter of its rectangle.
class CornerCut : public Component, public ICanvasRaycastFilter {
 public:
  // Compares in the element's own space, so the result does not depend on where the element lies
  // on the screen. If the point cannot be converted the hit is accepted, and points exactly on
  // both centre lines already belong to the cut corner.
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override {
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetComponent<RectTransform>(),
                                                                                screenPoint, eventCamera);
    const Rect rect = GetComponent<RectTransform>()->Rect();
    return !(local && local->x >= rect.Center().x && local->y >= rect.Center().y);
  }
};

// Throws out of the click call to show that the event system contains the failure.
class ThrowingClick : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click handler failed"); }
};

// Destroys its own object in the middle of the dispatch, while other handlers on that object are
// still to be called.
class SelfDestroyingClick : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { Object::Destroy(&GetSceneObject()); }
};

TEST_F(EventSystemTest, TheTopmostElementInDrawOrderTakesTheHit) {
  SceneObject& back = MakeTarget(Root(), "Back", {100, 100}, {200, 200});
  MakeTarget(back, "Child", {0, 0}, {50, 50});          // children draw over their parent
  MakeTarget(Root(), "Front", {250, 250}, {100, 100});  // later siblings draw over earlier ones
  Canvas& upper = MakeCanvas("Upper", 5);               // a higher sorting order draws over the canvas made first
  MakeTarget(upper.GetSceneObject(), "Popup", {280, 100}, {100, 100});

  EXPECT_EQ(HitName({120, 120}), "Child");
  EXPECT_EQ(HitName({200, 200}), "Back");
  EXPECT_EQ(HitName({260, 260}), "Front");
  // Both Back, reaching to 300, and Popup, starting at 280, lie under this point; the canvas order
  // decides.
  EXPECT_EQ(HitName({290, 120}), "Popup");
  EXPECT_EQ(HitName({500, 500}), "");

  // Moves the whole canvas beneath the root's. Popup is still hit, but now comes second in the
  // list.
  upper.SetSortingOrder(-1);
  EXPECT_EQ(HitName({290, 120}), "Back");
  const auto all = Events->RaycastAll({290, 120});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].Object->Name(), "Popup");
}

TEST_F(EventSystemTest, OverlayCanvasesDrawOverCameraCanvases) {
  Camera& camera = TestScene().CreateObject("Camera").AddComponent<Camera>();
  // The order of 100 must not matter: an overlay canvas wins over a camera canvas whatever their
  // numbers.
  Canvas& world = MakeCanvas("World", 100);
  world.SetRenderMode(RenderMode::ScreenSpaceCamera);
  world.SetWorldCamera(&camera);
  MakeTarget(world.GetSceneObject(), "Backdrop", {0, 0}, {800, 600});
  MakeTarget(Root(), "Hud", {0, 0}, {100, 100});

  EXPECT_EQ(HitName({50, 50}), "Hud");
  EXPECT_EQ(HitName({400, 300}), "Backdrop");
}

TEST_F(EventSystemTest, HitsPassThroughWhatDoesNotTakeThem) {
  MakeTarget(Root(), "Back", {0, 0}, {400, 400});
  Image& label = MakeImage(Root(), "Label", {0, 0}, {100, 100});
  SceneObject& panel = MakeTarget(Root(), "Panel", {200, 200}, {100, 100});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();

  EXPECT_EQ(HitName({50, 50}), "Label");
  label.SetRaycastTarget(false);
  EXPECT_EQ(HitName({50, 50}), "Back");

  EXPECT_EQ(HitName({250, 250}), "Panel");
  // The group sits on the panel and takes the panel's own graphic out of the hit test.
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitName({250, 250}), "Back");
  // A disabled group no longer counts, so its setting from the line above loses its effect.
  group.SetEnabled(false);
  EXPECT_EQ(HitName({250, 250}), "Panel");
  // The object is switched off before the label becomes a target again, so the last check shows
  // that being inactive is enough to let hits through.
  label.GetSceneObject().SetActive(false);
  label.SetRaycastTarget(true);
  EXPECT_EQ(HitName({50, 50}), "Back");
}

TEST_F(EventSystemTest, GroupsBelowAGroupThatIgnoresItsParentsDecideAlone) {
  SceneObject& outer = MakeElement(Root(), "Outer", {0, 0}, {400, 400}).GetSceneObject();
  outer.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  SceneObject& inner = MakeElement(outer, "Inner", {0, 0}, {200, 200}).GetSceneObject();
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
  MakeTarget(inner, "Leaf", {0, 0}, {100, 100});

  // The inner group itself lets its elements take hits, but the refusal of the outer one still
  // applies until the parents are ignored.
  EXPECT_EQ(HitName({50, 50}), "");
  innerGroup.SetIgnoreParentGroups(true);
  EXPECT_EQ(HitName({50, 50}), "Leaf");
}

TEST_F(EventSystemTest, AHitTestFilterLetsACutCornerThrough) {
  MakeTarget(Root(), "Back", {0, 0}, {400, 400});
  SceneObject& shaped = MakeTarget(Root(), "Shaped", {100, 100}, {100, 100});
  shaped.AddComponent<CornerCut>();
  // Covers 160 to 180 on the screen, entirely within the corner that the filter on its parent cuts
  // away above (150, 150).
  MakeTarget(shaped, "Inside", {60, 60}, {20, 20});  // filters above a graphic count for it too

  EXPECT_EQ(HitName({110, 110}), "Shaped");
  EXPECT_EQ(HitName({190, 190}), "Back");
  EXPECT_EQ(HitName({170, 170}), "Back");
  Click({190, 190});
  // The events follow the filtered hit: Shaped, though drawn on top, gets none of them.
  EXPECT_EQ(TakeJournal(), (Lines{"Back:enter", "Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameObject) {
  MakeTarget(Root(), "A", {0, 0}, {100, 100});
  MakeTarget(Root(), "B", {200, 0}, {100, 100});

  Click({50, 50});
  EXPECT_EQ(TakeJournal(), (Lines{"A:enter", "A:down", "A:up", "A:click"}));

  Events->PointerDown(-1, {50, 50});
  Events->PointerUp(-1, {250, 50});  // the release goes to the pressed object, no click
  // There is no second enter because the pointer was still over A from the click before. The
  // release first moves the hover from A to B, then tells A that the button is up.
  EXPECT_EQ(TakeJournal(), (Lines{"A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(EventSystemTest, PressesGoToTheNearestHandlerAboveTheHit) {
  SceneObject& button = MakeTarget(Root(), "Button", {0, 0}, {200, 100});
  MakeImage(button, "Caption", {10, 10}, {100, 50});  // a label on the button, without handlers

  Click({20, 20});
  EXPECT_EQ(TakeJournal(), (Lines{"Button:enter", "Button:down", "Button:up", "Button:click"}));
  const PointerEventData* data = Events->PointerData(-1);
  ASSERT_NE(data, nullptr);
  // The raycast keeps the object actually hit, even though the handler that was called sits on its
  // parent.
  EXPECT_EQ(data->CurrentRaycast.Object->Name(), "Caption");
  EXPECT_EQ(data->ClickCount, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossTheHierarchy) {
  SceneObject& a = MakeTarget(Root(), "A", {0, 0}, {200, 200});
  MakeTarget(a, "C", {0, 0}, {50, 50});
  MakeTarget(Root(), "B", {300, 0}, {100, 100});

  Events->PointerMove(-1, {20, 20});
  // Entering runs from the innermost object outwards. A counts as entered as well, because the
  // pointer is over one of its descendants.
  EXPECT_EQ(TakeJournal(), (Lines{"C:enter", "A:enter"}));
  EXPECT_TRUE(Events->IsPointerOverUi());
  Events->PointerMove(-1, {100, 100});  // still inside A: only C is left
  EXPECT_EQ(TakeJournal(), (Lines{"C:exit"}));
  Events->PointerMove(-1, {350, 50});
  EXPECT_EQ(TakeJournal(), (Lines{"A:exit", "B:enter"}));
  // A point without any element: the hover ends and nothing new is entered.
  Events->PointerMove(-1, {600, 500});
  EXPECT_EQ(TakeJournal(), (Lines{"B:exit"}));
  EXPECT_FALSE(Events->IsPointerOverUi());
}

TEST_F(EventSystemTest, TouchesHoverOnlyWhileDownAndCarryTheirIds) {
  SceneObject& field = MakeTarget(Root(), "Field", {0, 0}, {400, 400});
  auto& recorder = *field.GetComponent<PointerRecorder>();

  Events->PointerMove(3, {50, 50});  // a finger that is not down
  EXPECT_TRUE(TakeJournal().empty());
  Events->PointerDown(3, {50, 50});
  EXPECT_EQ(recorder.LastPointerId, 3);
  Events->PointerMove(3, {60, 70});
  Events->PointerUp(3, {60, 70});
  // A lifted finger no longer hovers, so an exit follows the click; a mouse would stay inside. The
  // small move while down does not spoil the click.
  EXPECT_EQ(TakeJournal(), (Lines{"Field:enter", "Field:down", "Field:up", "Field:click", "Field:exit"}));
  EXPECT_EQ(recorder.LastPosition, Vector2(60, 70));
  // The data of a touch is dropped on release, whereas the mouse keeps its data after a click.
  EXPECT_EQ(Events->PointerData(3), nullptr);
  EXPECT_THROW(Events->PointerDown(-4, {0, 0}), ArgumentOutOfRangeError);
}

TEST_F(EventSystemTest, MouseButtonsShareOneCursor) {
  MakeTarget(Root(), "Target", {0, 0}, {100, 100});
  Button& button = MakeImage(Root(), "Button", {200, 0}, {100, 100}).GetSceneObject().AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });

  Click({50, 50}, PointerEventData::RightMouseId);  // the cursor moves there, then the right button clicks
  EXPECT_EQ(TakeJournal(), (Lines{"Target:enter", "Target:down", "Target:up", "Target:click"}));
  // The right button did the clicking, yet the left button's data has moved along.
  EXPECT_EQ(Events->PointerData(PointerEventData::LeftMouseId)->Position, Vector2(50, 50));
  Click({250, 50}, PointerEventData::RightMouseId);
  EXPECT_EQ(clicks, 0);  // buttons answer the left button only
  Click({250, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  SceneObject& target = MakeTarget(Root(), "Target", {0, 0}, {100, 100});
  // MakeTarget already added one recorder, so the throwing handler stands between two of them.
  target.AddComponent<ThrowingClick>();
  target.AddComponent<PointerRecorder>();  // a second recorder after the failing one

  Click({50, 50});
  EXPECT_EQ(Log.Errors(), (Lines{"click handler failed"}));
  const Lines journal = TakeJournal();
  // Two clicks mean that the recorders on both sides of the failing handler ran.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Target:click"), 2);
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatItIsCalledOn) {
  SceneObject& target = MakeImage(Root(), "Target", {0, 0}, {100, 100}).GetSceneObject();
  target.AddComponent<SelfDestroyingClick>();
  target.AddComponent<PointerRecorder>();  // runs after the destroying handler
  // Turns false once the object is destroyed, so it can be tested where the plain reference no
  // longer may be used.
  const Ref<SceneObject> alive(&target);

  Click({50, 50});  // outside a frame: the destruction waits for the dispatch to end
  EXPECT_FALSE(alive);
  // The up and click lines come from the recorder added after the destroying handler, so the
  // object lasted until the whole click was delivered.
  EXPECT_EQ(TakeJournal(), (Lines{"Target:enter", "Target:down", "Target:up", "Target:click"}));
  // The pointer moves over the place where the target was. The system must drop the destroyed
  // object from its hover state instead of still reporting it.
  Events->PointerMove(-1, {60, 60});
  EXPECT_FALSE(Events->IsPointerOverUi());
}

TEST_F(EventSystemTest, PressingSelectsControlsAndPressingElsewhereClearsTheSelection) {
  SceneObject& play = MakeImage(Root(), "Play", {0, 0}, {100, 50}).GetSceneObject();
  play.AddComponent<Button>();
  MakeTarget(Root(), "Backdrop", {300, 300}, {100, 100});

  Click({10, 10});
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &play);
  EXPECT_EQ(play.GetComponent<Button>()->CurrentSelectionState(), SelectionState::Selected);
  // Backdrop takes the press but is no control that can be selected, so the selection is cleared
  // rather than moved.
  Click({350, 350});
  EXPECT_EQ(Events->CurrentSelectedGameObject(), nullptr);
  // Selects again from code, so that the next click tests a press on empty space with something to
  // clear.
  Events->SetSelectedGameObject(&play);
  Click({700, 500});
  EXPECT_EQ(Events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheMostRecentlyEnabledSystemIsCurrent) {
  EXPECT_EQ(EventSystem::Current(), Events);
  // Adding the component is enough to make it current; nothing has to be called on it.
  EventSystem& second = TestScene().CreateObject("Second").AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), &second);
  second.SetEnabled(false);
  // The earlier system was not forgotten, only covered: it takes over again when the later one is
  // disabled.
  EXPECT_EQ(EventSystem::Current(), Events);
  Events->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

}  // namespace
