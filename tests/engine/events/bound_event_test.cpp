/*
 * Raises events whose listeners append to a local journal, so that its contents prove who was
 * called and in what order. The cases cover bound against runtime listeners, changes made in the
 * middle of a call, destroyed owners and removal by handle.
 */
#include "engine/events/bound_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/callback_list.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Listener : public Component {
 public:
  std::vector<std::string>* Journal = nullptr;
  void Hear(int value) { Journal->push_back("bound " + std::to_string(value)); }
};

class BoundEventTest : public TestSupport::RuntimeFixture {};

TEST_F(BoundEventTest, BoundListenersRunBeforeRuntimeOnesInOrderAdded) {
  std::vector<std::string> journal;
  Listener& listener = TestScene().CreateObject("L").AddComponent<Listener>();
  listener.Journal = &journal;
  BoundEvent<int> event;
  // Added before the bound listener, so adding order alone would put "runtime 3" first; the
  // expected journal shows that the kind of listener decides.
  event.AddListener([&](int v) { journal.push_back("runtime " + std::to_string(v)); });
  event.Bind(listener, &Listener::Hear);
  event.Invoke(3);
  EXPECT_THAT(journal, ElementsAre("bound 3", "runtime 3"));
}

TEST_F(BoundEventTest, InvokeWalksASnapshotWhenListenersChange) {
  BoundEvent<> event;
  std::vector<std::string> journal;
  ListenerHandle second;
  event.AddListener([&] {
    journal.push_back("first");
    // The running call still reaches second and leaves the new listener out. The next call gives
    // "first" and "added", and the listener it adds in turn is not heard in that call.
    event.RemoveListener(second);
    event.AddListener([&] { journal.push_back("added"); });
  });
  second = event.AddListener([&] { journal.push_back("second"); });
  event.Invoke();
  EXPECT_THAT(journal, ElementsAre("first", "second"));
  journal.clear();
  event.Invoke();
  EXPECT_THAT(journal, ElementsAre("first", "added"));
}

TEST_F(BoundEventTest, ListenersOfDestroyedObjectsAreSkipped) {
  std::vector<std::string> journal;
  SceneObject& object = TestScene().CreateObject("L");
  Listener& listener = object.AddComponent<Listener>();
  listener.Journal = &journal;
  BoundEvent<int> event;
  event.Bind(listener, &Listener::Hear);
  event.AddListener(&object, [&](int) { journal.push_back("owned"); });
  Object::Destroy(&object);
  event.Invoke(1);
  EXPECT_TRUE(journal.empty());
}

TEST(CallbackListTest, RemoveTakesAwayExactlyWhatWasAdded) {
  CallbackList<int, int> callbacks;
  std::vector<int> seen;
  auto handler = [&](int, int now) { seen.push_back(now); };
  const ListenerHandle a = callbacks.Add(handler);
  // The same handler is added twice, so removal has to go by handle: taking away the first leaves
  // one registration, and the call is seen once.
  callbacks.Add(handler);
  EXPECT_TRUE(callbacks.Remove(a));
  EXPECT_FALSE(callbacks.Remove(a));
  EXPECT_TRUE(callbacks.HasListeners());
  callbacks.Invoke(1, 2);
  EXPECT_THAT(seen, ElementsAre(2));
}

}  // namespace
