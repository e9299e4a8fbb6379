#include "crowd/rotater.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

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
  ExpectNear(transform.Forward(), {1, 0, 0});
  Frames(1, 0.2f);
  ExpectNear(transform.Forward(), {0, 0, -1});
  Frames(2);
  ExpectNear(transform.Forward(), {0, 0, 1});
}

TEST_F(RotaterTest, TurnsAboutItsOwnAxes) {
  Rotater& rotater = Spinner(Rotater::WorkType::ToUpdate, {90, 0, 0});
  rotater.GetTransform().SetLocalRotation(Engine::Euler({0, 90, 0}));
  Frames(1);
  // Pitching about its own right axis (world -z after the yaw) points its forward down.
  ExpectNear(rotater.GetTransform().Forward(), {0, -1, 0});
}

TEST_F(RotaterTest, ToActionTurnsOnlyWhenAsked) {
  Rotater& rotater = Spinner(Rotater::WorkType::ToAction, {0, 90, 0});
  Frames(3);
  ExpectNear(rotater.GetTransform().Forward(), {0, 0, 1});
  rotater.Rotate();
  ExpectNear(rotater.GetTransform().Forward(), {1, 0, 0});
}

}  // namespace
