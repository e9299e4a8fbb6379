/*
 * Checks how a line's list of points grows, shrinks and is replaced, which indices and counts it
 * refuses, and what survives when its scene object is copied. The fixture supplies a running
 * scene, and the tests get their line from a helper that adds the component to a new object.
 */
#include "engine/render/line_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

std::vector<Vector3> Points(const LineRenderer& line) { return {line.Positions().begin(), line.Positions().end()}; }

class LineRendererTest : public TestSupport::RuntimeFixture {
 public:
  // Makes a new object at every call, so a test has to keep the reference to go on working with
  // the same line.
  LineRenderer& Line() { return TestScene().CreateObject("Line").AddComponent<LineRenderer>(); }
};

TEST_F(LineRendererTest, CountKeepsTheFirstPointsAndAddsNewOnesAtTheOrigin) {
  LineRenderer& line = Line();
  EXPECT_EQ(line.PositionCount(), 0);
  line.SetPositionCount(2);
  line.SetPosition(0, {1, 2, 3});
  line.SetPosition(1, {4, 5, 6});
  line.SetPositionCount(3);
  EXPECT_THAT(Points(line), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(0, 0, 0)));
  line.SetPositionCount(1);
  EXPECT_EQ(line.PositionCount(), 1);
  EXPECT_EQ(line.GetPosition(0), Vector3(1, 2, 3));
}

TEST_F(LineRendererTest, SetPositionsReplacesEveryPoint) {
  LineRenderer& line = Line();
  // Starting with five points shows that setting two also shrinks the list, rather than
  // overwriting the first two and leaving three old ones.
  line.SetPositionCount(5);
  const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}};
  line.SetPositions(points);
  EXPECT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), Vector3(1, 1, 0));
}

TEST_F(LineRendererTest, RefusesIndicesOutsideItsPoints) {
  LineRenderer& line = Line();
  line.SetPositionCount(2);
  // With two points the valid indices are 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(line.GetPosition(2), ArgumentOutOfRangeError);
  EXPECT_THROW(line.SetPosition(-1, {}), ArgumentOutOfRangeError);
  EXPECT_THROW(line.SetPositionCount(-1), ArgumentOutOfRangeError);
  // The refused count of -1 must leave the existing points alone.
  EXPECT_EQ(line.PositionCount(), 2);
}

TEST_F(LineRendererTest, CopiesKeepPointsAndLook) {
  LineRenderer& line = Line();
  const std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}};
  line.SetPositions(points);
  line.SetStartWidth(0.5f);
  line.SetEndColor(Color::Red());
  line.SetUseWorldSpace(false);
  // The copy is a new scene object with its own component, compared with the literal values set
  // above.
  const auto& copy = *Instantiate(line.GetSceneObject()).GetComponent<LineRenderer>();
  EXPECT_THAT(Points(copy), ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0)));
  EXPECT_EQ(copy.StartWidth(), 0.5f);
  EXPECT_EQ(copy.EndColor(), Color::Red());
  EXPECT_FALSE(copy.UseWorldSpace());
}

}  // namespace
