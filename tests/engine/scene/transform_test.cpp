/*
 * Checks that the world values of transforms stay right after changes to placement, hierarchy and
 * object lifetime, and under use from several threads. Read takes the values from the transform
 * itself and Walk works out the same set through the test support's Walked helpers, so the two can
 * be compared. The main test runs a list of changes over two random trees, reading everything
 * before each change and comparing everything after it. The thread test alternates a writing phase
 * and a reading phase, with a join between them.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/engine/walked_transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using TestSupport::WalkedLocalToWorld;
using TestSupport::WalkedLossyScale;
using TestSupport::WalkedPosition;
using TestSupport::WalkedRotation;

namespace {

/// Every world value a transform offers, read through its public interface.
struct WorldReading {
  Matrix4 LocalToWorld;
  Matrix4 WorldToLocal;
  Vector3 Position;
  Quaternion Rotation;
  Vector3 LossyScale;
  Vector3 Forward;
  Vector3 PointToWorld;
  Vector3 PointToLocal;
  // Compares member by member with no tolerance, so Read and Walk must agree to the last bit.
  bool operator==(const WorldReading&) const = default;
};

// Has three different, non-zero coordinates, so swapped or dropped axes show up in the converted
// points.
const Vector3 ProbePoint{1.5f, -2.0f, 3.25f};

// Fills the members by position, so this list, the one in Walk and the field order of WorldReading
// must change together.
WorldReading Read(const Transform& transform) {
  return {transform.LocalToWorldMatrix(),
          transform.WorldToLocalMatrix(),
          transform.Position(),
          transform.Rotation(),
          transform.LossyScale(),
          transform.Forward(),
          transform.TransformPoint(ProbePoint),
          transform.InverseTransformPoint(ProbePoint)};
}

// Builds the expected reading: the inverse, the forward axis and both probe points are derived
// here from the walked matrix and rotation. Because the comparison is exact, rewriting a formula
// in a mathematically equal form can still make it fail through different rounding.
WorldReading Walk(const Transform& transform) {
  const Matrix4 toWorld = WalkedLocalToWorld(transform);
  const Matrix4 toLocal = glm::inverse(toWorld);
  const Quaternion rotation = WalkedRotation(transform);
  return {toWorld,
          toLocal,
          WalkedPosition(transform),
          rotation,
          WalkedLossyScale(transform),
          rotation * Vector3(0, 0, 1),
          Vector3(toWorld * Vector4(ProbePoint, 1.0f)),
          Vector3(toLocal * Vector4(ProbePoint, 1.0f))};
}

Vector3 RandomVector(float limit) {
  // A braced list is evaluated left to right, so a given seed hands the same numbers to x, y and z
  // on every compiler. Plain function arguments would not promise that.
  return {Random::Range(-limit, limit), Random::Range(-limit, limit), Random::Range(-limit, limit)};
}

Quaternion RandomRotation() {
  return Euler({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
}

// Keeps each factor between 0.5 and 2, so no scale is zero and the world matrices can be inverted.
Vector3 RandomScale() { return {Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f)}; }

class TransformTest : public TestSupport::RuntimeFixture {
 public:
  /// A tree `depth` levels deep below one root, each node with `fanOut` children, all at random
  /// local placements.
  SceneObject& MakeTree(const std::string& name, int depth, int fanOut) {
    // The tree has depth + 1 levels counting the root: depth 3 with fan-out 3 gives 1 + 3 + 9 + 27
    // = 40 objects.
    SceneObject& root = TestScene().CreateObject(name);
    Place(root.GetTransform());
    Grow(root, depth, fanOut);
    return root;
  }

  static void Place(Transform& transform) {
    transform.SetLocalPosition(RandomVector(10.0f));
    transform.SetLocalRotation(RandomRotation());
    transform.SetLocalScale(RandomScale());
  }

  std::vector<Transform*> AllTransforms() {
    // Gathered afresh on each call, because the changes under test add and destroy objects and
    // would leave a kept list with dangling pointers.
    std::vector<Transform*> transforms;
    for (SceneObject* object : TestScene().AllSceneObjects()) transforms.push_back(&object->GetTransform());
    return transforms;
  }

  /// Reads every transform's world values, so that any value a change fails to refresh is kept.
  void ReadAll() {
    for (const Transform* transform : AllTransforms()) Read(*transform);
  }

  void ExpectAllMatchTheWalk() {
    for (const Transform* transform : AllTransforms()) {
      // Names the transform that differs and goes on, so one failing change lists all the objects
      // it left wrong.
      EXPECT_TRUE(Read(*transform) == Walk(*transform)) << transform->GetSceneObject().Name();
    }
  }

  Transform& Named(const std::string& name) {
    // Searches the whole scene by name rather than by path, so an object is still found after it
    // has moved to another parent. A name that is missing throws instead of returning null.
    for (SceneObject* object : TestScene().AllSceneObjects()) {
      if (object->Name() == name) return object->GetTransform();
    }
    throw std::runtime_error("no object named " + name);
  }

 private:
  static void Grow(SceneObject& parent, int depth, int fanOut) {
    if (depth == 0) return;
    for (int i = 0; i < fanOut; ++i) {
      // A child's name is its parent's name plus its index, so "A.1.2.0" is child 0 of child 2 of
      // child 1 of root "A". The change list relies on these names.
      SceneObject& child = parent.CreateChild(parent.Name() + "." + std::to_string(i));
      Place(child.GetTransform());
      Grow(child, depth - 1, fanOut);
    }
  }
};

/// Moves every unit of a job a little, so the write-back changes transforms at several levels.
struct NudgeJob {
  void Execute(int index, TransformAccess& transform) {
    // The x step grows with the index: unit 0 moves by (0, 0, 1) and unit 2 by (0.5, 0, 1).
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(0.25f * static_cast<float>(index), 0, 1));
    // Normalizing keeps rounding in the product from drifting the rotation away from unit length.
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * Euler({0, 10, 0})));
  }
};

TEST_F(TransformTest, WorldValuesFollowEveryKindOfChange) {
  Random::Seed(7);
  MakeTree("A", 3, 3);
  MakeTree("B", 2, 2);

  // One step of the test: the name labels failures through SCOPED_TRACE, and the function looks
  // its objects up when it runs, not when the list is built.
  struct Change {
    std::string Name;
    std::function<void()> Apply;
  };
  // The changes build on each other, so their order matters. For example, "A" goes under "B.0.0"
  // after "A.1" and "A.2" have moved to B's tree and "A.1.2" has become a root. A new step must
  // name objects that still exist at its place in the list and must not create a cycle.
  const std::vector<Change> changes{
      {"local position of a root",
       [&] {
         Named("A").SetLocalPosition({3, -1, 2});
       }},
      {"local rotation in the middle",
       [&] {
         Named("A.1").SetLocalRotation(Euler({10, 20, 30}));
       }},
      {"local scale in the middle",
       [&] {
         Named("A.1.2").SetLocalScale({2, 0.5f, 1});
       }},
      {"local position of a leaf",
       [&] {
         Named("A.1.2.0").SetLocalPosition({0, 4, 0});
       }},
      {"world position and rotation",
       [&] {
         Named("A.2").SetPositionAndRotation({5, 5, 5}, Euler({0, 45, 0}));
       }},
      {"euler angles",
       [&] {
         Named("A.0.1").SetLocalEulerAngles({30, 0, 60});
       }},
      {"rotate in self space",
       [&] {
         Named("A.0").Rotate({0, 15, 0}, Space::Self);
       }},
      {"rotate in world space",
       [&] {
         Named("A.0").Rotate({0, 1, 0}, 25, Space::World);
       }},
      {"rotate around a point",
       [&] {
         Named("A.2.1").RotateAround({1, 0, 0}, {0, 1, 1}, 40);
       }},
      {"look at",
       [&] {
         Named("B.1").LookAt({-3, 2, 8});
       }},
      {"new parent keeping world placement", [&] { Named("A.1").SetParent(&Named("B.0"), true); }},
      {"new parent keeping local values", [&] { Named("A.2").SetParent(&Named("B.1.1"), false); }},
      {"back to the root", [&] { Named("A.1.2").SetParent(nullptr, false); }},
      {"a root under a parent", [&] { Named("A").SetParent(&Named("B.0.0"), false); }},
      {"sibling order", [&] { Named("B.0").SetSiblingIndex(0); }},
      {"copy under a parent", [&] { Instantiate(Named("A.0").GetSceneObject(), &Named("B.1"), true); }},
      {"copy placed at a point",
       [&] {
         Instantiate(Named("B.1").GetSceneObject(), {1, 2, 3}, Euler({0, 90, 0}), &Named("A.0.0"));
       }},
      {"destroyed middle object", [&] { Object::Destroy(&Named("A.0.1").GetSceneObject()); }},
      {"job write-back",
       [&] {
         // After the earlier moves these units all sit in B's tree, so the job changes "B"
         // together with transforms below it.
         const std::vector<Transform*> units{&Named("B"), &Named("B.0"), &Named("A.0.0.1"), &Named("A.2.2")};
         TransformAccessArray array(units);
         // Complete waits for the job, so the comparison that follows does not race with its
         // writes.
         ParallelForTransform::Schedule(NudgeJob{}, array, 2).Complete();
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.Name);
    // Must come before the change: a value first read afterwards would be worked out fresh and
    // could hide a missed refresh.
    ReadAll();
    change.Apply();
    ExpectAllMatchTheWalk();
  }
}

TEST_F(TransformTest, ThreadsReadAndChangeDistinctTransformsAtOnce) {
  Random::Seed(11);
  // Depth 4 with fan-out 4 makes 1 + 4 + 16 + 64 + 256 = 341 objects, 256 of them leaves.
  MakeTree("Tower", 4, 4);
  const std::vector<Transform*> transforms = AllTransforms();
  std::vector<Transform*> leaves;
  for (Transform* transform : transforms) {
    if (transform->ChildCount() == 0) leaves.push_back(transform);
  }
  constexpr int ThreadCount = 8;

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // Changes of distinct transforms at every level from distinct threads, each thread its own share.
    {
      // This vector's scope ends the writing phase: its jthreads join there, before the expected
      // positions are worked out.
      std::vector<std::jthread> writers;
      for (int t = 0; t < ThreadCount; ++t) {
        writers.emplace_back([&, t] {
          // Thread t takes t, t + 8, t + 16 and so on, so no transform is written by two threads,
          // though one thread may change a parent while another changes its child.
          for (std::size_t i = t; i < transforms.size(); i += ThreadCount) {
            // Changes about a third of the transforms, a different third in the next round:
            // indices 0, 3, 6 in round 0 and 2, 5, 8 in round 1. Round 3 repeats the choice of
            // round 0.
            if ((i + round) % 3 != 0) continue;
            transforms[i]->SetLocalPosition(transforms[i]->LocalPosition() + Vector3(0, 0.5f, 0));
          }
        });
      }
    }
    std::vector<Vector3> expected;
    for (const Transform* leaf : leaves) expected.push_back(WalkedPosition(*leaf));
    // Every thread reads every leaf, each from its own starting point, so shared parents are worked
    // out by whichever thread comes first.
    std::vector<std::vector<Vector3>> seen(ThreadCount, std::vector<Vector3>(leaves.size()));
    {
      std::vector<std::jthread> readers;
      for (int t = 0; t < ThreadCount; ++t) {
        readers.emplace_back([&, t] {
          for (std::size_t k = 0; k < leaves.size(); ++k) {
            // Spreads the starting points evenly: with 256 leaves, thread 3 starts at 3 * 256 / 8
            // = 96 and wraps round to 95.
            const std::size_t i = (k + static_cast<std::size_t>(t) * leaves.size() / ThreadCount) % leaves.size();
            seen[t][i] = leaves[i]->Position();
          }
        });
      }
    }
    for (int t = 0; t < ThreadCount; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
  }
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementAndRefusesCycles) {
  SceneObject& a = TestScene().CreateObject("A");
  SceneObject& b = TestScene().CreateObject("B");
  a.GetTransform().SetPosition({1, 0, 0});
  a.GetTransform().SetEulerAngles({0, 90, 0});
  b.GetTransform().SetPosition({0, 0, 5});
  b.GetTransform().SetParent(&a.GetTransform());
  // SetParent without a second argument keeps the world placement, so "B" stays at (0, 0, 5) under
  // a moved and turned parent. The tolerance allows for rounding on the way through local values.
  EXPECT_NEAR(b.GetTransform().Position().z, 5.0f, 1e-5f);
  EXPECT_NEAR(b.GetTransform().Position().x, 0.0f, 1e-5f);
  EXPECT_EQ(TestScene().RootObjects().size(), 1u);
  // "B" is already a child of "A", so this would make "A" its own ancestor.
  EXPECT_THROW(a.GetTransform().SetParent(&b.GetTransform()), InvalidOperationError);
}

}  // namespace
