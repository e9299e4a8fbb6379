/*
 * Drives MassSpawner through a running scene and checks the pools it builds, the copies it hands
 * out and the cases in which it refuses. The fixture puts one spawner into the scene; templates
 * are made in the asset store, and a pool is observed from outside, as a child of the spawner
 * whose name carries the template's name. Preload is read when the first frame runs, so a test
 * fills it before calling Frames, while Spawn may come earlier and then makes the pool itself. The
 * last two tests use a further spawner that is not the instance and expect Spawn to throw.
 */
#include "gameplay/mass_spawner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/poolable_object.h"
#include "gameplay/exceptions.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using Orvane::PoolableObject;
using ::testing::Contains;
using TheGame::MassSpawner;

namespace {

// Adds nothing to its base: a type of its own is enough to tell a Spark copy from a plain one.
class Spark : public PoolableObject {};

class MassSpawnerTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The duplicate-spawner test expects this object name in the logged error, so the two must
    // change together.
    SpawnerObject = &TestScene().CreateObject("Spawner");
    Spawner = &SpawnerObject->AddComponent<MassSpawner>();
  }

  template <class T = PoolableObject>
  static T& MakeTemplate(const std::string& name) {
    return Engine::AssetStore::CreateTemplate(name).AddComponent<T>();
  }
  /// The holder of that name under the spawner, or null.
  Engine::Transform* Holder(const std::string& name) const { return SpawnerObject->GetTransform().Find(name); }
  std::size_t HolderCount() const { return SpawnerObject->GetTransform().ChildCount(); }
  static std::vector<PoolableObject*> Copies(const Engine::Transform& holder) {
    // The argument true includes inactive objects. Sleeping copies are inactive, so without it the
    // counts would cover just the copies in use.
    return holder.GetSceneObject().GetComponentsInChildren<PoolableObject>(true);
  }

  SceneObject* SpawnerObject = nullptr;
  MassSpawner* Spawner = nullptr;
};

TEST_F(MassSpawnerTest, SpawningATemplateThatWasNotPreloadedMakesAPoolOfFiveAndHandsOutOneAwake) {
  // Lets the start step pass with an empty Preload, so the pool found below can come only from
  // Spawn.
  Frames(1);
  PoolableObject& splash = MakeTemplate("Splash");

  PoolableObject* copy = Spawner->Spawn(splash);

  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsAwakened());
  EXPECT_TRUE(copy->GetSceneObject().ActiveSelf());
  const Engine::Transform* holder = Holder("pool<PoolableObject>: Splash");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), holder);
  // The copy handed out is skipped, so a pool of five must leave four that are both not awakened
  // and inactive.
  int asleep = 0;
  for (PoolableObject* each : Copies(*holder)) {
    if (each != copy && !each->IsAwakened() && !each->GetSceneObject().ActiveSelf()) ++asleep;
  }
  EXPECT_EQ(Copies(*holder).size(), 5u);
  EXPECT_EQ(asleep, 4);
}

TEST_F(MassSpawnerTest, SpawnWorksBeforeStartAndALaterPreloadOfThatTemplateChangesNothing) {
  PoolableObject& splash = MakeTemplate("Splash");
  ASSERT_NE(Spawner->Spawn(splash), nullptr);
  // Spawn has already made this template's pool with five copies, so the request for nine is
  // ignored: still one holder, still five copies.
  Spawner->Preload.push_back({&splash, 9});

  Frames(1);

  EXPECT_EQ(HolderCount(), 1u);
  EXPECT_EQ(Copies(*Holder("pool<PoolableObject>: Splash")).size(), 5u);
}

TEST_F(MassSpawnerTest, PreloadFillsEachTemplatesPoolOnceBeforeTheFirstFrame) {
  PoolableObject& splash = MakeTemplate("Splash");
  PoolableObject& smoke = MakeTemplate("Smoke");
  // Traced in order: Splash gets 3 copies, Smoke gets a pool with none, the second Splash entry is
  // ignored because its pool exists, and the null template is skipped without an error. That
  // leaves two holders.
  Spawner->Preload = {{&splash, 3}, {&smoke, 0}, {&splash, 7}, {nullptr, 4}};

  Frames(1);

  EXPECT_EQ(HolderCount(), 2u);
  EXPECT_EQ(Copies(*Holder("pool<PoolableObject>: Splash")).size(), 3u);
  // A count of zero still creates the holder. Its existence is what makes the later Spawn add a
  // single copy instead of the five a new pool gets.
  const Engine::Transform* smokeHolder = Holder("pool<PoolableObject>: Smoke");
  ASSERT_NE(smokeHolder, nullptr);
  EXPECT_TRUE(Copies(*smokeHolder).empty());
  EXPECT_TRUE(Log.Errors().empty());

  ASSERT_NE(Spawner->Spawn(smoke), nullptr);
  EXPECT_EQ(Copies(*smokeHolder).size(), 1u) << "an existing pool grows by one, not by five";
}

TEST_F(MassSpawnerTest, SpawnReturnsTheTemplatesOwnTypeOrNullWhenThePoolHandsOutAnotherType) {
  Spark& sparkTemplate = MakeTemplate<Spark>("Spark");
  PoolableObject& splashTemplate = MakeTemplate("Splash");

  Spark* spark = Spawner->Spawn(sparkTemplate);
  ASSERT_NE(spark, nullptr);
  EXPECT_TRUE(spark->IsAwakened());

  // Four sleeping sparks wait in the pool; a plain copy pushed on top of them is handed out next.
  PoolableObject* splash = Spawner->Spawn(splashTemplate);
  ASSERT_NE(splash, nullptr);
  spark->Pool()->Push(*splash);
  // The null result does not undo the hand-out: the plain copy ends up awake although the caller
  // received no pointer to it.
  EXPECT_EQ(Spawner->Spawn(sparkTemplate), nullptr);
  EXPECT_TRUE(splash->IsAwakened());
}

TEST_F(MassSpawnerTest, ASpawnerThatWasNeverCreatedRefusesToSpawn) {
  SceneObject& inactive = TestScene().CreateObject("Inactive");
  // Must come before AddComponent. On an active object the spawner's creation step runs as soon as
  // the component is added, and this test needs a spawner on which it has not run.
  inactive.SetActive(false);
  MassSpawner& uncreated = inactive.AddComponent<MassSpawner>();

  try {
    uncreated.Spawn(MakeTemplate("Splash"));
    FAIL() << "expected InvalidOperationError";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_EQ(error.what(), std::string(TheGame::Exceptions::SpawnerNotCreated));
  }
}

TEST_F(MassSpawnerTest, ASecondSpawnerIsRefusedBeforeItMakesPoolsAndTheFirstStaysTheInstance) {
  // No frame is run before the checks: the refusal is logged while the component is being added.
  MassSpawner& second = TestScene().CreateObject("Second").AddComponent<MassSpawner>();

  EXPECT_THAT(Log.Errors(), Contains("There cannot be more than one MassSpawner script in scene. The instances "
                                     "Spawner and Second were found."));
  EXPECT_EQ(MassSpawner::Instance(), Spawner);
  EXPECT_THROW(second.Spawn(MakeTemplate("Splash")), Engine::InvalidOperationError);
}

}  // namespace
