/*
 * Compares NearestPointIndex with a brute-force sort: both must return the same point numbers in
 * the same order, nearest first and equal distances by ascending number. The parameterised test
 * builds a cloud from a fixed random seed, then searches it from 60 origins with five result
 * counts each. The clouds are shaped to produce ties, repeated points, flat sets and very small
 * sets. A separate test covers the empty set, a count of zero and an output vector that already
 * has content.
 */
#include "gameplay/nearest_point_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector.h"

using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TheGame::NearestPointIndex;

namespace {

/// The head of a stable sort of every point by squared distance to `origin`.
std::vector<std::size_t> SortedNearest(const std::vector<Vector3>& points, Vector3 origin, std::size_t count) {
  // Squared distances sort like the real ones, need no root and leave exact ties exact.
  std::vector<float> distances;
  for (const Vector3& point : points) {
    const Vector3 offset = point - origin;
    distances.push_back(glm::dot(offset, offset));
  }
  std::vector<std::size_t> order(points.size());
  // Starting from ascending numbers is what lets the stable sort settle ties by number. Squared
  // distances 25, 1, 1 give the order 1, 2, 0.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return distances[a] < distances[b]; });
  // Without the minimum, a count above the number of points would make resize pad the result with
  // zeros, which look like valid point numbers.
  order.resize(std::min(count, order.size()));
  return order;
}

std::vector<std::size_t> IndexedNearest(const NearestPointIndex& index, Vector3 origin, std::size_t count) {
  std::vector<std::size_t> nearest;
  index.AppendNearest(origin, count, nearest);
  return nearest;
}

// Whole coordinates from 0 to extent - 1 make equal distances exact. An extent of 4 has just 64
// places, so a cloud of 300 must repeat points.
Vector3 GridPoint(int extent) {
  return {static_cast<float>(Engine::Random::Range(0, extent)), static_cast<float>(Engine::Random::Range(0, extent)),
          static_cast<float>(Engine::Random::Range(0, extent))};
}

struct PointCloud {
  std::string Name;
  int Size;
  /// One point of the cloud, and one origin to search from.
  std::function<Vector3()> Point;
};

// GoogleTest finds this overload by argument lookup and prints the cloud's name instead of the raw
// bytes of the struct.
void PrintTo(const PointCloud& cloud, std::ostream* os) { *os << cloud.Name; }

class NearestPointIndexAgreement : public ::testing::TestWithParam<PointCloud> {
 protected:
  // Reseeding before each cloud makes its points independent of which tests ran earlier.
  void SetUp() override { Engine::Random::Seed(2024); }
};

TEST_P(NearestPointIndexAgreement, FindsTheHeadOfTheStableSortFromAnyOrigin) {
  const PointCloud& cloud = GetParam();
  std::vector<Vector3> points;
  for (int i = 0; i < cloud.Size; ++i) points.push_back(cloud.Point());
  const NearestPointIndex index(points);

  for (int query = 0; query < 60; ++query) {
    // Every third search starts exactly on a point of the cloud, so its nearest distance is zero.
    // The check for an empty cloud keeps the lookup from indexing into nothing.
    const Vector3 origin = query % 3 == 0 && !points.empty()
                               ? points[static_cast<std::size_t>(Engine::Random::Range(0, cloud.Size))]
                               : cloud.Point();
    // The last count exceeds the cloud by three, so both sides must return all points and stop
    // there.
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{40}, static_cast<std::size_t>(cloud.Size) + 3}) {
      ASSERT_EQ(IndexedNearest(index, origin, count), SortedNearest(points, origin, count))
          << "origin (" << origin.x << ", " << origin.y << ", " << origin.z << "), count " << count;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clouds, NearestPointIndexAgreement,
    ::testing::Values(
        // Many exact ties and repeated points, across the splits of the index.
        PointCloud{"SmallGrid", 300, [] { return GridPoint(4); }},
        PointCloud{"WideGrid", 2000, [] { return GridPoint(20); }},
        PointCloud{"FlatFloors", 1500,
                   [] {
                     // At most 12 * 6 = 72 places for 1500 points, and z is the same for all, so
                     // that axis cannot separate them.
                     return Vector3{static_cast<float>(Engine::Random::Range(0, 12)) * 0.5f,
                                    static_cast<float>(Engine::Random::Range(0, 6)) * 3.1f, 0.0f};
                   }},
        PointCloud{"OnePlace", 50,
                   [] {
                     // Every distance ties, so the right answer is simply 0, 1, 2 and so on.
                     return Vector3{1.5f, -2, 0.25f};
                   }},
        PointCloud{"Scattered", 1500,
                   [] { return Engine::Random::InsideUnitSphere() * Engine::Random::Range(0.001f, 500.0f); }},
        PointCloud{"FewerThanALeaf", 5, [] { return GridPoint(2); }}),
    [](const ::testing::TestParamInfo<PointCloud>& info) { return info.param.Name; });

TEST(NearestPointIndex, AnEmptySetOrANoughtCountFindsNothingAndAppendsAfterWhatIsThere) {
  const NearestPointIndex empty(std::vector<Vector3>{});
  EXPECT_THAT(IndexedNearest(empty, {0, 0, 0}, 3), IsEmpty());

  const std::vector<Vector3> points{{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
  const NearestPointIndex index(points);
  EXPECT_THAT(IndexedNearest(index, {0, 0, 0}, 0), IsEmpty());
  // The 9 must survive in front. Points 1 and 2 tie at squared distance 1 and follow in number
  // order; point 0, at 25, is left out.
  std::vector<std::size_t> nearest{9};
  index.AppendNearest({0, 0, 0}, 2, nearest);
  EXPECT_THAT(nearest, ElementsAre(9, 1, 2));
}

}  // namespace
