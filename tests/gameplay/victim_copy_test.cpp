/*
 * Checks a victim figure that needs no floor: its random animation variant and skin, and the two
 * ways it is blown apart. `PlaceCopy` makes a live copy, which has already drawn a variant and a
 * skin; further draws are asked for by hand. `Kill` stops the animator, frees the ragdoll and
 * blasts it from the figure's own position, while `Explode` is given its point and is called after
 * `TurnOnRagdoll`.
 */
#include "gameplay/victim_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/math/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/gameplay/victim_figure.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::VictimFigure;
using TheGame::VictimCopy;

namespace {

// The ends of int, where a range size or a top plus one no longer fits the type.
constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

class VictimCopyTest : public TestSupport::RuntimeFixture {
 public:
  /// A live copy of the figure standing at `position`.
  static VictimCopy& PlaceCopy(Vector3 position = {0, 0, 0}, int variantsMin = 0, int variantsMax = 3) {
    VictimCopy& copy = Engine::Instantiate(VictimFigure::VictimCopyTemplate(variantsMin, variantsMax));
    copy.GetTransform().SetPosition(position);
    return copy;
  }

  static int Variant(const VictimCopy& copy) { return copy.CachedAnimator->GetInteger("AnimationVariant"); }

  /// The variants seen at creation and over `draws` more draws.
  static std::set<int> VariantsSeen(VictimCopy& copy, int draws) {
    std::set<int> seen{Variant(copy)};
    for (int i = 0; i < draws; ++i) {
      copy.NewAnimationVariant();
      seen.insert(Variant(copy));
    }
    return seen;
  }

  static float Angle(Vector3 a, Vector3 b) {
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN. The
    // result is in radians.
    return std::acos(std::clamp(Engine::Dot(Engine::Normalized(a), Engine::Normalized(b)), -1.0f, 1.0f));
  }
};

// The top can be drawn here: 0 to 3 gives four values. A reversed range, such as 5 to 2, gives its
// `Min`. The first variant and 200 more draws make missing a value by chance very unlikely.
TEST_F(VictimCopyTest, DrawsItsAnimationVariantFromTheRangeWithItsTop) {
  const struct {
    int Min;
    int Max;
    std::set<int> Expected;
  } cases[] = {
      {0, 3, {0, 1, 2, 3}},
      {4, 4, {4}},
      {5, 2, {5}},
      {Largest - 1, Largest, {Largest - 1, Largest}},
      {Smallest, Smallest + 1, {Smallest, Smallest + 1}},
  };
  for (const auto& c : cases) {
    VictimCopy& copy = PlaceCopy({0, 0, 0}, c.Min, c.Max);
    EXPECT_EQ(VariantsSeen(copy, 200), c.Expected) << c.Min << ".." << c.Max;
  }
  EXPECT_TRUE(Log.Errors().empty()) << "no floor is needed";
  EXPECT_TRUE(Log.Warnings().empty());
}

TEST_F(VictimCopyTest, TheWidestRangeCoversEveryInt) {
  VictimCopy& copy = PlaceCopy({0, 0, 0}, Smallest, Largest);
  const std::set<int> seen = VariantsSeen(copy, 200);
  // The range holds 2^32 values, so 201 even draws hardly ever repeat; the limit of 190 leaves
  // room for chance, and both signs must turn up.
  EXPECT_GT(seen.size(), 190u);
  EXPECT_LT(*seen.begin(), 0);
  EXPECT_GT(*seen.rbegin(), 0);
}

TEST_F(VictimCopyTest, ShowsExactlyOneOfItsThreeSkins) {
  VictimCopy& copy = PlaceCopy();
  // Counts before drawing, so the first round checks the skin picked at creation.
  for (int i = 0; i < 20; ++i) {
    int active = 0;
    for (const auto& skin : copy.SkinVariants) active += skin->ActiveSelf() ? 1 : 0;
    ASSERT_EQ(active, 1);
    copy.NewRandomSkin();
  }
}

TEST_F(VictimCopyTest, KillBlastsTheRagdollAwayFromItsOwnPosition) {
  // Far from the world's origin, so that a blast from anywhere else would aim the bodies elsewhere.
  const Vector3 own{8, 0, 3};
  VictimCopy& copy = PlaceCopy(own);
  std::vector<float> startDistances;
  for (const auto& body : copy.RagdollRigidbodies) {
    startDistances.push_back(Engine::Distance(body->GetTransform().Position(), own));
  }

  copy.Kill();
  EXPECT_FALSE(copy.CachedAnimator->Enabled());
  Frames(5, 0.02f);
  for (std::size_t i = 0; i < copy.RagdollRigidbodies.size(); ++i) {
    const Engine::RigidBody& body = *copy.RagdollRigidbodies[i];
    const Vector3 position = body.GetTransform().Position();
    SCOPED_TRACE(body.GetSceneObject().Name());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_GT(Engine::Distance(position, own), startDistances[i] + 0.05f);
    EXPECT_GT(Engine::Dot(body.Velocity(), position - own), 0.0f);
    EXPECT_LT(Angle(body.Velocity(), position - own), Angle(body.Velocity(), position)) << "not from the origin";
  }
}

TEST_F(VictimCopyTest, ExplodeBlastsFromTheGivenPoint) {
  const struct {
    Vector3 Blast;
    // The sign of the expected push along x: a blast at -3 throws towards +x, one at 3 towards -x.
    float Side;
  } cases[] = {{{-3, 1, 0}, 1}, {{3, 1, 0}, -1}};
  for (const auto& c : cases) {
    VictimCopy& copy = PlaceCopy();
    // Kinematic bodies ignore forces, so the ragdoll has to be free before the blast.
    copy.TurnOnRagdoll();
    copy.Explode(c.Blast);
    Frames(1, 0.02f);
    for (const auto& body : copy.RagdollRigidbodies) {
      EXPECT_GT(body->Velocity().x * c.Side, 1.0f) << body->GetSceneObject().Name() << " from x = " << c.Blast.x;
    }
    // The next copy stands at the same place, where the two ragdolls could collide.
    Engine::Object::DestroyImmediately(&copy.GetSceneObject());
  }
}

}  // namespace
