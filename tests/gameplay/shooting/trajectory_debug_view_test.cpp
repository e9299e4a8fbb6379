/*
 * Checks that the debug view copies a simulation's arc into a line renderer frame by frame, and
 * that a view with a missing reference reports it and draws nothing. WiredView builds the
 * simulation, line and view; tests then run frames and compare the line's positions with the
 * simulation's Segments.
 */
#include "gameplay/shooting/trajectory_debug_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TheGame::Shooting::TrajectoryDebugView;
using TheGame::Shooting::TrajectorySimulation;

namespace {

constexpr float Step = 0.02f;

class TrajectoryDebugViewTest : public TestSupport::RuntimeFixture {
 public:
  /// A jet at the origin and a view wired to draw it with its own line.
  TrajectoryDebugView& WiredView() {
    Jet = &TestScene().CreateObject("Jet").AddComponent<TrajectorySimulation>();
    Engine::SceneObject& object = TestScene().CreateObject("Sight");
    // The object stays inactive until both references are set, because a view that starts without
    // them logs an error.
    object.SetActive(false);
    Line = &object.AddComponent<Engine::LineRenderer>();
    auto& view = object.AddComponent<TrajectoryDebugView>();
    view.SightLine = *Line;
    view.Weapon = *Jet;
    object.SetActive(true);
    return view;
  }

  TrajectorySimulation* Jet = nullptr;
  Engine::LineRenderer* Line = nullptr;
};

TEST_F(TrajectoryDebugViewTest, TheLineShowsTheLatestArcEveryFrame) {
  WiredView();
  Frames(1, Step);
  ASSERT_EQ(Jet->Segments().size(), 10u);
  EXPECT_THAT(Line->Positions(), ElementsAreArray(Jet->Segments()));

  Engine::SceneObject& wall = TestScene().CreateObject("Wall");
  // The wall is 1 thick, so its near face is at x = 1, within the arc's first segment; two points
  // remain.
  wall.GetTransform().SetPosition({1.5f, 0, 0});
  wall.AddComponent<Engine::BoxCollider>().SetSize({1, 10, 10});
  Frames(1, Step);
  ASSERT_EQ(Jet->Segments().size(), 2u);
  EXPECT_THAT(Line->Positions(), ElementsAreArray(Jet->Segments())) << "the line shrinks with the arc";
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(TrajectoryDebugViewTest, AMissingReferenceIsReportedOnceAndNothingIsDrawn) {
  TrajectoryDebugView& view = WiredView();
  Engine::SceneObject& object = TestScene().CreateObject("Unwired Sight");
  // This object is already active, so the view starts inside AddComponent, before SightLine is
  // assigned on the next line, and logs its error there.
  auto& unwired = object.AddComponent<TrajectoryDebugView>();
  unwired.SightLine = *Line;
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr("SightLine and Weapon"));

  // With the wired view off, the unwired one is the sole view that could still put points on the
  // shared line.
  view.SetEnabled(false);
  Frames(3, Step);
  EXPECT_EQ(Line->PositionCount(), 0);
  EXPECT_EQ(Log.Errors().size(), 1u);
}

}  // namespace
