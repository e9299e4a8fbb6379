#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/object_search.h"
#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/scene/instantiate.h"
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

TEST_F(InstantiateTest, DestroyedReferencesReadNull) {
  SceneObject& object = TestScene().CreateObject("Doomed");
  Counter& counter = object.AddComponent<Counter>();
  Ref<SceneObject> objectRef(object);
  Ref<Counter> counterRef(counter);
  Ref<Component> asBase = counterRef;
  Object::Destroy(&object);  // outside a frame: at once
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(counterRef.Get(), nullptr);
  EXPECT_TRUE(asBase == nullptr);
}

TEST_F(InstantiateTest, ReferencesStayValidUntilTheFrameEnds) {
  SceneObject& object = TestScene().CreateObject("Doomed");
  Ref<SceneObject> seen;
  bool aliveDuringFrame = false;
  struct Probe : Component {
    Ref<SceneObject> Target;
    bool* Alive = nullptr;
    void onFrame() override {
      Object::Destroy(Target.Get());
      *Alive = static_cast<bool>(Target);
    }
  };
  auto& probe = TestScene().CreateObject("Probe").AddComponent<Probe>();
  probe.Target = object;
  probe.Alive = &aliveDuringFrame;
  seen = object;
  Frames(1);
  EXPECT_TRUE(aliveDuringFrame);
  EXPECT_FALSE(seen);
}

TEST_F(InstantiateTest, CopyRemapsInternalReferencesAndKeepsOutsideOnes) {
  SceneObject& outside = TestScene().CreateObject("Outside");
  Counter& outsideCounter = outside.AddComponent<Counter>();

  SceneObject& root = AssetStore::CreateTemplate("Root");
  SceneObject& child = root.CreateChild("Child");
  Counter& childCounter = child.AddComponent<Counter>();
  Linker& linker = root.AddComponent<Linker>();
  linker.Target = child;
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
  linker.OnValue.Bind(inside, [](Counter& c, int) { c.Increment(); });
  linker.OnValue.Bind(outside, [](Counter& c, int) { c.Increment(); });
  int runtimeCalls = 0;
  linker.OnValue.AddListener([&](int) { ++runtimeCalls; });

  SceneObject& copy = Instantiate(root);
  Linker& copied = *copy.GetComponent<Linker>();
  copied.OnValue.Invoke(5);

  EXPECT_EQ(copied.Received, 5);
  EXPECT_EQ(linker.Received, 0);
  EXPECT_EQ(copy.Children().front()->GetComponent<Counter>()->Count, 1);
  EXPECT_EQ(inside.Count, 0);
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

  Counter& copy = Instantiate(counter, &parent.GetTransform());
  EXPECT_NE(&copy, &counter);
  EXPECT_EQ(copy.Count, 3);
  EXPECT_EQ(copy.GetSceneObject().Parent(), &parent);
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(11, 2, 3));
}

TEST_F(InstantiateTest, SearchesSeparateAllObjectsFromLoadedScenes) {
  AssetStore::CreateTemplate("Template").AddComponent<Counter>();
  SceneObject& hidden = TestScene().CreateObject("Hidden");
  hidden.AddComponent<Counter>();
  hidden.SetActive(false);
  TestScene().CreateObject("Shown").AddComponent<Counter>();
  EXPECT_EQ(FindAllObjectsOfType<Counter>().size(), 3u);
  EXPECT_EQ(FindObjectsOfTypeInScenes<Counter>().size(), 1u);
  EXPECT_EQ(FindObjectsOfTypeInScenes<Counter>(true).size(), 2u);
}

TEST_F(InstantiateTest, SetParentKeepsWorldPlacementAndRefusesCycles) {
  SceneObject& a = TestScene().CreateObject("A");
  SceneObject& b = TestScene().CreateObject("B");
  a.GetTransform().SetPosition({1, 0, 0});
  a.GetTransform().SetEulerAngles({0, 90, 0});
  b.GetTransform().SetPosition({0, 0, 5});
  b.GetTransform().SetParent(&a.GetTransform());
  EXPECT_NEAR(b.GetTransform().Position().z, 5.0f, 1e-5f);
  EXPECT_NEAR(b.GetTransform().Position().x, 0.0f, 1e-5f);
  EXPECT_EQ(TestScene().RootObjects().size(), 1u);
  EXPECT_THROW(a.GetTransform().SetParent(&b.GetTransform()), InvalidOperationError);
}

TEST_F(InstantiateTest, DeactivatingParentDisablesChildren) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  SceneObject& child = parent.CreateChild("Child");
  Counter& counter = child.AddComponent<Counter>();
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_FALSE(counter.IsActiveAndEnabled());
  parent.SetActive(true);
  EXPECT_TRUE(counter.IsActiveAndEnabled());
}

}  // namespace
