/*
 * Checks the lifetime and bounds rules of NativeArray. Copies are handles to the same elements, so
 * a write through one shows in the others and Dispose ends them all.
 */
#include "engine/jobs/native_array.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/errors.h"

using namespace Engine;

namespace {

TEST(NativeArrayTest, StartsZeroFilledAndCopiesShareTheElements) {
  NativeArray<int> numbers(3);
  ASSERT_TRUE(numbers.IsCreated());
  EXPECT_EQ(numbers.Length(), 3);
  for (int value : numbers.AsSpan()) EXPECT_EQ(value, 0);

  NativeArray<int> copy = numbers;
  copy[2] = 7;
  EXPECT_EQ(numbers[2], 7);
}

TEST(NativeArrayTest, BoolElementsAreSeparateBytes) {
  NativeArray<bool> flags(16);
  flags[3] = true;
  EXPECT_FALSE(flags[2]);
  EXPECT_TRUE(flags[3]);
  // Separate addresses matter when jobs write neighbouring flags from different threads; packed
  // bits would share a byte and race.
  EXPECT_NE(&flags[2], &flags[3]);
}

TEST(NativeArrayTest, DisposeEndsEveryHandle) {
  NativeArray<float> values(2);
  NativeArray<float> held = values;
  values.Dispose();
  EXPECT_FALSE(values.IsCreated());
  EXPECT_FALSE(held.IsCreated());
  EXPECT_EQ(held.Length(), 0);
  EXPECT_TRUE(held.AsSpan().empty());
  // Access after Dispose is an invalid operation, not a bad index, although the length now reads
  // zero.
  EXPECT_THROW(held[0], InvalidOperationError);
  values.Dispose();  // a second time does nothing
  held.Dispose();
}

TEST(NativeArrayTest, RefusesBadLengthsAndIndices) {
  EXPECT_FALSE(NativeArray<int>().IsCreated());
  EXPECT_THROW(NativeArray<int>()[0], InvalidOperationError);
  EXPECT_THROW(NativeArray<int>(-1), ArgumentOutOfRangeError);

  // An array of length zero is still created, so indexing it is a range error, unlike indexing a
  // default handle.
  NativeArray<std::uint8_t> empty(0);
  EXPECT_TRUE(empty.IsCreated());
  EXPECT_THROW(empty[0], ArgumentOutOfRangeError);

  NativeArray<int> three(3);
  EXPECT_THROW(three[3], ArgumentOutOfRangeError);
  EXPECT_THROW(three[-1], ArgumentOutOfRangeError);
}

}  // namespace
