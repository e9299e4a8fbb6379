/*
 * Checks a filter that narrows the clickable area of a UI element to the shape of its 2D collider.
 * A click is accepted by the element when the point lies in its rectangle and the enabled filter
 * finds it inside the collider; otherwise it falls through to what lies below. The tests click at
 * screen points and read from the fixture's journal which element received the click.
 */
#include "framework/ui/collider_2d_raycast_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/circle_collider_2d.h"
#include "engine/ui/ui_fixture.h"

namespace {

using Orvane::UI::Collider2DRaycastFilter;
using Strings = std::vector<std::string>;

/// A full-screen backdrop and a 200 x 200 element at (100, 100) whose clickable area is a circle
/// of radius 100 around its centre.
class Collider2DRaycastFilterTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    // The backdrop is created first and so lies below the other elements. It receives the clicks
    // they let through, which gives every miss a visible result.
    MakeTarget(Root(), "Back", {0, 0}, {800, 600});
    Round = &MakeTarget(Root(), "Round", {100, 100}, {200, 200});
    Circle = &Round->AddComponent<Engine::CircleCollider2D>();
    Circle->SetRadius(100);
    // The offset counts from the element's corner at (100, 100), which puts the centre of the
    // circle at (200, 200).
    Circle->SetOffset({100, 100});
    Filter = &Round->AddComponent<Collider2DRaycastFilter>();
  }

  Strings ClickJournal(Engine::Vector2 point) {
    // Entries from before this click are thrown away, so that the result covers this click alone.
    TakeJournal();
    Click(point);
    Strings clicks;
    for (const std::string& entry : TakeJournal()) {
      if (entry.ends_with(":click")) clicks.push_back(entry);
    }
    return clicks;
  }

  Engine::SceneObject* Round = nullptr;
  Engine::CircleCollider2D* Circle = nullptr;
  Collider2DRaycastFilter* Filter = nullptr;
};

TEST_F(Collider2DRaycastFilterTest, OnlyPointsInsideTheColliderHitTheElement) {
  EXPECT_EQ(ClickJournal({200, 200}), Strings{"Round:click"});
  // This point is 95 from the centre and inside the radius of 100. The point (110, 110) is about
  // 127 away, outside the circle though inside the rectangle.
  EXPECT_EQ(ClickJournal({200, 295}), Strings{"Round:click"});
  // Inside the rectangle, outside the circle: the hit goes to what lies below.
  EXPECT_EQ(ClickJournal({110, 110}), Strings{"Back:click"});
  EXPECT_EQ(ClickJournal({295, 295}), Strings{"Back:click"});
  // Outside the rectangle the element is never hit.
  EXPECT_EQ(ClickJournal({50, 50}), Strings{"Back:click"});
}

TEST_F(Collider2DRaycastFilterTest, TheFilterAnswersForTheCollidersShape) {
  EXPECT_TRUE(Filter->IsRaycastLocationValid({200, 200}, nullptr));
  EXPECT_FALSE(Filter->IsRaycastLocationValid({101, 101}, nullptr));
  // The collider alone decides, even beyond the rectangle.
  Circle->SetRadius(400);
  // The point is about 361 from the centre, within the radius of 400 but well outside the
  // rectangle, which ends at 300.
  EXPECT_TRUE(Filter->IsRaycastLocationValid({500, 400}, nullptr));
}

TEST_F(Collider2DRaycastFilterTest, TheFilterFollowsTheElementWhenItMoves) {
  Round->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({400, 100});
  EXPECT_EQ(ClickJournal({200, 200}), Strings{"Back:click"});
  EXPECT_EQ(ClickJournal({500, 200}), Strings{"Round:click"});
}

TEST_F(Collider2DRaycastFilterTest, ADisabledFilterNoLongerNarrowsTheElement) {
  Filter->SetEnabled(false);
  EXPECT_EQ(ClickJournal({110, 110}), Strings{"Round:click"});
}

TEST_F(Collider2DRaycastFilterTest, ChildrenAreNarrowedToo) {
  // The child covers its parent completely and has no filter of its own, so a refusal at (110,
  // 110) comes from the parent's filter.
  MakeTarget(*Round, "Child", {0, 0}, {200, 200});
  EXPECT_EQ(ClickJournal({200, 200}), Strings{"Child:click"});
  EXPECT_EQ(ClickJournal({110, 110}), Strings{"Back:click"});
}

TEST_F(Collider2DRaycastFilterTest, WithoutAColliderNoHitCounts) {
  Engine::SceneObject& bare = MakeTarget(Root(), "Bare", {500, 100}, {200, 200});
  bare.AddComponent<Collider2DRaycastFilter>();
  EXPECT_EQ(ClickJournal({600, 200}), Strings{"Back:click"});
}

}  // namespace
