/*
 * Runs small jobs over real scene transforms and compares the outcome with values worked out on
 * the main thread. Schedule takes a job, a TransformAccessArray and a thread count, and returns a
 * handle; the job edits each transform through a TransformAccess, and the tests read the scene
 * again after Complete. Results leave a job through NativeArray members, whose elements are shared
 * between copies of the job. The tests cover parent chains, destroyed transforms, failing jobs,
 * overlapping jobs and agreement between thread counts.
 */
#include "engine/jobs/parallel_for_transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/jobs/native_array.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

/// Lifts each unit by (index + 1) and notes how often it ran and where the unit ended up.
struct LiftJob {
  // Both arrays are handles, so the test can read through its own job object what the scheduled
  // job wrote.
  NativeArray<int> Runs;
  NativeArray<Vector3> Positions;

  void Execute(int index, TransformAccess& transform) {
    // Each call touches only the elements at its own index, which is why threads can share the
    // arrays without a lock.
    ++Runs[index];
    transform.SetPosition(transform.Position() + Vector3(0, static_cast<float>(index + 1), 0));
    // Read back after the write, so this also checks that an access returns its own new position
    // before anything reaches the scene.
    Positions[index] = transform.Position();
  }
};

// Copies the elements into a vector, which the matchers and the equality checks can compare and
// print.
template <class T>
std::vector<T> Elements(const NativeArray<T>& array) {
  return {array.AsSpan().begin(), array.AsSpan().end()};
}

class ParallelForTransformTest : public TestSupport::RuntimeFixture {
 public:
  /// Units under one root, at random places.
  std::vector<Transform*> MakeUnits(int count) {
    SceneObject& crowd = TestScene().CreateObject("Crowd");
    std::vector<Transform*> units;
    for (int i = 0; i < count; ++i) {
      Transform& unit = crowd.CreateChild("Unit").GetTransform();
      unit.SetPosition({Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f)});
      units.push_back(&unit);
    }
    return units;
  }
  // World positions in the order of the list, so that entry i belongs to job index i.
  static std::vector<Vector3> PositionsOf(const std::vector<Transform*>& units) {
    std::vector<Vector3> positions;
    for (const Transform* unit : units) positions.push_back(unit->Position());
    return positions;
  }
};

// The parameter is the thread count handed to Schedule.
class ThreadCounts : public ParallelForTransformTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThreadCounts, EveryTransformMovesExactlyOnce) {
  constexpr int Count = 1000;
  const std::vector<Transform*> units = MakeUnits(Count);
  std::vector<Vector3> expected = PositionsOf(units);
  // Unit 0 rises by 1 and unit 999 by 1000, so a result written to the wrong unit shows up as a
  // wrong height.
  for (int i = 0; i < Count; ++i) expected[i] += Vector3(0, static_cast<float>(i + 1), 0);

  LiftJob job{NativeArray<int>(Count), NativeArray<Vector3>(Count)};
  TransformAccessArray array(units);
  JobHandle handle = ParallelForTransform::Schedule(job, array, GetParam());
  handle.Complete();

  EXPECT_TRUE(handle.IsCompleted());
  // A unit handed out twice would read 2 and a skipped one 0, since the array starts at zero.
  EXPECT_THAT(Elements(job.Runs), Each(1));
  EXPECT_EQ(PositionsOf(units), expected);
  EXPECT_EQ(Elements(job.Positions), expected);
}

INSTANTIATE_TEST_SUITE_P(OneTwoAndAll, ThreadCounts, ::testing::Values(1, 2, ParallelForTransform::AllThreads));

TEST_F(ParallelForTransformTest, OneThreadMeansTheCallingThread) {
  struct WhereJob {
    NativeArray<std::thread::id> Threads;
    // Execute is const and still writes: the constness covers the handle, not the elements it
    // refers to.
    void Execute(int index, TransformAccess&) const { Threads[index] = std::this_thread::get_id(); }
  };
  const std::vector<Transform*> units = MakeUnits(200);
  WhereJob job{NativeArray<std::thread::id>(200)};
  ParallelForTransform::Schedule(job, TransformAccessArray(units), 1).Complete();
  // A single unit run on a worker thread would leave a different id in its slot.
  EXPECT_THAT(Elements(job.Threads), Each(std::this_thread::get_id()));
}

