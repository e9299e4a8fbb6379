/*
 * Checks how a TransformAccessArray keeps its entries and when it counts as created. Entries keep
 * their index for as long as the array holds them, even after the transform is destroyed. Adding
 * or setting transforms creates the array, Dispose ends it, and a copy has entries of its own.
 */
#include "engine/jobs/transform_access_array.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class TransformAccessArrayTest : public TestSupport::RuntimeFixture {};

TEST_F(TransformAccessArrayTest, HoldsTransformsByIndexAndReadsNullOnceDestroyed) {
  Transform& first = TestScene().CreateObject("First").GetTransform();
  SceneObject& second = TestScene().CreateObject("Second");
  std::vector<Transform*> transforms{&first, &second.GetTransform()};
  TransformAccessArray array(transforms);
  ASSERT_TRUE(array.IsCreated());
  EXPECT_EQ(array.Length(), 2);
  EXPECT_EQ(array[0], &first);

  Object::Destroy(&second);
  // The length still counts the destroyed entry, so a null inside the range differs from an index
  // outside it, which throws.
  EXPECT_EQ(array.Length(), 2);
  EXPECT_EQ(array[1], nullptr);
  EXPECT_THROW(array[2], ArgumentOutOfRangeError);
}

TEST_F(TransformAccessArrayTest, IsCreatedUntilDisposed) {
  TransformAccessArray array;
  EXPECT_FALSE(array.IsCreated());
  array.Add(TestScene().CreateObject("Unit").GetTransform());
  EXPECT_TRUE(array.IsCreated());
  EXPECT_EQ(array.Length(), 1);
  array.Dispose();
  EXPECT_FALSE(array.IsCreated());
  EXPECT_EQ(array.Length(), 0);

  // An empty list is enough to create the array again, even after Dispose.
  array.SetTransforms({});
  EXPECT_TRUE(array.IsCreated());
}

TEST_F(TransformAccessArrayTest, CopiesAreIndependent) {
  Transform& first = TestScene().CreateObject("First").GetTransform();
  Transform& second = TestScene().CreateObject("Second").GetTransform();
  TransformAccessArray array;
  array.Add(first);
  TransformAccessArray copy = array;
  copy.Add(second);
  // Disposing of the original must not reach the copy, in contrast to NativeArray, whose copies
  // share one lifetime.
  array.Dispose();
  EXPECT_FALSE(array.IsCreated());
  ASSERT_EQ(copy.Length(), 2);
  EXPECT_EQ(copy[0], &first);
  EXPECT_EQ(copy[1], &second);
}

}  // namespace
