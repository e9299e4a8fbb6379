/*
 * Checks that CameraVisible::IsVisible tests a collider's world bounds against the view of the
 * main camera. The fixture builds a tagged camera and single colliders; a table of boxes, spheres
 * and capsules then places them inside, outside and across the edges of that view. Two further
 * tests turn the camera, leave it out and disable it. A main camera has to exist before the query,
 * which otherwise answers false and logs an error.
 */
#include "crowd/camera_visible.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class CameraVisibleTest : public TestSupport::RuntimeFixture {
 public:
  /// The main camera at the origin looking along +z: 60 degrees high, 16:9, near 0.3, far 1000.
  Engine::Camera& MainCamera() {
    Engine::SceneObject& object = TestScene().CreateObject("Main Camera");
    // The tag is what makes this the main camera; a camera without it is not used for the query.
    object.SetTag(Engine::Camera::MainCameraTag);
    return object.AddComponent<Engine::Camera>();
  }

  Engine::SceneObject& Place(Vector3 position, Vector3 euler = {0, 0, 0}) {
    Engine::SceneObject& object = TestScene().CreateObject("Thing");
    object.GetTransform().SetPositionAndRotation(position, Engine::Euler(euler));
    return object;
  }

  Engine::Collider& Box(Vector3 position, Vector3 size, Vector3 euler = {0, 0, 0}) {
    auto& box = Place(position, euler).AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  Engine::Collider& Sphere(Vector3 position, float radius) {
    auto& sphere = Place(position).AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }

  // The radius is fixed at 0.5, so only the height and the axis decide how far the capsule
  // reaches.
  Engine::Collider& Capsule(Vector3 position, float height, Engine::CapsuleAxis axis) {
    auto& capsule = Place(position).AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(height);
    capsule.SetAxis(axis);
    return capsule;
  }
};

enum class Shape { Box, Sphere, CapsuleAlongY, CapsuleAlongZ };

struct VisibilityCase {
  const char* Name;
  Shape Kind;
  Vector3 Position;
  /// Box: the size; sphere: x is the radius; capsule: x is the height.
  Vector3 Size;
  // Degrees, and used for boxes only: Build does not pass it on for spheres and capsules.
  Vector3 Euler;
  Vector3 Scale;
  bool Visible;
};

class Visibility : public CameraVisibleTest, public ::testing::WithParamInterface<VisibilityCase> {
 public:
  Engine::Collider& Build(const VisibilityCase& c) {
    Engine::Collider* collider = nullptr;
    switch (c.Kind) {
      case Shape::Box:
        collider = &Box(c.Position, c.Size, c.Euler);
        break;
      case Shape::Sphere:
        collider = &Sphere(c.Position, c.Size.x);
        break;
      case Shape::CapsuleAlongY:
        collider = &Capsule(c.Position, c.Size.x, Engine::CapsuleAxis::Y);
        break;
      case Shape::CapsuleAlongZ:
        collider = &Capsule(c.Position, c.Size.x, Engine::CapsuleAxis::Z);
        break;
    }
    // The scale goes on after the shape has its size, so the result must come from the scaled
    // world bounds: a unit box at z = -10 scaled by 30 along z spans -25 to 5.
    collider->GetTransform().SetLocalScale(c.Scale);
    return *collider;
  }
};