TEST_F(ParallelForTransformTest, WorldValuesFollowTheParentChain) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  parent.GetTransform().SetPosition({1, 2, 3});
  parent.GetTransform().SetRotation(Euler({0, 90, 0}));
  // With a turn of 90 degrees and a scale of 2, the child's local offset of length 1 lies 2 units
  // from the parent in the world. Mixing up local and world values therefore cannot pass
  // unnoticed.
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& child = parent.CreateChild("Child");
  child.GetTransform().SetLocalPosition({1, 0, 0});
  child.GetTransform().SetLocalRotation(Euler({10, 0, 0}));

  struct PlaceJob {
    NativeArray<Vector3> Read;
    NativeArray<Quaternion> ReadRotation;
    void Execute(int, TransformAccess& transform) const {
      Read[0] = transform.Position();
      ReadRotation[0] = transform.Rotation();
      transform.SetPosition({5, 6, 7});
      transform.SetRotation(Euler({0, 0, 30}));
    }
  };
  PlaceJob job{NativeArray<Vector3>(1), NativeArray<Quaternion>(1)};
  // Taken before scheduling, because the job replaces both values after reading them.
  const Vector3 before = child.GetTransform().Position();
  const Quaternion rotationBefore = child.GetTransform().Rotation();
  std::vector<Transform*> units{&child.GetTransform()};
  ParallelForTransform::Schedule(job, TransformAccessArray(units)).Complete();

  EXPECT_EQ(job.Read[0], before);
  EXPECT_EQ(job.ReadRotation[0], rotationBefore);
  // World values are stored relative to the parent, and the way there and back through its
  // rotation and scale rounds, hence the tolerances.
  EXPECT_LT(Distance(child.GetTransform().Position(), {5, 6, 7}), 1e-5f);
  EXPECT_LT(AngleBetween(child.GetTransform().Rotation(), Euler({0, 0, 30})), 0.01f);
  // Only the child is in the array, so placing it in the world must leave its parent where it was.
  EXPECT_EQ(parent.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(ParallelForTransformTest, LocalEditsOnANestedChainMatchTheSameEditsOnTheMainThread) {
  // Two identical chains of three; one is edited by the job, the other directly.
  auto makeChain = [this](const char* name) {
    SceneObject& root = TestScene().CreateObject(name);
    root.GetTransform().SetRotation(Euler({0, 45, 0}));
    SceneObject& middle = root.CreateChild("Middle");
    middle.GetTransform().SetLocalScale({1, 3, 1});
    SceneObject& leaf = middle.CreateChild("Leaf");
    // Parents and children are all in the same job here, so the leaf's world values depend on
    // three sets of edits.
    return std::vector<Transform*>{&root.GetTransform(), &middle.GetTransform(), &leaf.GetTransform()};
  };
  const std::vector<Transform*> byJob = makeChain("ByJob");
  const std::vector<Transform*> byHand = makeChain("ByHand");

  struct ShiftJob {
    void Execute(int index, TransformAccess& transform) const {
      // The shift differs per index, (1, 1, 0) for the root and (3, 1, 0) for the leaf, so swapped
      // units would show.
      transform.SetLocalPosition(transform.LocalPosition() + Vector3(static_cast<float>(index + 1), 1, 0));
      transform.SetLocalRotation(transform.LocalRotation() * Euler({0, 0, 20}));
      transform.SetLocalScale(transform.LocalScale() * 0.5f);
    }
  };
  ParallelForTransform::Schedule(ShiftJob{}, TransformAccessArray(byJob)).Complete();
  for (int i = 0; i < 3; ++i) {
    Transform& unit = *byHand[i];
    unit.SetLocalPosition(unit.LocalPosition() + Vector3(static_cast<float>(i + 1), 1, 0));
    unit.SetLocalRotation(unit.LocalRotation() * Euler({0, 0, 20}));
    unit.SetLocalScale(unit.LocalScale() * 0.5f);
  }
  // The comparison is exact: the job has to arrive at the same floats as the direct edits, not
  // just close to them.
  EXPECT_EQ(PositionsOf(byJob), PositionsOf(byHand));
  EXPECT_EQ(byJob[2]->Rotation(), byHand[2]->Rotation());
  EXPECT_EQ(byJob[2]->LossyScale(), byHand[2]->LossyScale());
}

TEST_F(ParallelForTransformTest, DestroyedTransformsAreSkippedAndIndicesKept) {
  const std::vector<Transform*> units = MakeUnits(3);
  TransformAccessArray array(units);
  // Destroyed after the array was filled, so its entry stays in place as a gap at index 1.
  Object::Destroy(&units[1]->GetSceneObject());
  LiftJob job{NativeArray<int>(3), NativeArray<Vector3>(3)};
  ParallelForTransform::Schedule(job, array).Complete();
  // Unit 2 keeps index 2 despite the gap before it, which is also why it is lifted by 3 and not by
  // 2 below.
  EXPECT_THAT(Elements(job.Runs), ElementsAre(1, 0, 1));

  // Destroyed while the job runs: its result is dropped, the others are written.
  const Vector3 kept = units[2]->Position();
  JobHandle handle = ParallelForTransform::Schedule(job, array);
  Object::Destroy(&units[0]->GetSceneObject());
  handle.Complete();
  EXPECT_EQ(units[2]->Position(), kept + Vector3(0, 3, 0));
}

TEST_F(ParallelForTransformTest, ExceptionFromTheJobSurfacesAtCompleteAndNothingIsWritten) {
  struct FailingJob {
    void Execute(int index, TransformAccess& transform) const {
      // The position is set before the throw, so many units already have a new one when the job
      // fails. None of these may reach the scene.
      transform.SetPosition({9, 9, 9});
      if (index == 70) throw std::runtime_error("unit 70 failed");
    }
  };
  const std::vector<Transform*> units = MakeUnits(100);
  const std::vector<Vector3> before = PositionsOf(units);
  JobHandle handle = ParallelForTransform::Schedule(FailingJob{}, TransformAccessArray(units));
  // Schedule itself must return normally; the job's exception is thrown again on the thread that
  // calls Complete.
  EXPECT_THROW(handle.Complete(), std::runtime_error);
  // A failed job is finished as well, so the handle has nothing left to wait for.
  EXPECT_TRUE(handle.IsCompleted());
  EXPECT_EQ(PositionsOf(units), before);
}

TEST_F(ParallelForTransformTest, RefusesArraysThatAreNotCreatedAndNegativeThreadCounts) {
  EXPECT_THROW(ParallelForTransform::Schedule(LiftJob{}, TransformAccessArray()), InvalidOperationError);
  const std::vector<Transform*> units = MakeUnits(1);
  // A negative count is refused by Schedule before any handle exists, so there is nothing to
  // complete.
  EXPECT_THROW(ParallelForTransform::Schedule(LiftJob{}, TransformAccessArray(units), -1), ArgumentOutOfRangeError);
}

TEST_F(ParallelForTransformTest, SiblingsOfInterleavedParentsEachSeeTheirOwnParent) {
  // Children of three differently placed parents, listed out of order and with roots mixed in.
  std::vector<SceneObject*> parents;
  for (int p = 0; p < 3; ++p) {
    SceneObject& parent = TestScene().CreateObject("Parent");
    // Each parent differs in place, turn and size; the third stands at (20, 1, 0), turned by 60
    // degrees and scaled by 3. A child worked out with a neighbour's parent lands visibly
    // elsewhere.
    parent.GetTransform().SetPosition({static_cast<float>(10 * p), 1, 0});
    parent.GetTransform().SetRotation(Euler({0, 30.0f * static_cast<float>(p), 0}));
    parent.GetTransform().SetLocalScale(Vector3(1, 1, 1) * static_cast<float>(p + 1));
    parents.push_back(&parent);
  }
  std::vector<Transform*> units;
  // The numbers pick the parent and -1 makes a root. Parent 0 comes up at indices 0, 2 and 8, so
  // whatever is worked out for one parent cannot simply be carried over to the next unit.
  for (const int p : {0, 1, 0, 2, -1, 1, 2, 2, 0, -1}) {
    Transform& unit = p < 0 ? TestScene().CreateObject("Root").GetTransform()
                            : parents[static_cast<std::size_t>(p)]->CreateChild("Child").GetTransform();
    unit.SetLocalPosition({Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)});
    unit.SetLocalRotation(Euler({0, Random::Range(0.0f, 360.0f), 0}));
    units.push_back(&unit);
  }
  const int count = static_cast<int>(units.size());
  std::vector<Vector3> expected = PositionsOf(units);
  std::vector<Quaternion> rotations;
  for (int i = 0; i < count; ++i) {
    expected[i] += Vector3(0, static_cast<float>(i + 1), 0);
    rotations.push_back(units[i]->Rotation());
  }

  struct ReadLiftJob {
    NativeArray<int> Runs;
    NativeArray<Vector3> Positions;
    NativeArray<Quaternion> Rotations;
    void Execute(int index, TransformAccess& transform) {
      Rotations[index] = transform.Rotation();
      // The temporary LiftJob holds copies of the handles, so its writes land in this job's own
      // arrays.
      LiftJob{Runs, Positions}.Execute(index, transform);
    }
  };
  ReadLiftJob job{NativeArray<int>(count), NativeArray<Vector3>(count), NativeArray<Quaternion>(count)};
  ParallelForTransform::Schedule(job, TransformAccessArray(units)).Complete();
  for (int i = 0; i < count; ++i) {
    EXPECT_LT(Distance(units[i]->Position(), expected[i]), 1e-4f) << i;
    EXPECT_LT(Distance(job.Positions[i], expected[i]), 1e-4f) << i;
    // Rotations are only read, never written, so they must match exactly, while the positions
    // above pass through the parent's scale and rotation.
    EXPECT_EQ(job.Rotations[i], rotations[i]) << i;
  }
}

