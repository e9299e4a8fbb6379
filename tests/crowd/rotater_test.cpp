/*
 * Checks that Rotater turns its object by dir, in degrees about its own axes, once per frame in
 * ToUpdate mode and only on a call to Rotate in ToAction mode.
 */
#include "crowd/rotater.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"
#include "support/vector_matchers.h"

using Engine::Vector3;
using TestSupport::Vector3Near;

namespace {

constexpr float Tolerance = 1e-5f;

class RotaterTest : public TestSupport::RuntimeFixture {
 public:
  Rotater& Spinner(Rotater::WorkType type, Vector3 dir) {
    auto& rotater = TestScene().CreateObject("Spinner").AddComponent<Rotater>();
    rotater.work_type = type;
    rotater.dir = dir;
    return rotater;
  }
};

TEST_F(RotaterTest, ToUpdateTurnsAQuarterTurnEveryFrameWhateverTheFrameLength) {
  Engine::Transform& transform = Spinner(Rotater::WorkType::ToUpdate, {0, 90, 0}).GetTransform();
  Frames(1, 0.01f);
  EXPECT_THAT(transform.Forward(), Vector3Near({1, 0, 0}, Tolerance));
  // A frame 20 times longer gives the same quarter turn, so dir is not scaled by time. Forward
  // goes from +z to +x to -z, and two more frames bring it back.
  Frames(1, 0.2f);
  EXPECT_THAT(transform.Forward(), Vector3Near({0, 0, -1}, Tolerance));
  Frames(2);
  EXPECT_THAT(transform.Forward(), Vector3Near({0, 0, 1}, Tolerance));
}

TEST_F(RotaterTest, TurnsAboutItsOwnAxes) {
  Rotater& rotater = Spinner(Rotater::WorkType::ToUpdate, {90, 0, 0});
  // After this yaw, a pitch about the world's x axis would leave forward at +x, so the result
  // tells the two apart.
  rotater.GetTransform().SetLocalRotation(Engine::Euler({0, 90, 0}));
  Frames(1);
  // Pitching about its own right axis (world -z after the yaw) points its forward down.
  EXPECT_THAT(rotater.GetTransform().Forward(), Vector3Near({0, -1, 0}, Tolerance));
}

TEST_F(RotaterTest, ToActionTurnsOnlyWhenAsked) {
  Rotater& rotater = Spinner(Rotater::WorkType::ToAction, {0, 90, 0});
  Frames(3);
  EXPECT_THAT(rotater.GetTransform().Forward(), Vector3Near({0, 0, 1}, Tolerance));
  rotater.Rotate();
  EXPECT_THAT(rotater.GetTransform().Forward(), Vector3Near({1, 0, 0}, Tolerance));
}

}  // namespace
