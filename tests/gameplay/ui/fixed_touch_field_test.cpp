#include "gameplay/ui/fixed_touch_field.h"

#include <gtest/gtest.h>

#include "engine/input/input_sources.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_fixture.h"

using Engine::InputSources;
using Engine::Vector2;
using TheGame::UI::FixedTouchField;

namespace {

constexpr int Mouse = Engine::PointerEventData::LeftMouseId;

/// A touch field over the left half of the 800 x 600 screen, driven as a player would: the input
/// layer gets the finger or mouse, and the event system gets the press and release.
class FixedTouchFieldTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Field = &MakeImage(Root(), "Field", {0, 0}, {400, 600}).GetSceneObject().AddComponent<FixedTouchField>();
  }

  void MouseDown(Vector2 position) {
    InputSources::MoveMouse(position);
    Events->PointerDown(Mouse, position);
  }
  void MouseTo(Vector2 position) {
    InputSources::MoveMouse(position);
    Events->PointerMove(Mouse, position);
    Frames(1);
  }
  void FingerDown(int finger, Vector2 position) {
    InputSources::TouchBegin(finger, position);
    Events->PointerDown(finger, position);
  }
  void FingerTo(int finger, Vector2 position) {
    InputSources::TouchMove(finger, position);
    Events->PointerMove(finger, position);
    Frames(1);
  }
  void FingerUp(int finger, Vector2 position) {
    InputSources::TouchEnd(finger, position);
    Events->PointerUp(finger, position);
  }

  void ExpectDist(Vector2 expected) {
    EXPECT_FLOAT_EQ(Field->TouchDist().x, expected.x);
    EXPECT_FLOAT_EQ(Field->TouchDist().y, expected.y);
  }

  FixedTouchField* Field = nullptr;
};

TEST_F(FixedTouchFieldTest, WithoutAPressNothingMoves) {
  InputSources::MoveMouse({100, 100});
  Frames(1);
  InputSources::MoveMouse({150, 120});
  Frames(1);
  EXPECT_FALSE(Field->IsPressed());
  ExpectDist({0, 0});
}

TEST_F(FixedTouchFieldTest, AMousePressFollowsTheMouseFrameByFrame) {
  MouseDown({100, 100});
  Frames(1);
  ExpectDist({0, 0});  // held without moving
  MouseTo({130, 90});
  EXPECT_TRUE(Field->IsPressed());
  ExpectDist({30, -10});
  Frames(1);
  ExpectDist({0, 0});
  MouseTo({120, 95});
  ExpectDist({-10, 5});

  Events->PointerUp(Mouse, {120, 95});
  EXPECT_FALSE(Field->IsPressed());
  Frames(1);
  ExpectDist({0, 0});
}

TEST_F(FixedTouchFieldTest, APressOutsideTheFieldIsNotTaken) {
  MouseDown({600, 100});
  MouseTo({650, 100});
  EXPECT_FALSE(Field->IsPressed());
  ExpectDist({0, 0});
}

TEST_F(FixedTouchFieldTest, ATouchFollowsItsFingerAndKeepsFollowingOutsideTheField) {
  FingerDown(0, {200, 300});
  Frames(1);
  FingerTo(0, {210, 320});
  ExpectDist({10, 20});
  FingerTo(0, {500, 320});  // dragged off the field, still held
  ExpectDist({290, 0});
  FingerUp(0, {500, 320});
  Frames(1);
  EXPECT_FALSE(Field->IsPressed());
  ExpectDist({0, 0});
}

TEST_F(FixedTouchFieldTest, ATouchBeyondTheCurrentTouchesIsFollowedThroughTheMouse) {
  // Finger 1 holds the field; once finger 0 lifts, only one touch is left, so index 1 is beyond
  // the list and the mouse position stands in for it.
  FingerDown(0, {500, 100});
  FingerDown(1, {100, 100});
  Frames(1);
  FingerTo(1, {105, 100});
  ExpectDist({5, 0});

  InputSources::TouchEnd(0, {500, 100});
  Frames(1);  // finger 0 reads Ended this frame and is still listed
  InputSources::MoveMouse({300, 250});
  Frames(1);
  EXPECT_TRUE(Field->IsPressed());
  Frames(1);
  ExpectDist({0, 0});
  InputSources::MoveMouse({310, 260});
  Frames(1);
  ExpectDist({10, 10});
}

TEST_F(FixedTouchFieldTest, ASecondPointerTakesOverAndLiftingEitherEndsThePress) {
  for (int lifted : {0, 1}) {
    FingerDown(0, {100, 100});
    Frames(1);
    FingerDown(1, {300, 200});
    Frames(1);
    FingerTo(0, {150, 100});
    ExpectDist({0, 0});  // the first finger is no longer followed
    FingerTo(1, {320, 190});
    ExpectDist({20, -10});

    FingerUp(lifted, lifted == 0 ? Vector2{150, 100} : Vector2{320, 190});
    EXPECT_FALSE(Field->IsPressed()) << "lifting finger " << lifted;
    FingerUp(1 - lifted, lifted == 0 ? Vector2{320, 190} : Vector2{150, 100});
    Frames(2);
  }
}

TEST_F(FixedTouchFieldTest, DisablingReleasesAndTheOldMovementClearsOnlyOnceEnabledAgain) {
  MouseDown({100, 100});
  Frames(1);
  MouseTo({140, 100});
  Field->SetEnabled(false);
  EXPECT_FALSE(Field->IsPressed());
  InputSources::MoveMouse({200, 100});
  Frames(1);
  ExpectDist({40, 0});

  Field->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(Field->IsPressed());
  ExpectDist({0, 0});
}

}  // namespace
