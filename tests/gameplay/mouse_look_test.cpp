#include "gameplay/mouse_look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/input_sources.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_fixture.h"
#include "gameplay/exceptions.h"
#include "gameplay/ui/fixed_touch_field.h"
#include "support/vector_matchers.h"

using Engine::InputSources;
using Engine::Vector2;
using Engine::Vector3;
using TheGame::MouseLook;
using Axes = TheGame::MouseLook::RotationAxes;
using TestSupport::Vector3Near;

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int Mouse = Engine::PointerEventData::LeftMouseId;

float Radians(float degrees) { return degrees * Pi / 180.0f; }

/// The forward direction after a yaw to the right and a pitch upwards, in degrees.
Vector3 Looking(float yaw, float pitch) {
  return {std::sin(Radians(yaw)) * std::cos(Radians(pitch)), std::sin(Radians(pitch)),
          std::cos(Radians(yaw)) * std::cos(Radians(pitch))};
}

constexpr float Tolerance = 1e-4f;

/// A full-screen touch field and an aiming object looking along +z, driven with the mouse through
/// the input layer and the event system. Each drag step waits two frames, so the look has applied
/// the step whichever of the two components runs first.
class MouseLookTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Field =
        &MakeImage(Root(), "Field", {0, 0}, {800, 600}).GetSceneObject().AddComponent<TheGame::UI::FixedTouchField>();
    Look = &TestScene().CreateObject("Aim").AddComponent<MouseLook>();
    Look->TouchField = Field;
  }

  /// Presses the mouse in the middle of the screen.
  void Press() {
    _cursor = {400, 300};
    InputSources::MoveMouse(_cursor);
    Frames(1);
    Events->PointerDown(Mouse, _cursor);
  }
  /// Moves the held mouse by `step` pixels.
  void Drag(Vector2 step) {
    _cursor = _cursor + step;
    InputSources::MoveMouse(_cursor);
    Events->PointerMove(Mouse, _cursor);
    Frames(2);
  }
  void Release() {
    Events->PointerUp(Mouse, _cursor);
    Frames(1);
  }

  Vector3 Forward() const { return Look->GetTransform().Forward(); }

  TheGame::UI::FixedTouchField* Field = nullptr;
  MouseLook* Look = nullptr;

 private:
  Vector2 _cursor{400, 300};
};

TEST_F(MouseLookTest, ADragRightTurnsRightAndADragUpLooksUp) {
  Press();
  Drag({2, 0});
  EXPECT_THAT(Forward(), Vector3Near(Looking(30, 0), Tolerance));
  Drag({0, 1});
  EXPECT_THAT(Forward(), Vector3Near(Looking(30, 15), Tolerance));
  Drag({-4, -2});
  EXPECT_THAT(Forward(), Vector3Near(Looking(-30, -15), Tolerance));
}

TEST_F(MouseLookTest, WithoutAPressTheObjectStaysPut) {
  InputSources::MoveMouse({100, 100});
  Frames(2);
  InputSources::MoveMouse({300, 400});
  Frames(2);
  EXPECT_THAT(Forward(), Vector3Near({0, 0, 1}, Tolerance));
}

TEST_F(MouseLookTest, ReleasingKeepsTheAimAndTheAnglesCarryOverToTheNextDrag) {
  Press();
  Drag({2, 0});
  Release();
  InputSources::MoveMouse({700, 300});
  Frames(2);
  EXPECT_THAT(Forward(), Vector3Near(Looking(30, 0), Tolerance));
  Press();
  Drag({1, 0});
  EXPECT_THAT(Forward(), Vector3Near(Looking(45, 0), Tolerance));
}

TEST_F(MouseLookTest, PitchStaysWithinItsLimitsAndDoesNotStoreTheExcess) {
  Press();
  Drag({0, 10});  // 150 degrees asked, 60 allowed
  EXPECT_THAT(Forward(), Vector3Near(Looking(0, 60), Tolerance));
  Drag({0, -1});  // back down from the limit, not from 150
  EXPECT_THAT(Forward(), Vector3Near(Looking(0, 45), Tolerance));
  Drag({0, -20});
  EXPECT_THAT(Forward(), Vector3Near(Looking(0, -60), Tolerance));
}

