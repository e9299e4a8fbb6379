/*
 * Drives the mover through the fixture's frames and compares unit positions, rotations and the
 * mover's own arrays with values worked out by hand. `Build` places the units and initialises one
 * mover over them; a test then sets `isDone` and `isDead` flags and lets frames pass, or calls
 * `MoveUnits` with a delta of its own. The later tests turn to lifetime: which arrays exist before
 * initialisation, after a dispose or destroy, after a second initialise and in a copy.
 */
#include "crowd/unit_job_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "support/runtime_fixture.h"
#include "support/vector_matchers.h"

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;
using ::testing::IsEmpty;
using TestSupport::Vector3Near;

namespace {

// Moving units gather float rounding over many frames, so their positions are compared within this
// margin.
constexpr float Tolerance = 1e-4f;

/// A mover over units placed at the given positions, initialised before the first frame.
class UnitJobSystemTest : public TestSupport::RuntimeFixture {
 public:
  // Meant for one call per test: it appends to `Units` and adds a new mover, so a second call
  // would cover the earlier units again while the first mover stays in the scene.
  void Build(const std::vector<Vector3>& positions) {
    for (const Vector3& position : positions) {
      Transform& unit = TestScene().CreateObject("Unit").GetTransform();
      unit.SetPosition(position);
      Units.emplace_back(unit);
    }
    System = &TestScene().CreateObject("Mover").AddComponent<UnitJobSystem>();
    System->Initialize(static_cast<int>(Units.size()), {}, Units);
  }
  Vector3 PositionOf(int unit) const { return Units[static_cast<std::size_t>(unit)]->Position(); }
  /// One second of frames.
  void Second() { Frames(60); }

