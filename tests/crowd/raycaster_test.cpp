#include "crowd/raycaster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crowd/ray_action.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr int ActionLayer = 8;

/// A raycaster at the origin looking along +z that searches the action layer, and a journal of the
/// actions it triggered (the names of the actions' objects).
class RaycasterTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Raycaster");
    Caster = &object.AddComponent<Raycaster>();
    Caster->ray_trans = object.GetTransform();
    Caster->mask = Engine::LayerMask::FromLayers({ActionLayer});
  }

  /// An object with a bound action.
  Engine::SceneObject& Actor(const std::string& name, Engine::Vector3 position, int layer = ActionLayer) {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    auto& action = object.AddComponent<RayAction>();
    action.Action.Bind(action, [this](RayAction& a) { Journal.push_back(a.GetSceneObject().Name()); });
    return object;
  }

  /// A unit box on `object`'s layer, offset from it.
  static Engine::BoxCollider& Box(Engine::SceneObject& object, Engine::Vector3 center = {0, 0, 0}) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetCenter(center);
    return box;
  }

  /// A wall across the ray, 5 units ahead (its surface at z = 4.5), on the default layer.
  Engine::SceneObject& WallAhead() {
    Engine::SceneObject& wall = TestScene().CreateObject("Wall");
    wall.GetTransform().SetPosition({0, 0, 5});
    wall.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 1});
    return wall;
  }

  Raycaster* Caster = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(RaycasterTest, NothingInFrontTriggersNothing) {
  Box(Actor("Behind", {0, 0, -3}));
  Box(Actor("Aside", {5, 0, 0}));
  Caster->Hit();
  EXPECT_THAT(Journal, IsEmpty());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(RaycasterTest, EveryMaskedColliderNearTheHitPointRunsTheFirstActionAboveItOncePerCollider) {
  WallAhead();
  Box(Actor("Near", {1, 0, 4}));                         // about 1.1 from the hit point (0, 0, 4.5)
  Engine::SceneObject& many = Actor("Many", {0, 1, 4});  // three colliders within reach
  Box(many, {0, 0, 0});
  Box(many, {0, 0.2f, 0});
  Box(many, {0, -0.2f, 0});
  Engine::SceneObject& parent = Actor("Parent", {-1, 0, 3});  // the action sits above the collider
  Engine::SceneObject& child = parent.CreateChild("Child");
  child.SetLayer(ActionLayer);
  Box(child);
  Engine::SceneObject& bare = TestScene().CreateObject("Bare");  // no action in its chain
  bare.SetLayer(ActionLayer);
  bare.GetTransform().SetPosition({0, -1, 4});
  Box(bare);
  Box(Actor("Far", {0, 0, 8}));                // beyond the radius
  Box(Actor("Unmasked", {0.5f, 0.5f, 4}, 0));  // outside the mask

  Caster->Hit();
  EXPECT_THAT(Journal, ElementsAre("Near", "Many", "Many", "Many", "Parent"));
}

TEST_F(RaycasterTest, TheRadiusBoundsTheSearch) {
  WallAhead();
  Box(Actor("Near", {1, 0, 4}));
  Caster->radius = 0.3f;
  Caster->Hit();
  EXPECT_THAT(Journal, IsEmpty());
  Caster->radius = 1.5f;
  Caster->Hit();
  EXPECT_THAT(Journal, ElementsAre("Near"));
}

TEST_F(RaycasterTest, TheRayMeetsTheDefaultLayersWhateverTheMask) {
  // An "Ignore Raycast" shield in front is passed; the wall behind it, outside the mask, is hit.
  Engine::SceneObject& shield = TestScene().CreateObject("Shield");
  shield.SetLayer(2);
  shield.GetTransform().SetPosition({0, 0, 2});
  shield.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 0.2f});
  WallAhead();
  Box(Actor("Near Wall", {0, 1, 4}));
  Box(Actor("Near Shield", {0, 1, 1.5f}));

  Caster->Hit();
  EXPECT_THAT(Journal, ElementsAre("Near Wall"));
}

TEST_F(RaycasterTest, TheRayFollowsTheRayTransformsForwardAxis) {
  Engine::SceneObject& muzzle = TestScene().CreateObject("Muzzle");
  muzzle.GetTransform().SetPosition({10, 0, 0});
  muzzle.GetTransform().LookAt({10, 0, -10});
  Caster->ray_trans = muzzle.GetTransform();
  WallAhead();
  Box(Actor("Ahead Of The Raycaster", {0, 1, 4}));
  Engine::SceneObject& target = Actor("Ahead Of The Muzzle", {10, 0, -6});
  target.AddComponent<Engine::SphereCollider>().SetRadius(1);

  Caster->Hit();
  EXPECT_THAT(Journal, ElementsAre("Ahead Of The Muzzle"));
}

TEST_F(RaycasterTest, WithoutARayTransformItLogsAndDoesNothing) {
  WallAhead();
  Box(Actor("Near", {1, 0, 4}));
  Caster->ray_trans = nullptr;
  Caster->Hit();
  EXPECT_THAT(Journal, IsEmpty());
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_THAT(Log.Errors()[0], HasSubstr("ray_trans"));
}

TEST_F(RaycasterTest, AnActionWithoutBindingsDoesNothing) {
  WallAhead();
  Engine::SceneObject& object = TestScene().CreateObject("Unbound");
  object.SetLayer(ActionLayer);
  object.GetTransform().SetPosition({1, 0, 4});
  object.AddComponent<RayAction>();
  Box(object);
  Caster->Hit();
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