TEST_F(MouseLookTest, YawWrapsOnceBeyondAFullTurnThenClamps) {
  Look->SensitivityX = 1;
  struct Case {
    float First;
    float Second;
    float ExpectedYaw;
  };
  // 350 + 20 wraps to 10, so 10 - 20 is -10 (without the wrap it would be held at 360 and give 340).
  // -800 wraps once to -440 and is held at -360, so +10 gives -350.
  const Case cases[] = {{350, 20, 10}, {-800, 0, -360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.First);
    Look = &TestScene().CreateObject("Aim " + std::to_string(c.First)).AddComponent<MouseLook>();
    Look->TouchField = Field;
    Look->SensitivityX = 1;
    Press();
    Drag({c.First, 0});
    Drag({c.Second, 0});
    EXPECT_THAT(Forward(), Vector3Near(Looking(c.ExpectedYaw, 0), Tolerance));
    Drag({c.First > 0 ? -20.0f : 10.0f, 0});
    EXPECT_THAT(Forward(), Vector3Near(Looking(c.First > 0 ? -10.0f : -350.0f, 0), Tolerance));
    Release();
  }
}

TEST_F(MouseLookTest, TheWrapBelowAFullTurnCountsAgainstNarrowLimits) {
  // -370 wraps to -10, so -100 more gives -110; unwrapped it would be held at -400 (seen as -40).
  Look->SensitivityX = 1;
  Look->MinimumX = -400;
  Look->MaximumX = 0;
  Press();
  Drag({-370, 0});
  Drag({-100, 0});
  EXPECT_THAT(Forward(), Vector3Near(Looking(-110, 0), Tolerance));
}

TEST_F(MouseLookTest, LimitsTheWrongWayRoundGiveTheMaximumToEveryAngleNotBelowTheMinimum) {
  // Minimum 20 above maximum -20: an angle below 20 is held at 20, and 20 itself, not being below
  // the minimum but above the maximum, at -20. So the drag's two frames go 5 -> 20 -> -20.
  Look->SensitivityX = 1;
  Look->MinimumX = 20;
  Look->MaximumX = -20;
  Press();
  Drag({5, 0});
  EXPECT_THAT(Forward(), Vector3Near(Looking(-20, 0), Tolerance));
}

TEST_F(MouseLookTest, SingleAxisModesIgnoreTheOtherDirection) {
  struct Case {
    Axes Mode;
    Vector3 Expected;
  };
  const Case cases[] = {{Axes::MouseX, Looking(30, 0)}, {Axes::MouseY, Looking(0, 15)}};
  for (const Case& c : cases) {
    Look = &TestScene().CreateObject("Aim").AddComponent<MouseLook>();
    Look->TouchField = Field;
    Look->Axes = c.Mode;
    Press();
    Drag({2, 1});
    EXPECT_THAT(Forward(), Vector3Near(c.Expected, Tolerance));
    Release();
  }
}

TEST_F(MouseLookTest, TurnsOnTopOfTheStartRotationInItsParentsSpace) {
  Engine::SceneObject& body = TestScene().CreateObject("Body");
  body.GetTransform().SetRotation(Engine::Euler({0, 90, 0}));  // facing +x
  Engine::SceneObject& head = body.CreateChild("Head");
  head.GetTransform().SetLocalRotation(Engine::Euler({0, 90, 0}));  // facing -z in the world
  Look = &head.AddComponent<MouseLook>();
  Look->TouchField = Field;
  Press();
  Drag({6, 0});  // 90 more degrees to the right: facing -x
  EXPECT_THAT(Forward(), Vector3Near({-1, 0, 0}, Tolerance));
  Drag({-6, 2});  // back to -z, then looking up
  EXPECT_THAT(Forward(), Vector3Near({0, std::sin(Radians(30)), -std::cos(Radians(30))}, Tolerance));
}

TEST_F(MouseLookTest, WithoutATouchFieldItLogsOneErrorAndStaysPut) {
  Look->TouchField = nullptr;
  Press();
  Drag({5, 5});
  Drag({5, 5});
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find(TheGame::Exceptions::MouseLookWithoutTouchField), std::string::npos);
  EXPECT_THAT(Forward(), Vector3Near({0, 0, 1}, Tolerance));
}

TEST_F(MouseLookTest, AFieldDestroyedDuringPlayStopsTheLook) {
  Press();
  Drag({2, 0});
  Engine::Object::Destroy(&Field->GetSceneObject());
  Frames(1);
  Drag({2, 0});
  EXPECT_THAT(Forward(), Vector3Near(Looking(30, 0), Tolerance));
  EXPECT_EQ(Log.Errors().size(), 1u);
}

}  // namespace
