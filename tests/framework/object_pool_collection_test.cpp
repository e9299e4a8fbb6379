/*
 * Checks how a pool collection hands out pools: one per template object, each with its own holder
 * under the parent passed in on the first request. The fixture makes a fresh parent object per
 * test, templates come from the asset store, and the tests read the result back from the parent's
 * children. The last test moves, turns and scales the parent first, to show that the holder does
 * not take on that placement.
 */
#include "framework/object_pool_collection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/poolable_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using Orvane::ObjectPoolCollection;
using Orvane::PoolableObject;

namespace {

/// A poolable type of its own, to show the holder is named after the pooled type.
class Burst : public Orvane::PoolableObjectBase<Burst> {};

class ObjectPoolCollectionTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Parent = &TestScene().CreateObject("Spawner");
  }

  // The template lives in the asset store rather than under `Parent`, so it does not show up among
  // the holders.
  template <class T = PoolableObject>
  static T& MakeTemplate(const std::string& name) {
    return Engine::AssetStore::CreateTemplate(name).AddComponent<T>();
  }
  // Lists direct children only, in child order, so the copies inside a holder are not included.
  std::vector<std::string> HolderNames() const {
    std::vector<std::string> names;
    for (Engine::Transform* child : Parent->GetTransform().Children()) names.push_back(child->GetSceneObject().Name());
    return names;
  }

  SceneObject* Parent = nullptr;
};

TEST_F(ObjectPoolCollectionTest, TheSameTemplateGetsOnePoolAndOneHolderWhateverTheLaterArguments) {
  ObjectPoolCollection<PoolableObject> pools;
  PoolableObject& splash = MakeTemplate("Splash");
  SceneObject& elsewhere = TestScene().CreateObject("Elsewhere");

  auto& first = pools.GetPool(splash, Parent->GetTransform(), 2);
  // The template alone decides which pool comes back: the new parent gets no holder and the 7 adds
  // no copies to the 2 already made.
  auto& second = pools.GetPool(splash, elsewhere.GetTransform(), 7);

  EXPECT_EQ(&first, &second);
  EXPECT_EQ(HolderNames(), std::vector<std::string>{"pool<PoolableObject>: Splash"});
  EXPECT_TRUE(elsewhere.Children().empty());
  EXPECT_EQ(Parent->GetTransform().GetChild(0).ChildCount(), 2u);
}

TEST_F(ObjectPoolCollectionTest, EachTemplateGetsItsOwnPoolAndHolderEvenWithTheSameName) {
  ObjectPoolCollection<PoolableObject> pools;
  PoolableObject& splash = MakeTemplate("Splash");
  PoolableObject& smoke = MakeTemplate("Smoke");
  // Shares its name with the first template but is another object, so a lookup by name would
  // wrongly merge the two pools.
  PoolableObject& otherSplash = MakeTemplate("Splash");

  auto& splashPool = pools.GetPool(splash, Parent->GetTransform(), 1);
  auto& smokePool = pools.GetPool(smoke, Parent->GetTransform(), 1);
  auto& otherSplashPool = pools.GetPool(otherSplash, Parent->GetTransform(), 1);

  EXPECT_NE(&splashPool, &smokePool);
  EXPECT_NE(&splashPool, &otherSplashPool);
  EXPECT_EQ(HolderNames(), (std::vector<std::string>{"pool<PoolableObject>: Splash", "pool<PoolableObject>: Smoke",
                                                     "pool<PoolableObject>: Splash"}));
  EXPECT_EQ(smokePool.Pop().GetSceneObject().Name(), "Smoke");
}

TEST_F(ObjectPoolCollectionTest, TheHolderIsNamedAfterThePooledTypeAndHoldsItsCopies) {
  ObjectPoolCollection<Burst> pools;
  auto& pool = pools.GetPool(MakeTemplate<Burst>("Sparks"), Parent->GetTransform(), 3);

  // An assertion, because `GetChild(0)` below needs the holder to exist.
  ASSERT_EQ(HolderNames(), std::vector<std::string>{"pool<Burst>: Sparks"});
  Engine::Transform& holder = Parent->GetTransform().GetChild(0);
  EXPECT_EQ(holder.ChildCount(), 3u);
  Burst& copy = pool.Pop();
  EXPECT_EQ(copy.GetTransform().Parent(), &holder);
  EXPECT_EQ(copy.Pool(), &pool);
}

TEST_F(ObjectPoolCollectionTest, TheHolderKeepsItsWorldPlacementAtTheOrigin) {
  Engine::Transform& parent = Parent->GetTransform();
  parent.SetPosition({5, 1, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  ObjectPoolCollection<PoolableObject> pools;
  // With no copies requested the holder is still made.
  pools.GetPool(MakeTemplate("Splash"), parent, 0);

  const Engine::Transform& holder = parent.GetChild(0);
  const Engine::Vector3 position = holder.Position();
  EXPECT_NEAR(position.x, 0, 1e-5);
  EXPECT_NEAR(position.y, 0, 1e-5);
  EXPECT_NEAR(position.z, 0, 1e-5);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(holder.Rotation(), glm::identity<Engine::Quaternion>())), 1, 1e-5);
  // The parent's scale of 2 has to be cancelled by a local scale of 0.5.
  EXPECT_NEAR(holder.LossyScale().x, 1, 1e-5);
}

}  // namespace