TEST_F(ParallelForTransformTest, ChangeCountAdvancesOnlyForTransformsTheJobChanged) {
  const std::vector<Transform*> units = MakeUnits(50);
  struct ReadJob {
    NativeArray<Vector3> Positions;
    void Execute(int index, TransformAccess& transform) const { Positions[index] = transform.Position(); }
  };
  // The count is shared by all transforms, so nothing else may change one between this reading and
  // the check.
  std::uint64_t before = Transform::ChangeCount();
  ParallelForTransform::Schedule(ReadJob{NativeArray<Vector3>(50)}, TransformAccessArray(units)).Complete();
  EXPECT_EQ(Transform::ChangeCount(), before);

  struct MoveEvenJob {
    void Execute(int index, TransformAccess& transform) const {
      if (index % 2 == 0) transform.SetLocalPosition(transform.LocalPosition() + Vector3(1, 0, 0));
    }
  };
  before = Transform::ChangeCount();
  ParallelForTransform::Schedule(MoveEvenJob{}, TransformAccessArray(units)).Complete();
  // Half of the units move. Only growth is required; the size of the step is left open.
  EXPECT_GT(Transform::ChangeCount(), before);
}

TEST_F(ParallelForTransformTest, JobsInFlightTogetherKeepTheirOwnCopies) {
  // Two overlapping jobs, then a third after them: none may see another's copies.
  const std::vector<Transform*> first = MakeUnits(300);
  const std::vector<Transform*> second = MakeUnits(500);
  std::vector<Vector3> expectedFirst = PositionsOf(first);
  std::vector<Vector3> expectedSecond = PositionsOf(second);
  for (std::size_t i = 0; i < expectedFirst.size(); ++i) {
    // Added twice on purpose: the first job runs two times, and a single addition of the doubled
    // lift could round differently.
    expectedFirst[i] += Vector3(0, static_cast<float>(i + 1), 0);
    expectedFirst[i] += Vector3(0, static_cast<float>(i + 1), 0);
  }
  for (std::size_t i = 0; i < expectedSecond.size(); ++i) expectedSecond[i] += Vector3(0, static_cast<float>(i + 1), 0);

  LiftJob firstJob{NativeArray<int>(300), NativeArray<Vector3>(300)};
  LiftJob secondJob{NativeArray<int>(500), NativeArray<Vector3>(500)};
  // The array is a temporary that is gone after this statement, so the job must not depend on it
  // while it runs.
  JobHandle one = ParallelForTransform::Schedule(firstJob, TransformAccessArray(first));
  JobHandle two = ParallelForTransform::Schedule(secondJob, TransformAccessArray(second), 1);
  // Completed in the reverse order of scheduling, so neither job may rely on the other having
  // finished first.
  two.Complete();
  one.Complete();
  ParallelForTransform::Schedule(firstJob, TransformAccessArray(first), 2).Complete();

  EXPECT_EQ(PositionsOf(first), expectedFirst);
  EXPECT_EQ(PositionsOf(second), expectedSecond);
  EXPECT_THAT(Elements(firstJob.Runs), Each(2));
  EXPECT_THAT(Elements(secondJob.Runs), Each(1));
}

