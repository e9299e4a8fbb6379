/*
 * Checks the life of pooled copies: made asleep in advance or on demand, woken by `Pop`, put back
 * to sleep by `Push` or `ReturnToPool`, and dropped by `Clear`. The fixture supplies the parent
 * object, and the tests find copies by searching below it, so counts cover sleeping and awake
 * copies alike. Some tests act from inside a running frame, where destruction is delayed. The
 * parameterized suite at the end covers objects that have no pool to return to.
 */
#include "framework/object_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/poolable_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using Orvane::ObjectPool;
using Orvane::PoolableObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// Runs an action in its first `onFrame`, to act while a frame is running.
class FrameAction : public Engine::Component {
 public:
  std::function<void()> Action;

 protected:
  void onFrame() override {
    // Empties `Action` before calling it, so the action runs once even though `onFrame` comes
    // again in later frames.
    if (Action) std::exchange(Action, nullptr)();
  }
};

class ObjectPoolTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Holder = &TestScene().CreateObject("Holder");
  }
  void TearDown() override {
    // The pool was built on objects of this test's scene, so it goes before the base fixture tears
    // down.
    Kept.reset();
    RuntimeFixture::TearDown();
  }

  static PoolableObject& MakeTemplate(const std::string& name = "Splash") {
    return Engine::AssetStore::CreateTemplate(name).AddComponent<PoolableObject>();
  }
  std::unique_ptr<ObjectPool<PoolableObject>> MakePool(const PoolableObject& templateObject, int preallocate) {
    // Reads `Holder` at the time of the call, so a test that replaces `Holder` later does not move
    // an existing pool.
    return std::make_unique<ObjectPool<PoolableObject>>(templateObject, &Holder->GetTransform(), preallocate);
  }
  // Passing `true` includes switched-off objects; without it the sleeping copies would be missed.
  std::vector<PoolableObject*> Copies() const { return Holder->GetComponentsInChildren<PoolableObject>(true); }

  SceneObject* Holder = nullptr;
  // Keeps a pool alive after the function that made it returns, for cases whose object must not
  // lose its pool.
  std::unique_ptr<ObjectPool<PoolableObject>> Kept;
};

TEST_F(ObjectPoolTest, PreallocatedCopiesSleepSwitchedOffUntilPoppedAndTheSixthPopMakesANewOne) {
  auto pool = MakePool(MakeTemplate(), 5);

  const std::vector<PoolableObject*> preallocated = Copies();
  ASSERT_EQ(preallocated.size(), 5u);
  for (PoolableObject* copy : preallocated) {
    EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(copy->IsAwakened());
    EXPECT_EQ(copy->Pool(), pool.get());
    EXPECT_EQ(copy->GetSceneObject().Name(), "Splash");
  }

  std::set<PoolableObject*> popped;
  for (int i = 0; i < 5; ++i) {
    PoolableObject& copy = pool->Pop();
    EXPECT_TRUE(copy.IsAwakened());
    EXPECT_TRUE(copy.GetSceneObject().ActiveSelf());
    popped.insert(&copy);
  }
  // Compared as sets, because this test does not care in which order the five copies come out.
  EXPECT_EQ(popped, std::set<PoolableObject*>(preallocated.begin(), preallocated.end()));
  EXPECT_EQ(Copies().size(), 5u);

  PoolableObject& sixth = pool->Pop();
  // With all five awake the pool has nothing to reuse, so it grows instead of failing or handing
  // out a copy twice.
  EXPECT_EQ(popped.count(&sixth), 0u);
  EXPECT_TRUE(sixth.IsAwakened());
  EXPECT_EQ(sixth.Pool(), pool.get());
  EXPECT_EQ(Copies().size(), 6u);
}

TEST_F(ObjectPoolTest, NoneOrANegativePreallocationMakesNoCopies) {
  // A negative count is treated like zero rather than refused.
  for (int preallocate : {0, -3}) {
    auto pool = MakePool(MakeTemplate(), preallocate);
    EXPECT_TRUE(Copies().empty()) << preallocate;
  }
}

