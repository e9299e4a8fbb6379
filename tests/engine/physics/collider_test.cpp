/*
 * Checks how collider components turn their own settings and their object's transform into world
 * geometry, and which layer and rigid body they report. Colliders are placed in the test scene,
 * changed through setters, and read back directly. No physics step is run, so the answers have to
 * come from the current state of the objects.
 */
#include "engine/physics/collider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"
#include "engine/physics/rigid_body.h"
#include "physics_fixture.h"
#include "support/vector_matchers.h"

using namespace Engine;
using TestSupport::Vector3Near;

namespace {

class ColliderTest : public TestSupport::PhysicsFixture {};

constexpr float Tolerance = 1e-5f;

TEST_F(ColliderTest, ABoxTakesItsObjectsPlacementScaleAndCentre) {
  BoxCollider& box = Box({1, 2, 3}, {2, 4, 6});
  // The negative scale must not give a negative extent: 4 * -0.5 is -2, and its size halved is 1.
  // Along z, 6 * 2 halved is 6.
  box.GetTransform().SetLocalScale({1, -0.5f, 2});
  box.GetTransform().SetRotation(Euler({0, 90, 0}));
  box.SetCenter({0, 0, 1});
  const ColliderGeometry geometry = box.WorldGeometry();
  EXPECT_EQ(geometry.Shape, ColliderShape::Box);
  EXPECT_THAT(geometry.HalfExtents, Vector3Near({1, 1, 6}, Tolerance));
  // The centre's offset is scaled (to 2) and turned (forward becomes right).
  EXPECT_THAT(geometry.Center, Vector3Near({3, 2, 3}, Tolerance));
  // Compares by angle, since two quaternions of opposite sign stand for the same rotation.
  EXPECT_NEAR(AngleBetween(geometry.Rotation, Euler({0, 90, 0})), 0.0f, 1e-3f);
}

TEST_F(ColliderTest, DegenerateSizesKeepASmallestExtent) {
  // Only x is zero here; the smallest extent replaces it so that the box never becomes flat.
  BoxCollider& box = Box({0, 0, 0}, {0, 1, 1});
  EXPECT_EQ(box.WorldGeometry().HalfExtents.x, ColliderGeometry::MinimumExtent);
  SphereCollider& sphere = Sphere({0, 0, 0}, -2);
  EXPECT_EQ(sphere.WorldGeometry().Radius, 2.0f) << "a negative radius counts by its size";
  sphere.SetRadius(0);
  EXPECT_EQ(sphere.WorldGeometry().Radius, ColliderGeometry::MinimumExtent);
}

struct CapsuleCase {
  const char* Name;
  CapsuleAxis Axis;
  Vector3 Scale;
  float Radius;
  // Distance from the middle to a cap's centre, so the caps' radius is not part of it.
  float HalfLength;
  Vector3 Up;  // where the geometry's own y axis points
};

// Takes the parameter interface alone, because ColliderTest already brings the gtest Test base and
// a second one would be ambiguous.
class CapsuleGeometry : public ColliderTest, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleGeometry, RunsAlongItsAxisWithTheScaleApplied) {
  auto& capsule = Place("Capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
  capsule.SetAxis(GetParam().Axis);
  capsule.GetTransform().SetLocalScale(GetParam().Scale);
  const ColliderGeometry geometry = capsule.WorldGeometry();
  EXPECT_EQ(geometry.Shape, ColliderShape::Capsule);
  EXPECT_NEAR(geometry.Radius, GetParam().Radius, 1e-5f);
  // This is half the scaled height less the scaled radius, but not below zero. LongerAlongTheAxis
  // gives 6 / 2 - 0.5 = 2.5, while WiderAcrossTheAxis has 2 / 2 - 1.5, which ends at 0 and leaves
  // a plain sphere.
  EXPECT_NEAR(geometry.HalfLength, GetParam().HalfLength, 1e-5f);
  EXPECT_THAT(geometry.Rotation * Vector3(0, 1, 0), Vector3Near(GetParam().Up, Tolerance));
}

// Radius 0.5 and height 2 by default: the caps' centres lie 0.5 from the middle.
INSTANTIATE_TEST_SUITE_P(
    Axes, CapsuleGeometry,
    ::testing::Values(CapsuleCase{"Y", CapsuleAxis::Y, {1, 1, 1}, 0.5f, 0.5f, {0, 1, 0}},
                      CapsuleCase{"X", CapsuleAxis::X, {1, 1, 1}, 0.5f, 0.5f, {1, 0, 0}},
                      CapsuleCase{"Z", CapsuleAxis::Z, {1, 1, 1}, 0.5f, 0.5f, {0, 0, 1}},
                      CapsuleCase{"LongerAlongTheAxis", CapsuleAxis::Y, {1, 3, 1}, 0.5f, 2.5f, {0, 1, 0}},
                      CapsuleCase{"WiderAcrossTheAxis", CapsuleAxis::Z, {3, 1, 1}, 1.5f, 0.0f, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ColliderTest, LayerAndBodyComeFromTheSceneObjectAndItsParents) {
  SceneObject& root = Place("Root", {0, 0, 0});
  RigidBody& rootBody = root.AddComponent<RigidBody>();
  SceneObject& middle = root.CreateChild("Middle");
  // Two bodies above the leaf show that the search goes upwards and stops at the nearest enabled
  // one.
  RigidBody& middleBody = middle.AddComponent<RigidBody>();
  SceneObject& leaf = middle.CreateChild("Leaf");
  leaf.SetLayer(7);
  auto& collider = leaf.AddComponent<SphereCollider>();

  EXPECT_EQ(collider.Layer(), 7);
  EXPECT_EQ(collider.AttachedRigidBody(), &middleBody);
  middleBody.SetEnabled(false);
  EXPECT_EQ(collider.AttachedRigidBody(), &rootBody) << "a disabled body is passed over";
  rootBody.SetEnabled(false);
  EXPECT_EQ(collider.AttachedRigidBody(), nullptr);
}

TEST_F(ColliderTest, ClosestPointFollowsTheCurrentTransform) {
  SphereCollider& sphere = Sphere({0, 0, 0}, 1);
  EXPECT_THAT(sphere.ClosestPoint({5, 0, 0}), Vector3Near({1, 0, 0}, Tolerance));
  // Moves the sphere without a step in between, so an answer kept from the first call would fail
  // the check below.
  sphere.GetTransform().SetPosition({0, 3, 0});
  EXPECT_THAT(sphere.ClosestPoint({5, 3, 0}), Vector3Near({1, 3, 0}, Tolerance));
}

}  // namespace
