/*
 * Runs a turning component through whole frames and compares its position and forward vector with
 * values worked out by hand. Spinner builds the object, the test then picks a pivot or the local
 * mode, and Frames lets time pass, so the fields must be set before the frames run. The angle
 * turned is Speed, in degrees per second, times the scaled frame time.
 */
#include "gameplay/rotator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "support/runtime_fixture.h"
#include "support/vector_matchers.h"

using Engine::Space;
using Engine::Vector3;
using TestSupport::Vector3Near;
using TheGame::Rotator;

namespace {

constexpr float Tolerance = 1e-4f;

class RotatorTest : public TestSupport::RuntimeFixture {
 public:
  Rotator& Spinner(float speed, Vector3 axis) {
    auto& rotator = TestScene().CreateObject("Spinner").AddComponent<Rotator>();
    rotator.Speed = speed;
    rotator.Axis = axis;
    return rotator;
  }
};

TEST_F(RotatorTest, TurnsAroundThePivotMovingPositionAndOrientation) {
  Engine::Transform& pivot = TestScene().CreateObject("Pivot").GetTransform();
  pivot.SetPosition({1, 0, 0});
  Rotator& rotator = Spinner(90, {0, 1, 0});
  rotator.PivotPoint = &pivot;

  Frames(2, 0.5f);  // 90 degrees in all

  // The object starts at the origin, which is (-1, 0, 0) from the pivot. A quarter turn about y
  // takes that offset to (0, 0, 1) and forward from +z to +x, so the position becomes (1, 0, 0) +
  // (0, 0, 1).
  EXPECT_THAT(rotator.GetTransform().Position(), Vector3Near({1, 0, 1}, Tolerance));
  EXPECT_THAT(rotator.GetTransform().Forward(), Vector3Near({1, 0, 0}, Tolerance));
}

TEST_F(RotatorTest, FollowsThePivotWhereItIsNow) {
  Engine::Transform& pivot = TestScene().CreateObject("Pivot").GetTransform();
  Rotator& rotator = Spinner(180, {0, 1, 0});
  rotator.PivotPoint = &pivot;
  rotator.GetTransform().SetPosition({0, 0, 2});
  // The pivot moves after it was assigned. A position remembered from the assignment would send
  // the object to (0, 0, -2) instead of the origin.
  pivot.SetPosition({0, 0, 1});

  Frames(1, 1.0f);

  EXPECT_THAT(rotator.GetTransform().Position(), Vector3Near({0, 0, 0}, Tolerance));
}

TEST_F(RotatorTest, WithoutAPivotTheObjectStaysPut) {
  Rotator& rotator = Spinner(90, {0, 1, 0});
  rotator.GetTransform().SetPosition({2, 0, 0});
  Frames(1, 1.0f);
  EXPECT_THAT(rotator.GetTransform().Position(), Vector3Near({2, 0, 0}, Tolerance));
  EXPECT_THAT(rotator.GetTransform().Forward(), Vector3Near({0, 0, 1}, Tolerance));
}

TEST_F(RotatorTest, LocalTurnsInPlaceWithTheAxisReadInTheChosenSpace) {
  // The object is rolled onto its side, so its own up is world -x (z roll of 90 degrees).
  struct Case {
    Space RelativeTo;
    Vector3 ExpectedForward;
  };
  // About world y, a quarter turn takes forward from +z to +x. In Self space the same axis means
  // world -x, and the turn takes +z to +y.
  for (const Case& c : {Case{Space::World, {1, 0, 0}}, Case{Space::Self, {0, 1, 0}}}) {
    Rotator& rotator = Spinner(90, {0, 1, 0});
    rotator.Local = true;
    rotator.RelativeTo = c.RelativeTo;
    rotator.GetTransform().SetPosition({3, 0, 0});
    rotator.GetTransform().SetRotation(Engine::Euler({0, 0, 90}));

    Frames(1, 1.0f);

    EXPECT_THAT(rotator.GetTransform().Forward(), Vector3Near(c.ExpectedForward, Tolerance));
    EXPECT_THAT(rotator.GetTransform().Position(), Vector3Near({3, 0, 0}, Tolerance));
    Engine::Object::Destroy(&rotator.GetSceneObject());
  }
}

TEST_F(RotatorTest, FollowsTheScaledFrameClock) {
  Rotator& rotator = Spinner(90, {0, 1, 0});
  rotator.Local = true;
  // With a scale of 0 the one-second frame adds no scaled time, so the 90 degrees it would
  // otherwise turn never happen.
  Engine::Time::SetScale(0.0f);
  Frames(1, 1.0f);
  EXPECT_THAT(rotator.GetTransform().Forward(), Vector3Near({0, 0, 1}, Tolerance));
}

}  // namespace