  std::vector<Ref<Transform>> Units;
  // Null until `Build` runs. The component belongs to its scene object, so the pointer must not be
  // used once that object is destroyed.
  UnitJobSystem* System = nullptr;
};

TEST_F(UnitJobSystemTest, WithNoFlagsEveryUnitRisesTwoUnitsPerSecond) {
  const std::vector<Vector3> start = {{0, 0, 0}, {3, -4, 5}, {-7, 100, 0.5f}};
  Build(start);
  const Engine::Quaternion facing = Units[1]->Rotation();
  Second();
  for (int unit = 0; unit < 3; ++unit) {
    EXPECT_THAT(PositionOf(unit), Vector3Near(start[static_cast<std::size_t>(unit)] + Vector3(0, 2, 0), Tolerance));
    EXPECT_THAT(System->_positions[unit], Vector3Near(PositionOf(unit), Tolerance));
  }
  EXPECT_EQ(Units[1]->Rotation(), facing);
  // Fifteen frames of 0.1 s make 1.5 s, or 3 units on top of the 2 already risen: the height
  // depends on elapsed time and not on the number of frames.
  Frames(15, 0.1f);
  EXPECT_THAT(PositionOf(0), Vector3Near({0, 5, 0}, Tolerance));
}

TEST_F(UnitJobSystemTest, MoveFollowsTheFrameDeltaIncludingTheTimeScale) {
  Build({{1, 1, 1}});
  // Half scale turns the second into 0.5 s of movement, so y goes from 1 to 2. At scale 0 the
  // delta is zero and the unit stays there.
  Engine::Time::SetScale(0.5f);
  Second();
  EXPECT_THAT(PositionOf(0), Vector3Near({1, 2, 1}, Tolerance));
  Engine::Time::SetScale(0);
  Second();
  EXPECT_THAT(PositionOf(0), Vector3Near({1, 2, 1}, Tolerance));
}

TEST_F(UnitJobSystemTest, ADoneUnitWalksFourUnitsPerSecondToTheOriginFacingAwayAndStops) {
  Build({{6, 0, 8}, {0, 5, 0}});
  System->isDone[0] = true;
  Frames(30);  // half a second: 2 units along the 10 to the origin
  // The start is 10 from the origin and 2 are walked, which leaves 8/10 of (6, 0, 8), that is
  // (4.8, 0, 6.4). The facing is the unit direction (6, 0, 8) / 10.
  EXPECT_THAT(PositionOf(0), Vector3Near({4.8f, 0, 6.4f}, Tolerance));
  EXPECT_THAT(Engine::Rotate(Units[0]->Rotation(), {0, 0, 1}), Vector3Near({0.6f, 0, 0.8f}, Tolerance));
  EXPECT_THAT(PositionOf(1), Vector3Near({0, 6, 0}, Tolerance));  // its neighbour still rises

  Frames(120);  // two more seconds: reaches the origin after 2.5 s in all
  EXPECT_THAT(PositionOf(0), Vector3Near({0, 0, 0}, Tolerance));
  // At the origin no direction away is left, so the facing from the walk has to stay.
  EXPECT_THAT(Engine::Rotate(Units[0]->Rotation(), {0, 0, 1}), Vector3Near({0.6f, 0, 0.8f}, Tolerance));
  Second();
  // Exact on purpose: the last step must end on the origin and not swing past it, and later frames
  // must not move the unit.
  EXPECT_EQ(PositionOf(0), Vector3(0, 0, 0));
  EXPECT_THAT(System->_positions[0], Vector3Near({0, 0, 0}, Tolerance));
}

TEST_F(UnitJobSystemTest, ADoneUnitRightAboveTheOriginWalksDownKeepingItsFacing) {
  Build({{0, 3, 0}});
  const Engine::Quaternion facing = Engine::Euler({0, 30, 0});
  Units[0]->SetRotation(facing);
  // The facing is taken from x and z alone, and both are zero here, so the rotation must stay
  // untouched. The 3 units down take 0.75 s at 4 per second.
  System->isDone[0] = true;
  Second();
  EXPECT_THAT(PositionOf(0), Vector3Near({0, 0, 0}, Tolerance));
  EXPECT_EQ(Units[0]->Rotation(), facing);
}

TEST_F(UnitJobSystemTest, ADeadUnitStaysFrozenWhateverItsOtherFlag) {
  Build({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  System->isDead[0] = true;
  System->isDead[1] = true;
  // Unit 1 carries both flags, and dead must win over done; unit 2 has neither and shows that the
  // mover still runs.
  System->isDone[1] = true;
  Second();
  EXPECT_EQ(PositionOf(0), Vector3(1, 2, 3));
  EXPECT_EQ(PositionOf(1), Vector3(4, 5, 6));
  EXPECT_THAT(PositionOf(2), Vector3Near({7, 10, 9}, Tolerance));
  EXPECT_THAT(System->_positions[1], Vector3Near({4, 5, 6}, Tolerance));

  // The flag is read anew as frames pass, so a cleared unit rises again from where it froze: 2 + 2
  // = 4.
  System->isDead[0] = false;
  Second();
  EXPECT_THAT(PositionOf(0), Vector3Near({1, 4, 3}, Tolerance));
}

TEST_F(UnitJobSystemTest, OneThreadAndAllThreadsMoveTheSameWay) {
  std::vector<Vector3> start;
  // z runs from 1 to 7, so no unit starts on the origin. Unit 84 starts at (0, 0, 1), and as a
  // done unit covers exactly that distance in the 0.25 s step.
  for (int i = 0; i < 500; ++i) start.emplace_back(static_cast<float>(i % 13) - 6, 0, static_cast<float>(i % 7) + 1);
  Build(start);
  for (int i = 0; i < 500; i += 3) System->isDone[i] = true;
  // The two patterns overlap, for example at units 6 and 21, so units with both flags are compared
  // too.
  for (int i = 1; i < 500; i += 5) System->isDead[i] = true;
  System->MoveUnits(0.25f, 1);
  std::vector<Vector3> single;
  for (int i = 0; i < 500; ++i) single.push_back(PositionOf(i));

  // Only positions are put back; rotations keep the first run's result, which is why positions
  // alone are compared.
  for (int i = 0; i < 500; ++i) Units[static_cast<std::size_t>(i)]->SetPosition(start[static_cast<std::size_t>(i)]);
  System->MoveUnits(0.25f);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(PositionOf(i), single[static_cast<std::size_t>(i)]) << "unit " << i;
}

TEST_F(UnitJobSystemTest, DestroyedUnitsAreSkipped) {
  Build({{0, 0, 0}, {1, 0, 0}});
  // The first unit goes, so the mover has to get past a missing entry to reach unit 1.
  Engine::Object::Destroy(&Units[0]->GetSceneObject());
  Second();
  EXPECT_THAT(PositionOf(1), Vector3Near({1, 2, 0}, Tolerance));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(UnitJobSystemTest, BeforeInitialisationFramesDoNothing) {
  auto& idle = TestScene().CreateObject("Idle").AddComponent<UnitJobSystem>();
  Second();
  EXPECT_FALSE(idle.IsInitialized());
  EXPECT_FALSE(idle._positions.IsCreated());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(UnitJobSystemTest, InitialiseRefusesACountThatDoesNotMatchTheTransforms) {
  Build({{0, 0, 0}, {1, 0, 0}});
  for (const int count : {-1, 0, 1, 3}) {
    EXPECT_THROW(System->Initialize(count, {}, Units), Engine::ArgumentOutOfRangeError) << count;
  }
  // A refused call must leave the earlier two-unit setup in place, not release it first.
  EXPECT_TRUE(System->IsInitialized());
  EXPECT_EQ(System->isDone.Length(), 2);
}

TEST_F(UnitJobSystemTest, ZeroUnitsMakeEmptyArraysThatRunFine) {
  Build({});
  EXPECT_TRUE(System->IsInitialized());
  // An empty array still counts as created, unlike the arrays of a mover that was never
  // initialised.
  EXPECT_TRUE(System->_positions.IsCreated());
  EXPECT_EQ(System->_positions.Length(), 0);
  EXPECT_EQ(System->isDone.Length(), 0);
  EXPECT_EQ(System->isDead.Length(), 0);
  EXPECT_EQ(System->TransformArray().Length(), 0);
  Second();
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

/// Handles taken from every array the mover holds: a released array reads as not created in all.
struct HeldArrays {
  // Take the handles while the arrays are alive: the mover's own members are reset on dispose and
  // could not show whether the storage was released.
  explicit HeldArrays(const UnitJobSystem& system)
      : Positions(system._positions),
        Done(system.isDone),
        Dead(system.isDead),
        JobPositions(system.job.Positions),
        JobDone(system.job.isDone),
        JobDead(system.job.isDead) {}
  bool AnyCreated() const {
    return Positions.IsCreated() || Done.IsCreated() || Dead.IsCreated() || JobPositions.IsCreated() ||
           JobDone.IsCreated() || JobDead.IsCreated();
  }
  Engine::NativeArray<Vector3> Positions;
  Engine::NativeArray<bool> Done, Dead;
  Engine::NativeArray<Vector3> JobPositions;
  Engine::NativeArray<bool> JobDone, JobDead;
};

TEST_F(UnitJobSystemTest, DisposeReleasesEveryArrayAndTheTransforms) {
  Build({{0, 0, 0}, {1, 0, 0}});
  Frames(1);
  const HeldArrays held(*System);
  // Handles that were never created would also pass the check after the dispose, so they must be
  // seen created first.
  ASSERT_TRUE(held.Positions.IsCreated() && held.JobPositions.IsCreated() && held.JobDead.IsCreated());

  System->Dispose();
  EXPECT_FALSE(held.AnyCreated());
  EXPECT_FALSE(System->job.Positions.IsCreated());
  EXPECT_FALSE(System->TransformArray().IsCreated());
  EXPECT_FALSE(System->IsInitialized());
  const Vector3 before = PositionOf(0);
  Second();
  EXPECT_EQ(PositionOf(0), before);
  EXPECT_NO_THROW(System->Dispose());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(UnitJobSystemTest, DestroyingTheMoverDisposesIt) {
  Build({{0, 0, 0}});
  Frames(1);
  const HeldArrays held(*System);
  Engine::Object::Destroy(&System->GetSceneObject());
  Frames(1);
  // Only the copied handles are read here, since the mover itself is gone.
  EXPECT_FALSE(held.AnyCreated());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(UnitJobSystemTest, InitialisingAgainReleasesTheEarlierArrays) {
  Build({{0, 0, 0}});
  Frames(1);
  const HeldArrays held(*System);
  System->Initialize(1, {}, Units);
  EXPECT_FALSE(held.AnyCreated());
  EXPECT_TRUE(System->isDone.IsCreated());
  EXPECT_FALSE(System->isDone[0]);
}

TEST_F(UnitJobSystemTest, ACopyStartsUninitialised) {
  Build({{0, 0, 0}});
  System->isDone[0] = true;
  auto& copy = Engine::Instantiate(*System);
  EXPECT_FALSE(copy.IsInitialized());
  EXPECT_FALSE(copy.isDone.IsCreated());
  EXPECT_FALSE(copy.TransformArray().IsCreated());
  Engine::Object::Destroy(&copy.GetSceneObject());
  Frames(1);
  // The copy must share no arrays with its source, or destroying it would release these.
  EXPECT_TRUE(System->isDone.IsCreated());
  EXPECT_TRUE(System->isDone[0]);
}

}  // namespace
