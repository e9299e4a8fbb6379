// The onlookers across the street: spawned into their areas and milling about there, moved by one
// transform job a frame.

#include "content/onlookers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using Content::OnlookerCrowd;
using Engine::Vector3;

namespace {

// The tests lean on this being divisible by four: the left area gets exactly 300 / 2 = 150, and
// the movement threshold is exactly 300 * 3 / 4 = 225.
constexpr int CrowdSize = 300;

class OnlookersTest : public TestSupport::RuntimeFixture {
 public:
  /// A crowd from `seed`, spawned by its first frame.
  OnlookerCrowd& SpawnCrowd(std::uint32_t seed) {
    // Seeding has to come before the crowd is added and run, so that two calls with one seed give
    // the same crowd.
    Engine::Random::Seed(seed);
    Content::AddOnlookers(TestScene(), CrowdSize);
    // AddOnlookers returns nothing, so the crowd is taken from the newest root object. This also
    // picks the right one when a test spawns two.
    Engine::SceneObject& object = *TestScene().RootObjects().back();
    auto& crowd = *object.GetComponent<OnlookerCrowd>();
    Frames(1);
    return crowd;
  }

  static std::vector<Vector3> Positions(const OnlookerCrowd& crowd) {
    std::vector<Vector3> positions;
    for (const auto& unit : crowd.Units()) positions.push_back(unit->Position());
    return positions;
  }
};

TEST_F(OnlookersTest, SpawnsTheCountAsCheapFiguresWithoutColliders) {
  OnlookerCrowd& crowd = SpawnCrowd(3);
  ASSERT_EQ(crowd.Units().size(), static_cast<std::size_t>(CrowdSize));
  EXPECT_EQ(crowd.TransformArray().Length(), CrowdSize);
  int inLeftArea = 0;
  for (const auto& unit : crowd.Units()) {
    const Engine::SceneObject& object = unit->GetSceneObject();
    EXPECT_LE(object.GetComponentsInChildren<Engine::MeshRenderer>().size(), 2u);
    EXPECT_TRUE(object.GetComponentsInChildren<Engine::Collider>(true).empty());
    EXPECT_NEAR(unit->Position().y, 0, 1e-4f);
    if (unit->Position().x < 0) ++inLeftArea;
  }
  EXPECT_EQ(inLeftArea, CrowdSize / 2);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(OnlookersTest, OnlookersMillAboutButStayInTheirAreas) {
  OnlookerCrowd& crowd = SpawnCrowd(4);
  const std::vector<Vector3> start = Positions(crowd);
  // Each round is 30 frames of 1/30 s, so positions are checked once per simulated second for a
  // minute.
  for (int second = 0; second < 60; ++second) {
    Frames(30, 1.0f / 30);
    for (int i = 0; i < CrowdSize; ++i) {
      const Vector3 position = crowd.Units()[i]->Position();
      ASSERT_TRUE(crowd.Areas[crowd.AreaOf(i)].Contains(position))
          << "onlooker " << i << " at (" << position.x << ", " << position.z << ") after " << second + 1 << " s";
    }
  }
  int moved = 0;
  const std::vector<Vector3> end = Positions(crowd);
  for (int i = 0; i < CrowdSize; ++i) {
    // This is the straight distance from start to end, so an onlooker that wandered back counts as
    // unmoved. The threshold therefore leaves room for some.
    if (Engine::Distance(start[i], end[i]) > 0.5f) ++moved;
  }
  EXPECT_GT(moved, CrowdSize * 3 / 4);
}

TEST_F(OnlookersTest, TheJobGivesTheSameCrowdOnOneThreadAsOnAll) {
  OnlookerCrowd& single = SpawnCrowd(9);
  // Spawning the second crowd runs a frame. The first is disabled beforehand so that both enter
  // the loop after exactly one frame.
  single.SetEnabled(false);
  OnlookerCrowd& parallel = SpawnCrowd(9);
  parallel.SetEnabled(false);
  ASSERT_EQ(Positions(single), Positions(parallel));
  for (int frame = 0; frame < 600; ++frame) {
    single.MoveUnits(1.0f / 30, 1);
    parallel.MoveUnits(1.0f / 30, Engine::ParallelForTransform::AllThreads);
  }
  // The comparison is exact, with no tolerance: how the work is split between threads must not
  // change a single bit of rounding.
  EXPECT_EQ(Positions(single), Positions(parallel));
  EXPECT_NE(Positions(single), std::vector<Vector3>(CrowdSize, Vector3(0, 0, 0)));
}

}  // namespace
