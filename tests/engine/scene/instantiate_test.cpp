/*
 * Checks what a copy of an object tree shares with its source and what it gets for itself.
 * References and bound listeners aimed inside the copied tree must point to the matching copies,
 * while those aimed outside keep their target. Other tests cover placement under a parent, which
 * objects each search finds, and how a parent's active state reaches its children. Templates serve
 * as sources, with live objects in the test scene as outside targets.
 */
#include "engine/scene/instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

/// A component with every kind of reference content uses.
class Linker : public Component {
 public:
  Ref<SceneObject> Target;
  std::vector<Ref<Component>> Others;
  BoundEvent<int> OnValue;
  // Written only by Receive, so it tells which linker an event reached; Stored below is a plain
  // value that must survive copying.
  int Received = 0;
  int Stored = 0;
  void Receive(int value) { Received = value; }
};

class Counter : public Component {
 public:
  int Count = 0;
  void Increment() { ++Count; }
};

class InstantiateTest : public TestSupport::RuntimeFixture {};

TEST_F(InstantiateTest, CopyRemapsInternalReferencesAndKeepsOutsideOnes) {
  SceneObject& outside = TestScene().CreateObject("Outside");
  Counter& outsideCounter = outside.AddComponent<Counter>();

  SceneObject& root = AssetStore::CreateTemplate("Root");
  SceneObject& child = root.CreateChild("Child");
  Counter& childCounter = child.AddComponent<Counter>();
  Linker& linker = root.AddComponent<Linker>();
  linker.Target = child;
  // One reference into the tree, one out of it and one to the linker itself, the three cases a
  // copy has to tell apart.
  linker.Others = {Ref<Component>(childCounter), Ref<Component>(outsideCounter), Ref<Component>(linker)};
  linker.Stored = 7;

  SceneObject& copy = Instantiate(root);
  Linker* copied = copy.GetComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  SceneObject& copiedChild = *copy.Children().front();
  EXPECT_EQ(copied->Stored, 7);
  EXPECT_EQ(copied->Target.Get(), &copiedChild);
  EXPECT_EQ(copied->Others[0].Get(), copiedChild.GetComponent<Counter>());
  EXPECT_EQ(copied->Others[1].Get(), &outsideCounter);
  EXPECT_EQ(copied->Others[2].Get(), copied);
  // The template is untouched.
  EXPECT_EQ(linker.Target.Get(), &child);
}

TEST_F(InstantiateTest, BoundListenersAreCopiedAndRemapped) {
  SceneObject& root = AssetStore::CreateTemplate("Root");
  Linker& linker = root.AddComponent<Linker>();
  Counter& inside = root.CreateChild("Inside").AddComponent<Counter>();
  Counter& outside = TestScene().CreateObject("Outside").AddComponent<Counter>();
  linker.OnValue.Bind(linker, &Linker::Receive);
  // The lambda is handed its target instead of capturing it, so the copied listener can be given
  // the copied counter.
  linker.OnValue.Bind(inside, [](Counter& c, int) { c.Increment(); });
  linker.OnValue.Bind(outside, [](Counter& c, int) { c.Increment(); });
  int runtimeCalls = 0;
  linker.OnValue.AddListener([&](int) { ++runtimeCalls; });

  SceneObject& copy = Instantiate(root);
  Linker& copied = *copy.GetComponent<Linker>();
  // Only the copy's event fires. A listener still tied to the template would show up in
  // linker.Received or inside.Count.
  copied.OnValue.Invoke(5);

  EXPECT_EQ(copied.Received, 5);
  EXPECT_EQ(linker.Received, 0);
  EXPECT_EQ(copy.Children().front()->GetComponent<Counter>()->Count, 1);
  EXPECT_EQ(inside.Count, 0);
  // The outside counter is shared rather than copied, so the copy's event raises this very one.
  EXPECT_EQ(outside.Count, 1);
  EXPECT_EQ(runtimeCalls, 0) << "run-time listeners are not part of the copy";
}

TEST_F(InstantiateTest, ComponentFormReturnsTheCopiedComponentUnderParentWithLocalPlacement) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  SceneObject& templ = AssetStore::CreateTemplate("Spot");
  templ.GetTransform().SetLocalPosition({1, 2, 3});
  Counter& counter = templ.AddComponent<Counter>();
  counter.Count = 3;

  // Passing a component copies the whole object it sits on and returns the matching component of
  // the copy.
  Counter& copy = Instantiate(counter, &parent.GetTransform());
  EXPECT_NE(&copy, &counter);
  EXPECT_EQ(copy.Count, 3);
  EXPECT_EQ(copy.GetSceneObject().Parent(), &parent);
  // The local position (1, 2, 3) is kept under a parent at x = 10, giving 10 + 1 = 11 in world
  // space.
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(11, 2, 3));
}

TEST_F(InstantiateTest, SearchesSeparateAllObjectsFromLoadedScenes) {
  AssetStore::CreateTemplate("Template").AddComponent<Counter>();
  SceneObject& hidden = TestScene().CreateObject("Hidden");
  hidden.AddComponent<Counter>();
  hidden.SetActive(false);
  TestScene().CreateObject("Shown").AddComponent<Counter>();
  // All three counters count here: template, hidden and shown. The scene search leaves out the
  // template, and the inactive one too unless true is passed.
  EXPECT_EQ(FindAllObjectsOfType<Counter>().size(), 3u);
  EXPECT_EQ(FindObjectsOfTypeInScenes<Counter>().size(), 1u);
  EXPECT_EQ(FindObjectsOfTypeInScenes<Counter>(true).size(), 2u);
}

TEST_F(InstantiateTest, DeactivatingParentDisablesChildren) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  SceneObject& child = parent.CreateChild("Child");
  Counter& counter = child.AddComponent<Counter>();
  parent.SetActive(false);
  // The child's own flag is untouched; only its state in the hierarchy changes. That is why
  // reactivating the parent alone brings the counter back.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(counter.IsActiveAndEnabled());
  parent.SetActive(true);
  EXPECT_TRUE(counter.IsActiveAndEnabled());
}

}  // namespace