TEST_F(ParallelForTransformTest, ChangingTheArrayWhileAJobRunsLeavesThatJobAlone) {
  const std::vector<Transform*> units = MakeUnits(3);
  const std::vector<Transform*> others = MakeUnits(2);
  const std::vector<Vector3> before = PositionsOf(units);
  const std::vector<Vector3> othersBefore = PositionsOf(others);
  TransformAccessArray array(units);
  LiftJob job{NativeArray<int>(3), NativeArray<Vector3>(3)};

  using Change = void (*)(TransformAccessArray&, const std::vector<Transform*>&);
  // Three ways to change the array under a running job: growing it, replacing its contents and
  // disposing of it. The lambdas capture nothing, so they convert to plain function pointers.
  const Change changes[] = {
      [](TransformAccessArray& a, const std::vector<Transform*>& o) { a.Add(*o[0]); },
      [](TransformAccessArray& a, const std::vector<Transform*>& o) { a.SetTransforms(o); },
      [](TransformAccessArray& a, const std::vector<Transform*>&) { a.Dispose(); },
  };
  // Number of runs so far. Unit 2 rises by 3 per run, so it is expected 9 above its start after
  // the third change.
  float lifted = 0;
  for (const Change change : changes) {
    // Undoes the change of the previous round, so each job starts with the same three units.
    array.SetTransforms(units);
    JobHandle handle = ParallelForTransform::Schedule(job, array);
    change(array, others);
    handle.Complete();
    ++lifted;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(units[i]->Position(), before[i] + Vector3(0, lifted * static_cast<float>(i + 1), 0));
    }
  }
  EXPECT_EQ(PositionsOf(others), othersBefore);
}