TEST_F(ObjectPoolTest, PopHandsOutTheLastReturnedCopyFirst) {
  auto pool = MakePool(MakeTemplate(), 0);
  PoolableObject& a = pool->Pop();
  PoolableObject& b = pool->Pop();

  pool->Push(a);
  // Both ways of returning land in the same stack: `a` goes in first and `b` second, so `b` comes
  // out first.
  b.ReturnToPool();
  EXPECT_FALSE(b.IsAwakened());
  EXPECT_FALSE(b.GetSceneObject().ActiveSelf());

  EXPECT_EQ(&pool->Pop(), &b);
  EXPECT_EQ(&pool->Pop(), &a);
  // Two copies were made by the first two pops, and the later pops reused them.
  EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(ObjectPoolTest, CopiesKeepTheTemplatesLocalPlacementUnderTheParent) {
  PoolableObject& templateObject = MakeTemplate();
  templateObject.GetTransform().SetLocalPosition({1, 2, 3});
  // The parent is moved so that local and world position differ: the copy must keep (1, 2, 3)
  // relative to the parent, not in the world.
  Holder->GetTransform().SetLocalPosition({10, 0, 0});
  auto pool = MakePool(templateObject, 1);

  PoolableObject& copy = pool->Pop();
  EXPECT_EQ(copy.GetTransform().Parent(), &Holder->GetTransform());
  EXPECT_EQ(copy.GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
}

TEST_F(ObjectPoolTest, WakeUpSwitchesOnBeforeItsEventAndSleepRaisesItsEventBeforeSwitchingOff) {
  auto pool = MakePool(MakeTemplate(), 0);
  PoolableObject& copy = pool->Pop();
  std::vector<std::string> seen;
  // Listeners are added after the first pop, so that first wake-up is not recorded and the list
  // starts with the sleep.
  copy.OnWakeUp.AddListener(
      [&] { seen.push_back(std::string("wake:") + (copy.GetSceneObject().ActiveSelf() ? "on" : "off")); });
  copy.OnSleep.AddListener(
      [&] { seen.push_back(std::string("sleep:") + (copy.GetSceneObject().ActiveSelf() ? "on" : "off")); });

  copy.ReturnToPool();
  // Wakes the same copy again, since it is the one sleeping in the pool.
  pool->Pop();

  EXPECT_THAT(seen, ElementsAre("sleep:on", "wake:on"));
}

TEST_F(ObjectPoolTest, ManualActivationLeavesTheActiveStateToTheListeners) {
  PoolableObject& templateObject = MakeTemplate();
  templateObject.ManualActivation = true;
  // With manual activation the pool does not switch copies itself, so the template has to start
  // switched off for its copies to sleep switched off.
  templateObject.GetSceneObject().SetActive(false);
  // Content switches the copy on when it wakes and leaves it on when it sleeps.
  templateObject.OnWakeUp.Bind(templateObject, [](PoolableObject& self) { self.GetSceneObject().SetActive(true); });
  auto pool = MakePool(templateObject, 1);
  // Taken before any pop, to see the preallocated copy while it still sleeps.
  PoolableObject& copy = *Copies().at(0);
  EXPECT_FALSE(copy.GetSceneObject().ActiveSelf());

  EXPECT_EQ(&pool->Pop(), &copy);
  EXPECT_TRUE(copy.IsAwakened());
  // The listener was bound on the template, yet it switches on the copy: the binding is carried
  // over and acts on the copy's own component.
  EXPECT_TRUE(copy.GetSceneObject().ActiveSelf());

  copy.ReturnToPool();
  EXPECT_FALSE(copy.IsAwakened());
  // No sleep listener switches the copy off, so it stays on although it no longer counts as
  // awakened.
  EXPECT_TRUE(copy.GetSceneObject().ActiveSelf());
}

TEST_F(ObjectPoolTest, ClearDestroysOnlyTheSleepingCopies) {
  auto pool = MakePool(MakeTemplate(), 3);
  // A `Ref` tests false once its object is destroyed, which a plain pointer could not show after
  // the frame.
  Engine::Ref<PoolableObject> awake = &pool->Pop();

  auto& clearer = TestScene().CreateObject("Clearer").AddComponent<FrameAction>();
  // Clearing inside a frame lets the test see both moments: all 3 copies still present right after
  // the call, and 1 left when the frame is over.
  clearer.Action = [&] {
    pool->Clear();
    EXPECT_EQ(Copies().size(), 3u) << "destruction waits for the end of the frame";
  };
  Frames(1);

  ASSERT_TRUE(awake);
  EXPECT_THAT(Copies(), ElementsAre(awake.Get()));
  PoolableObject& fresh = pool->Pop();
  // The sleeping copies were dropped from the pool as well, so this pop has to make a new one.
  EXPECT_NE(&fresh, awake.Get());
  EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(ObjectPoolTest, PopSkipsCopiesThatWereDestroyedOrAreAboutToBe) {
  auto pool = MakePool(MakeTemplate(), 3);
  std::vector<PoolableObject*> sleeping = Copies();  // pushed in this order, so the last is on top
  // Destroyed outside a frame, this is the copy that is already gone when the pool is asked.
  Engine::Object::Destroy(&sleeping[2]->GetSceneObject());

  Engine::Ref<PoolableObject> popped;
  auto& popper = TestScene().CreateObject("Popper").AddComponent<FrameAction>();
  popper.Action = [&] {
    // Destroyed during the frame, this copy still exists at the next line, but `Pop` must pass
    // over it too, as it would vanish at the frame's end.
    Engine::Object::Destroy(&sleeping[1]->GetSceneObject());
    popped = &pool->Pop();
  };
  Frames(1);

  ASSERT_TRUE(popped);
  EXPECT_EQ(popped.Get(), sleeping[0]);
  EXPECT_TRUE(popped->IsAwakened());
  PoolableObject& fresh = pool->Pop();
  EXPECT_EQ(fresh.Pool(), pool.get());
  // Of the 3 copies 2 were destroyed, and the last pop added 1.
  EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(ObjectPoolTest, APoolWhoseParentIsGoneMakesNewCopiesAtTheSceneRoot) {
  auto pool = MakePool(MakeTemplate(), 2);
  Engine::Object::Destroy(Holder);
  // The old object is gone, so the pointer is replaced. The pool stays tied to its first parent
  // and does not pick up this one.
  Holder = &TestScene().CreateObject("Unrelated");

  PoolableObject& copy = pool->Pop();
  EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
  EXPECT_EQ(copy.GetSceneObject().GetScene(), &TestScene());
  EXPECT_TRUE(copy.IsAwakened());
  EXPECT_EQ(copy.Pool(), pool.get());
}

TEST_F(ObjectPoolTest, APoolWhoseTemplateIsGoneRefusesToMakeCopies) {
  // A scene object serves as the template here, so the test can destroy it.
  SceneObject& original = TestScene().CreateObject("Original");
  auto pool = MakePool(original.AddComponent<PoolableObject>(), 1);
  Engine::Object::Destroy(&original);

  // Needs no template, because it only wakes the copy made in advance; the next pop would have to
  // make a new one.
  pool->Pop();  // the sleeping copy is still there
  try {
    pool->Pop();
    FAIL() << "expected NullReferenceError";
  } catch (const Engine::NullReferenceError& error) {
    // The message still names the template although that object is already destroyed.
    EXPECT_EQ(error.what(), std::string(Orvane::Exceptions::PoolTemplateDestroyed) + "Original");
  }
}

// One way of getting an object without a pool. `Make` receives the running fixture, so a case can
// use its holder and its pool helpers.
struct NoPoolCase {
  const char* Name;
  std::function<PoolableObject&(ObjectPoolTest&)> Make;
};

class ReturnWithoutPool : public ObjectPoolTest, public ::testing::WithParamInterface<NoPoolCase> {};

TEST_P(ReturnWithoutPool, ThrowsAClearNullReferenceError) {
  PoolableObject& object = GetParam().Make(*this);
  // Null is also expected for a copy whose pool was destroyed, so no dangling pointer is left
  // behind.
  EXPECT_EQ(object.Pool(), nullptr);
  try {
    object.ReturnToPool();
    FAIL() << "expected NullReferenceError";
  } catch (const Engine::NullReferenceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("not made by a pool"));
    EXPECT_THAT(error.what(), HasSubstr(object.GetSceneObject().Name()));
  }
  // The refusal comes before anything changes: the object is not switched off.
  EXPECT_TRUE(object.GetSceneObject().ActiveSelf());
}

// The last argument turns each case's `Name` into the test name, so names must be unique and may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnWithoutPool,
    ::testing::Values(NoPoolCase{"PlacedInTheScene",
                                 [](ObjectPoolTest& t) -> PoolableObject& {
                                   return t.Holder->CreateChild("Placed").AddComponent<PoolableObject>();
                                 }},
                      NoPoolCase{"InstantiatedOutsideAnyPool",
                                 [](ObjectPoolTest&) -> PoolableObject& {
                                   return Engine::Instantiate(ObjectPoolTest::MakeTemplate());
                                 }},
                      NoPoolCase{"CopyOfAPoolMadeCopy",
                                 [](ObjectPoolTest& t) -> PoolableObject& {
                                   // Stored in the fixture so that the pool outlives this
                                   // function; otherwise this would be the same case as
                                   // `PoolIsGone`.
                                   t.Kept = t.MakePool(ObjectPoolTest::MakeTemplate(), 0);
                                   PoolableObject& copy = Engine::Instantiate(t.Kept->Pop());
                                   // The source is awake and belongs to a pool, but a plain copy
                                   // of it takes over neither.
                                   EXPECT_FALSE(copy.IsAwakened());
                                   return copy;
                                 }},
                      NoPoolCase{"PoolIsGone",
                                 [](ObjectPoolTest& t) -> PoolableObject& {
                                   auto pool = t.MakePool(ObjectPoolTest::MakeTemplate(), 0);
                                   // The local pool is destroyed on return, while the copy lives
                                   // on in the scene.
                                   return pool->Pop();
                                 }}),
    [](const ::testing::TestParamInfo<NoPoolCase>& info) { return std::string(info.param.Name); });

}  // namespace