TEST_P(Visibility, FollowsTheColliderWorldBoundsAgainstTheMainCamerasView) {
  MainCamera();
  const Engine::Collider& collider = Build(GetParam());
  EXPECT_EQ(CameraVisible::IsVisible(collider, false), GetParam().Visible);
  EXPECT_EQ(CameraVisible::IsVisible(collider, true), GetParam().Visible) << "enemy plays no part";
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

// Serves both as a box size and as the neutral scale.
constexpr Vector3 Unit{1, 1, 1};
constexpr Vector3 Unturned{0, 0, 0};
// A quarter turn about y, which swings a length along z round to x.
constexpr Vector3 Crosswise{0, 90, 0};
// Centred at z = -10 it spans -25 to 5 and so passes the near plane at 0.3. Turned crosswise it
// stays within 0.05 of z = -10, wholly behind the camera.
constexpr Vector3 LongAlongZ{0.1f, 0.1f, 30};

// At 10 units ahead the view is about 5.8 high and 10.3 wide to each side of its axis. A unit box
// at x = 40 is therefore outside, while one 70 wide starts at x = 5 and is seen. Behind the camera
// the nearest point decides: at z = -2 a sphere of radius 3 reaches z = 1, past the near plane,
// and one of radius 1 stops at -1. The lying capsule reaches z = 3, the standing one only -1.5.
INSTANTIATE_TEST_SUITE_P(
    Colliders, Visibility,
    ::testing::Values(
        VisibilityCase{"BoxAhead", Shape::Box, {0, 0, 10}, Unit, Unturned, Unit, true},
        VisibilityCase{"BoxBehind", Shape::Box, {0, 0, -10}, Unit, Unturned, Unit, false},
        VisibilityCase{"BoxFarOffToTheSide", Shape::Box, {40, 0, 10}, Unit, Unturned, Unit, false},
        VisibilityCase{"BoxBeyondTheFarPlane", Shape::Box, {0, 0, 1100}, Unit, Unturned, Unit, false},
        // Its centre is off to the side, but it reaches into the view.
        VisibilityCase{"WideBoxCrossingTheEdge", Shape::Box, {40, 0, 10}, {70, 1, 1}, Unturned, Unit, true},
        // A long thin box behind the camera reaches past it along its length, but not once turned crosswise.
        VisibilityCase{"LongBoxReachingForward", Shape::Box, {0, 0, -10}, LongAlongZ, Unturned, Unit, true},
        VisibilityCase{"LongBoxTurnedCrosswise", Shape::Box, {0, 0, -10}, LongAlongZ, Crosswise, Unit, false},
        VisibilityCase{"ScaledBoxReachingForward", Shape::Box, {0, 0, -10}, Unit, Unturned, {1, 1, 30}, true},
        VisibilityCase{"LargeSphereBehindReachingForward", Shape::Sphere, {0, 0, -2}, {3, 0, 0}, Unturned, Unit, true},
        VisibilityCase{"SmallSphereBehind", Shape::Sphere, {0, 0, -2}, {1, 0, 0}, Unturned, Unit, false},
        VisibilityCase{"CapsuleBehindLyingForward", Shape::CapsuleAlongZ, {0, 0, -2}, {10, 0, 0}, Unturned, Unit, true},
        VisibilityCase{"CapsuleBehindStandingUp", Shape::CapsuleAlongY, {0, 0, -2}, {10, 0, 0}, Unturned, Unit, false}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.Name); });

TEST_F(CameraVisibleTest, TheViewFollowsTheMainCamerasPlacement) {
  Engine::Camera& camera = MainCamera();
  const Engine::Collider& box = Box({0, 0, -10}, {1, 1, 1});
  EXPECT_FALSE(CameraVisible::IsVisible(box, false));
  // Only the camera turns, and no frame runs in between, so the answer must come from its
  // placement at the time of the call.
  camera.GetTransform().SetRotation(Engine::Euler({0, 180, 0}));
  EXPECT_TRUE(CameraVisible::IsVisible(box, false));
}

TEST_F(CameraVisibleTest, OnlyTheMainCameraCounts) {
  // An enabled camera with the box straight ahead, but untagged, so the query finds no main
  // camera.
  TestScene().CreateObject("Other Camera").AddComponent<Engine::Camera>();
  const Engine::Collider& box = Box({0, 0, 10}, {1, 1, 1});
  EXPECT_FALSE(CameraVisible::IsVisible(box, false));
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr("main camera"));

  Engine::Camera& main = MainCamera();
  EXPECT_TRUE(CameraVisible::IsVisible(box, false));
  // Disabling the camera counts as having none. The log adds up over the test: one error from
  // before, none from the successful query, and one more here.
  main.SetEnabled(false);
  EXPECT_FALSE(CameraVisible::IsVisible(box, false));
  EXPECT_EQ(Log.Errors().size(), 2u);
}

}  // namespace
