/*
 * Checks the shared random generator at three levels: its raw sequence, the ends of each range,
 * and the spread of the derived values. SetState with a chosen state forces the lowest or highest
 * raw output, so range ends are tested exactly and not by luck. The statistical tests draw many
 * values from a fixed seed, so their results repeat from run to run. The last test checks that
 * threads drawing together lose no step.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "engine/math/vector_math.h"

namespace Engine {
namespace {

// Taken during static initialisation, before any test draws.
const Random::State StartState = Random::GetState();

// Generator states whose next raw output is 0 and 0xFFFFFFFF.
constexpr Random::State LowestNext{0};
// Sets bits 41 to 58. A PCG32 output step xors the state with itself shifted right by 18, which
// fills bits 23 to 58, and keeps the 32 bits from 27 up, all ones. The top five bits, the
// rotation, are 0. The ull suffix is needed because the result does not fit in 32 bits.
constexpr Random::State HighestNext{0xFFFFC000ull << 27};

// Every test leaves the shared generator as it found it.
class RandomTest : public testing::Test {
 protected:
  // Saves before seeding; the other way round, TearDown would restore the test's own seed.
  void SetUp() override {
    _saved = Random::GetState();
    Random::Seed(20240517);
  }
  void TearDown() override { Random::SetState(_saved); }

 private:
  Random::State _saved;
};

// Enough draws to keep the tolerances narrow. For a share of 1/4 the standard deviation is about
// 61 hits, and the allowed 0.015 * 20000 = 300 is almost five times that.
constexpr int Draws = 20000;

TEST_F(RandomTest, MatchesThePublishedReferenceSequence) {
  // The reference generator seeded with state 42 on its default stream.
  Random::Seed(42);
  // The first six raw outputs in order. A change to the seeding, the stream or the output step
  // would show up here, and would also change what every existing seed produces.
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) {
    EXPECT_EQ(Random::NextUInt(), value);
  }
}

// StartState was read before anything was drawn, so this shows that an unseeded program runs on
// DefaultSeed.
TEST_F(RandomTest, StartsFromTheDefaultSeed) {
  Random::Seed(Random::DefaultSeed);
  EXPECT_EQ(Random::GetState(), StartState);
}

TEST_F(RandomTest, SavedStateReplaysTheSameValues) {
  Random::State state = Random::GetState();
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) {
    first.push_back(Random::Value());
  }
  Random::SetState(state);
  for (float value : first) {
    EXPECT_EQ(Random::Value(), value);
  }
  Random::Seed(1);
  std::uint32_t one = Random::NextUInt();
  Random::Seed(2);
  EXPECT_NE(Random::NextUInt(), one);
}

TEST_F(RandomTest, ValueReachesBothEnds) {
  // The range is closed: raw 0 maps to exactly 0 and the highest raw value to exactly 1.
  Random::SetState(LowestNext);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::SetState(HighestNext);
  EXPECT_EQ(Random::Value(), 1.0f);

  double sum = 0;
  for (int i = 0; i < Draws; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / Draws, 0.5, 0.01);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsExactly) {
  struct Case {
    float Min, Max;
  };
  // With {5, -3} the lowest draw still gives the first argument, 5. In the last pair max - min
  // overflows a float to infinity, so Range cannot simply scale that difference.
  const Case cases[] = {
      {0.1f, 0.7f}, {-3, 5},
      {5, -3},  // reversed
      {2, 2},       {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    float low = std::min(c.Min, c.Max);
    float high = std::max(c.Min, c.Max);
    Random::SetState(LowestNext);
    EXPECT_EQ(Random::Range(c.Min, c.Max), c.Min);
    Random::SetState(HighestNext);
    EXPECT_EQ(Random::Range(c.Min, c.Max), c.Max);
    for (int i = 0; i < 1000; ++i) {
      float v = Random::Range(c.Min, c.Max);
      ASSERT_TRUE(v >= low && v <= high) << v << " outside " << c.Min << " .. " << c.Max;
    }
  }
}

TEST_F(RandomTest, IntRangeExcludesMaxAndHasNoBias) {
  std::array<int, 3> counts{};
  for (int i = 0; i < Draws * 3; ++i) {
    int v = Random::Range(-1, 2);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 2);
    // Shifts -1..1 to the indexes 0..2.
    ++counts[static_cast<std::size_t>(v + 1)];
  }
  for (int count : counts) {
    EXPECT_NEAR(count, Draws, Draws * 0.03);
  }
  // An empty or reversed range returns its first argument instead of failing.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
  EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST_F(RandomTest, IntRangeCopesWithTheWidestSpan) {
  Random::SetState(HighestNext);
  // The span is 2^32 - 1, too wide for an int. Taking the highest raw value modulo that span would
  // give 0 and so INT_MIN; scaling it gives the top value, INT_MAX - 1.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  // The draw above moved the state on, so it is forced again.
  Random::SetState(HighestNext);
  EXPECT_EQ(Random::Range(-1, INT_MAX), INT_MAX - 1);
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative += v < 0;
  }
  EXPECT_NEAR(negative, 500, 60);
}

TEST_F(RandomTest, InsideUnitCircleAndSphereAreUniform) {
  int innerCircle = 0, innerBall = 0, rightHalf = 0;
  Vector3 mean = Vector3Zero();
  for (int i = 0; i < Draws; ++i) {
    Vector2 p = Random::InsideUnitCircle();
    ASSERT_LE(SqrMagnitude(p), 1.0f);
    // Compares squares, so 0.25 stands for a radius of 1/2.
    innerCircle += SqrMagnitude(p) < 0.25f;
    rightHalf += p.x > 0;
    Vector3 q = Random::InsideUnitSphere();
    ASSERT_LE(SqrMagnitude(q), 1.0f);
    innerBall += SqrMagnitude(q) < 0.25f;
    // Each point is divided before it is added, so the sum is already the average, which symmetry
    // puts near zero.
    mean += q / float(Draws);
  }
  // The disc of radius 1/2 holds a quarter of the area; the ball of radius 1/2 an eighth of the volume.
  EXPECT_NEAR(innerCircle, Draws / 4, Draws * 0.015);
  EXPECT_NEAR(innerBall, Draws / 8, Draws * 0.015);
  EXPECT_NEAR(rightHalf, Draws / 2, Draws * 0.015);
  EXPECT_LT(Magnitude(mean), 0.02f);
}

TEST_F(RandomTest, OnUnitSphereIsUniformOverDirections) {
  int topCap = 0;
  Vector3 mean = Vector3Zero();
  for (int i = 0; i < Draws; ++i) {
    Vector3 p = Random::OnUnitSphere();
    ASSERT_NEAR(Magnitude(p), 1.0f, 1e-6f);
    // On a uniform sphere the height is uniform, so the cap above y = 0.5 holds a quarter.
    topCap += p.y > 0.5f;
    mean += p / float(Draws);
  }
  EXPECT_NEAR(topCap, Draws / 4, Draws * 0.015);
  EXPECT_LT(Magnitude(mean), 0.03f);
}

TEST_F(RandomTest, RotationUniformSpreadsForwardOverTheSphere) {
  int topCap = 0;
  Vector3 mean = Vector3Zero();
  for (int i = 0; i < Draws; ++i) {
    Quaternion q = Random::RotationUniform();
    ASSERT_NEAR(glm::length(q), 1.0f, 1e-6f);
    // Uniform rotations carry any fixed direction evenly over the sphere, so the result can be
    // checked like OnUnitSphere.
    Vector3 forward = Rotate(q, Vector3Forward());
    topCap += forward.y > 0.5f;
    mean += forward / float(Draws);
  }
  EXPECT_NEAR(topCap, Draws / 4, Draws * 0.015);
  EXPECT_LT(Magnitude(mean), 0.03f);
}

TEST_F(RandomTest, ConcurrentDrawsLoseNoSteps) {
  constexpr int Threads = 4;
  constexpr int PerThread = 5000;
  Random::State start = Random::GetState();
  // Each draw moves the state by one fixed step, so the end state depends on the number of draws
  // and not on which thread made them. A lost update would leave the threaded run short of this
  // state.
  for (int i = 0; i < Threads * PerThread; ++i) {
    Random::NextUInt();
  }
  Random::State sequentialEnd = Random::GetState();

  Random::SetState(start);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < PerThread; ++i) {
        Random::NextUInt();
      }
    });
  }
  // All workers must be done before the state is read.
  for (std::thread& worker : workers) {
    worker.join();
  }
  EXPECT_EQ(Random::GetState(), sequentialEnd);
}

}  // namespace
}  // namespace Engine
