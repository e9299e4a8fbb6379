/*
 * Checks how the global transform change count advances with and without change batches. Batches
 * nest, and a thread's changes are counted once, when its outermost batch ends, while changes
 * outside a batch count one by one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

using TransformChangeBatchTest = TestSupport::RuntimeFixture;

TEST_F(TransformChangeBatchTest, ChangesInsideBatchesMoveTheCountOnOncePerOutermostBatch) {
  Transform& transform = TestScene().CreateObject("Unit").GetTransform();
  const std::uint64_t start = Transform::ChangeCount();
  {
    const Transform::ChangeBatch batch;
    {
      const Transform::ChangeBatch inner;
      transform.SetLocalPosition(Vector3(1, 0, 0));
    }
    transform.SetLocalScale(Vector3(2, 2, 2));
    // The inner batch has already ended with a change in it, yet the count stands still because
    // the outer one is open.
    EXPECT_EQ(Transform::ChangeCount(), start) << "a batch notes its changes when it ends";
  }
  EXPECT_EQ(Transform::ChangeCount(), start + 1);

  { const Transform::ChangeBatch untouched; }
  EXPECT_EQ(Transform::ChangeCount(), start + 1) << "a batch without changes moves nothing";

  transform.SetLocalPosition(Vector3(3, 0, 0));
  EXPECT_EQ(Transform::ChangeCount(), start + 2) << "outside batches every change counts";
}

TEST_F(TransformChangeBatchTest, EachThreadsBatchCountsItsOwnChanges) {
  std::vector<Transform*> units;
  for (int i = 0; i < 8; ++i) units.push_back(&TestScene().CreateObject("Unit").GetTransform());
  const std::uint64_t start = Transform::ChangeCount();
  {
    // The jthreads join when this vector leaves its scope, so the count and positions below are
    // read after the writers have finished.
    std::vector<std::jthread> writers;
    for (Transform* unit : units) {
      writers.emplace_back([unit] {
        const Transform::ChangeBatch batch;
        for (int step = 0; step < 100; ++step) unit->SetLocalPosition(Vector3(static_cast<float>(step), 0, 0));
      });
    }
  }
  // Eight threads with one batch each add 8, not the 800 single changes they made.
  EXPECT_EQ(Transform::ChangeCount(), start + units.size());
  EXPECT_EQ(units.back()->Position(), Vector3(99, 0, 0));
}

}  // namespace
