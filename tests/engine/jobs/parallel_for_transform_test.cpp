#include "engine/jobs/parallel_for_transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  NativeArray<int> Runs;
  NativeArray<Vector3> Positions;

  void Execute(int index, TransformAccess& transform) {
    ++Runs[index];
    transform.SetPosition(transform.Position() + Vector3(0, static_cast<float>(index + 1), 0));
    Positions[index] = transform.Position();
  }
};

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
  static std::vector<Vector3> PositionsOf(const std::vector<Transform*>& units) {
    std::vector<Vector3> positions;
    for (const Transform* unit : units) positions.push_back(unit->Position());
    return positions;
  }
};

class ThreadCounts : public ParallelForTransformTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThreadCounts, EveryTransformMovesExactlyOnce) {
  constexpr int Count = 1000;
  const std::vector<Transform*> units = MakeUnits(Count);
  std::vector<Vector3> expected = PositionsOf(units);
  for (int i = 0; i < Count; ++i) expected[i] += Vector3(0, static_cast<float>(i + 1), 0);

  LiftJob job{NativeArray<int>(Count), NativeArray<Vector3>(Count)};
  TransformAccessArray array(units);
  JobHandle handle = ParallelForTransform::Schedule(job, array, GetParam());
  handle.Complete();

  EXPECT_TRUE(handle.IsCompleted());
  EXPECT_THAT(Elements(job.Runs), Each(1));
  EXPECT_EQ(PositionsOf(units), expected);
  EXPECT_EQ(Elements(job.Positions), expected);
}

INSTANTIATE_TEST_SUITE_P(OneTwoAndAll, ThreadCounts, ::testing::Values(1, 2, ParallelForTransform::AllThreads));

TEST_F(ParallelForTransformTest, OneThreadMeansTheCallingThread) {
  struct WhereJob {
    NativeArray<std::thread::id> Threads;
    void Execute(int index, TransformAccess&) const { Threads[index] = std::this_thread::get_id(); }
  };
  const std::vector<Transform*> units = MakeUnits(200);
  WhereJob job{NativeArray<std::thread::id>(200)};
  ParallelForTransform::Schedule(job, TransformAccessArray(units), 1).Complete();
  EXPECT_THAT(Elements(job.Threads), Each(std::this_thread::get_id()));
}

TEST_F(ParallelForTransformTest, WorldValuesFollowTheParentChain) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  parent.GetTransform().SetPosition({1, 2, 3});
  parent.GetTransform().SetRotation(Euler({0, 90, 0}));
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
  const Vector3 before = child.GetTransform().Position();
  const Quaternion rotationBefore = child.GetTransform().Rotation();
  std::vector<Transform*> units{&child.GetTransform()};
  ParallelForTransform::Schedule(job, TransformAccessArray(units)).Complete();

  EXPECT_EQ(job.Read[0], before);
  EXPECT_EQ(job.ReadRotation[0], rotationBefore);
  EXPECT_LT(Distance(child.GetTransform().Position(), {5, 6, 7}), 1e-5f);
  EXPECT_LT(AngleBetween(child.GetTransform().Rotation(), Euler({0, 0, 30})), 0.01f);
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
    return std::vector<Transform*>{&root.GetTransform(), &middle.GetTransform(), &leaf.GetTransform()};
  };
  const std::vector<Transform*> byJob = makeChain("ByJob");
  const std::vector<Transform*> byHand = makeChain("ByHand");

  struct ShiftJob {
    void Execute(int index, TransformAccess& transform) const {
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
  EXPECT_EQ(PositionsOf(byJob), PositionsOf(byHand));
  EXPECT_EQ(byJob[2]->Rotation(), byHand[2]->Rotation());
  EXPECT_EQ(byJob[2]->LossyScale(), byHand[2]->LossyScale());
}

TEST_F(ParallelForTransformTest, DestroyedTransformsAreSkippedAndIndicesKept) {
  const std::vector<Transform*> units = MakeUnits(3);
  TransformAccessArray array(units);
  Object::Destroy(&units[1]->GetSceneObject());
  LiftJob job{NativeArray<int>(3), NativeArray<Vector3>(3)};
  ParallelForTransform::Schedule(job, array).Complete();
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
      transform.SetPosition({9, 9, 9});
      if (index == 70) throw std::runtime_error("unit 70 failed");
    }
  };
  const std::vector<Transform*> units = MakeUnits(100);
  const std::vector<Vector3> before = PositionsOf(units);
  JobHandle handle = ParallelForTransform::Schedule(FailingJob{}, TransformAccessArray(units));
  EXPECT_THROW(handle.Complete(), std::runtime_error);
  EXPECT_TRUE(handle.IsCompleted());
  EXPECT_EQ(PositionsOf(units), before);
}

TEST_F(ParallelForTransformTest, RefusesArraysThatAreNotCreatedAndNegativeThreadCounts) {
  EXPECT_THROW(ParallelForTransform::Schedule(LiftJob{}, TransformAccessArray()), InvalidOperationError);
  const std::vector<Transform*> units = MakeUnits(1);
  EXPECT_THROW(ParallelForTransform::Schedule(LiftJob{}, TransformAccessArray(units), -1), ArgumentOutOfRangeError);
}

/// Crowd-style movement: rise, or walk towards the origin and face away from it; some are frozen.
struct CrowdJob {
  NativeArray<bool> Walking;
  NativeArray<bool> Frozen;
  NativeArray<Vector3> Positions;
  float DeltaTime = 0;

  void Execute(int index, TransformAccess& transform) const {
    if (Frozen[index]) return;
    if (Walking[index]) {
      const Vector3 position = MoveTowards(transform.Position(), Vector3(0, 0, 0), 4 * DeltaTime);
      transform.SetPosition(position);
      transform.SetRotation(LookRotation({position.x, 0, position.z}));
    } else {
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
  parallelJob.Positions = NativeArray<Vector3>(Count);

  const TransformAccessArray singleArray(single);
  const TransformAccessArray parallelArray(parallel);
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