/// Crowd-style movement: rise, or walk towards the origin and face away from it; some are frozen.
struct CrowdJob {
  NativeArray<bool> Walking;
  NativeArray<bool> Frozen;
  NativeArray<Vector3> Positions;
  float DeltaTime = 0;

  void Execute(int index, TransformAccess& transform) const {
    // A frozen unit returns before the write below, so its entry in Positions stays at zero in
    // both crowds.
    if (Frozen[index]) return;
    if (Walking[index]) {
      const Vector3 position = MoveTowards(transform.Position(), Vector3(0, 0, 0), 4 * DeltaTime);
      transform.SetPosition(position);
      // The flattened position is also the direction from the origin to the unit, so looking along
      // it faces away from the origin.
      transform.SetRotation(LookRotation({position.x, 0, position.z}));
    } else {
      // Two units per second, which at 1/60 s per frame adds up to one unit over the 30 frames.
      transform.SetPosition(transform.Position() + Vector3(0, 1, 0) * 2.0f * DeltaTime);
    }
    Positions[index] = transform.Position();
  }
};

TEST_F(ParallelForTransformTest, ManyUnitsMoveIdenticallyOnOneAndOnAllThreads) {
  constexpr int Count = 2000;
  const std::vector<Transform*> single = MakeUnits(Count);
  SceneObject& twins = TestScene().CreateObject("Twins");
  std::vector<Transform*> parallel;
  for (const Transform* unit : single) {
    Transform& twin = twins.CreateChild("Twin").GetTransform();
    twin.SetPosition(unit->Position());
    parallel.push_back(&twin);
  }
  CrowdJob singleJob{NativeArray<bool>(Count), NativeArray<bool>(Count), NativeArray<Vector3>(Count), 1.0f / 60};
  for (int i = 0; i < Count; ++i) {
    singleJob.Walking[i] = Random::Range(0, 2) == 1;
    singleJob.Frozen[i] = Random::Range(0, 10) == 0;
  }
  CrowdJob parallelJob = singleJob;
  // The copied job shares Walking and Frozen, so both crowds follow the same choices. Positions
  // needs an array of its own, or the final comparison would check an array against itself.
  parallelJob.Positions = NativeArray<Vector3>(Count);

  const TransformAccessArray singleArray(single);
  const TransformAccessArray parallelArray(parallel);
  // Each frame starts from the result of the one before, so even a small difference between the
  // two ways of running can build up and show.
  for (int frame = 0; frame < 30; ++frame) {
    ParallelForTransform::Schedule(singleJob, singleArray, 1).Complete();
    ParallelForTransform::Schedule(parallelJob, parallelArray).Complete();
  }
  EXPECT_EQ(PositionsOf(single), PositionsOf(parallel));
  for (int i = 0; i < Count; ++i) {
    ASSERT_EQ(single[i]->Rotation(), parallel[i]->Rotation()) << i;
    ASSERT_EQ(singleJob.Positions[i], parallelJob.Positions[i]) << i;
  }
}

}  // namespace
