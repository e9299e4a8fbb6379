/*
 * Checks that a listener lives exactly as long as the subscription that holds it, whichever of the
 * subscription and the list dies first. The typed cases run once for each kind of list and cover
 * reset, assignment, moves, copies and changes during a call. Later cases do the same for the
 * platform's process-wide lists and for components that keep a subscription as a member, where
 * copying the component must not copy its listener. Results are read from listener counts and from
 * what the listeners recorded.
 */
#include "engine/events/listener_subscription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/events/bound_event.h"
#include "engine/events/callback_list.h"
#include "engine/platform/platform.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// The two kinds of list a subscription joins, driven the same way.
struct OnBoundEvent {
  using List = BoundEvent<int>;
  // The two lists name their count differently; this gives the typed cases one name for both.
  static std::size_t Count(const List& list) { return list.ListenerCount(); }
};
struct OnCallbackList {
  using List = CallbackList<int>;
  static std::size_t Count(const List& list) { return list.Count(); }
};

// Fixture that each typed case runs on with either kind of list. The base class depends on the
// template parameter, so the cases must reach its members through this-> or TestFixture.
template <class Kind>
class ListenerSubscriptionTest : public ::testing::Test {
 protected:
  using List = typename Kind::List;

  // The listener writes to Heard of this fixture, which outlives the lists because those are local
  // to the test bodies. The name is moved into the listener, so a temporary may be passed.
  ListenerSubscription Hear(List& list, std::string name) {
    return list.Subscribe([this, name = std::move(name)](int value) { Heard.push_back(name + std::to_string(value)); });
  }
  // Clears the record first, so the result holds only what this one call reached; an empty result
  // means that no listener was left.
  std::vector<std::string> Raise(const List& list, int value) {
    Heard.clear();
    list.Invoke(value);
    return Heard;
  }
  static std::size_t Count(const List& list) { return Kind::Count(list); }

  std::vector<std::string> Heard;
};

using Kinds = ::testing::Types<OnBoundEvent, OnCallbackList>;
TYPED_TEST_SUITE(ListenerSubscriptionTest, Kinds);

TYPED_TEST(ListenerSubscriptionTest, TheListenerGoesWhenTheSubscriptionDiesOrIsReset) {
  typename TestFixture::List list;
  {
    const ListenerSubscription scoped = this->Hear(list, "scoped ");
    ListenerSubscription reset = this->Hear(list, "reset ");
    const ListenerSubscription kept = this->Hear(list, "kept ");
    EXPECT_THAT(this->Raise(list, 1), ElementsAre("scoped 1", "reset 1", "kept 1"));

    reset.Reset();
    EXPECT_FALSE(reset.IsListening());
    EXPECT_TRUE(kept.IsListening());
    EXPECT_THAT(this->Raise(list, 2), ElementsAre("scoped 2", "kept 2"));
    reset.Reset();  // a second reset has nothing left to remove
    EXPECT_EQ(this->Count(list), 2u);
  }
  // The inner scope has destroyed all three subscriptions: the reset one had nothing left to
  // remove, and the other two took their listeners with them.
  EXPECT_EQ(this->Count(list), 0u);
  EXPECT_THAT(this->Raise(list, 3), IsEmpty());
}

TYPED_TEST(ListenerSubscriptionTest, AssigningAnotherListenerRemovesTheFormerOne) {
  typename TestFixture::List list;
  ListenerSubscription subscription = this->Hear(list, "first ");
  // The right side subscribes before the assignment drops the old listener, so both are on the
  // list for a moment; only "second 1" may be heard afterwards.
  subscription = this->Hear(list, "second ");
  EXPECT_THAT(this->Raise(list, 1), ElementsAre("second 1"));
  subscription = ListenerSubscription();
  EXPECT_EQ(this->Count(list), 0u);
}

TYPED_TEST(ListenerSubscriptionTest, MovingHandsTheListenerOverAndTheMovedFromRemovesNothing) {
  typename TestFixture::List list;
  ListenerSubscription original = this->Hear(list, "moved ");
  ListenerSubscription constructed(std::move(original));
  original.Reset();
  EXPECT_FALSE(original.IsListening());
  EXPECT_THAT(this->Raise(list, 1), ElementsAre("moved 1"));

  ListenerSubscription assigned;
  // The listener has now passed from original to constructed to assigned. The next line moves from
  // the emptied constructed once more and destroys the result, which must not remove the listener
  // assigned holds.
  assigned = std::move(constructed);
  { const ListenerSubscription dying = std::move(constructed); }
  EXPECT_TRUE(assigned.IsListening());
  EXPECT_THAT(this->Raise(list, 2), ElementsAre("moved 2"));

  assigned.Reset();
  EXPECT_EQ(this->Count(list), 0u);
}

TYPED_TEST(ListenerSubscriptionTest, ACopyStartsEmptyAndTheOriginalKeepsListening) {
  typename TestFixture::List list;
  const ListenerSubscription original = this->Hear(list, "original ");
  {
    // The copy is reset and then destroyed at the end of the scope; neither may touch the
    // original's listener, which is checked at the end of the case.
    ListenerSubscription copy(original);
    EXPECT_FALSE(copy.IsListening());
    copy.Reset();
  }
  ListenerSubscription assignedOver = this->Hear(list, "assigned over ");
  assignedOver = original;  // drops its own listener, takes none of the original's
  EXPECT_FALSE(assignedOver.IsListening());
  assignedOver.Reset();

  EXPECT_TRUE(original.IsListening());
  EXPECT_THAT(this->Raise(list, 1), ElementsAre("original 1"));
}

TYPED_TEST(ListenerSubscriptionTest, AListDestroyedFirstLeavesNothingToRemove) {
  // Held by pointer so that the list can be destroyed first; as a plain local declared before the
  // subscriptions it would outlive them.
  auto list = std::make_unique<typename TestFixture::List>();
  ListenerSubscription subscription = this->Hear(*list, "gone ");
  const ListenerSubscription other = this->Hear(*list, "other ");
  list.reset();
  EXPECT_FALSE(subscription.IsListening());
  // Must do nothing, since the list is gone. The other subscription meets the same situation in
  // its destructor, when the case ends.
  subscription.Reset();
  EXPECT_FALSE(other.IsListening());
}

TYPED_TEST(ListenerSubscriptionTest, AMovedListKeepsItsListenersAndTheirSubscriptions) {
  typename TestFixture::List first;
  ListenerSubscription subscription = this->Hear(first, "followed ");
  // The subscription was made on the first list but has to find its listener in the new one: the
  // reset below must bring the count of the moved list to 0.
  typename TestFixture::List moved(std::move(first));
  EXPECT_THAT(this->Raise(moved, 1), ElementsAre("followed 1"));
  subscription.Reset();
  EXPECT_EQ(this->Count(moved), 0u);
}

TYPED_TEST(ListenerSubscriptionTest, ResetDuringInvokeTakesEffectFromTheNextCall) {
  typename TestFixture::List list;
  // Declared before the first listener, which captures it by reference, and filled only after that
  // listener is on the list, so that the listener calling Reset runs first.
  ListenerSubscription second;
  const ListenerSubscription first = list.Subscribe([&](int) {
    this->Heard.push_back("first");
    second.Reset();
  });
  second = this->Hear(list, "second ");
  EXPECT_THAT(this->Raise(list, 1), ElementsAre("first", "second 1"));
  EXPECT_THAT(this->Raise(list, 2), ElementsAre("first"));
}

TEST(ListenerSubscriptionEventTest, ACopiedEventCarriesNoneOfTheSubscribedListeners) {
  BoundEvent<> original;
  int heard = 0;
  ListenerSubscription subscription = original.Subscribe([&] { ++heard; });
  BoundEvent<> copy(original);
  const ListenerSubscription onCopy = copy.Subscribe([&] { heard += 10; });
  subscription.Reset();
  // Adds 10 from the copy's own listener, and the original then adds nothing. A total of 11 would
  // mean that the copy had carried the counting listener over.
  copy.Invoke();
  original.Invoke();
  EXPECT_EQ(heard, 10);
}

/// The platform's pause and screen lists are process-wide: each case leaves them as it found them.
class PlatformSubscriptionTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::ResetForTests(); }
  void TearDown() override { Platform::ResetForTests(); }
};

TEST_F(PlatformSubscriptionTest, PauseAndScreenListenersLastAsLongAsTheirSubscriptions) {
  std::vector<std::string> heard;
  {
    const ListenerSubscription pause =
        Platform::SubscribePause([&](bool paused) { heard.push_back(paused ? "on" : "off"); });
    const ListenerSubscription screen = Platform::SubscribeScreen([&] { heard.push_back("screen"); });
    Platform::SetApplicationPaused(true);
    Platform::SetFullScreen(true);
  }
  // Both subscriptions ended with the scope above, so neither "off" nor a second "screen" may
  // appear.
  Platform::SetApplicationPaused(false);
  Platform::SetFullScreen(false);
  EXPECT_THAT(heard, ElementsAre("on", "screen"));
}

TEST_F(PlatformSubscriptionTest, AResetDropsTheListenersAndLeavesNewOnesAlone) {
  int calls = 0;
  ListenerSubscription before = Platform::SubscribePause([&](bool) { ++calls; });
  Platform::ResetForTests();
  EXPECT_FALSE(before.IsListening());
  const ListenerSubscription after = Platform::SubscribePause([&](bool) { ++calls; });
  // The old subscription is reset after a new listener has joined. One call is right: 0 would mean
  // that the reset removed the new listener, 2 that the old one had survived.
  before.Reset();
  Platform::SetApplicationPaused(true);
  EXPECT_EQ(calls, 1);
}

/// Raises an event other objects listen to.
class Speaker : public Component {
 public:
  BoundEvent<int> OnSaid;
};

/// Listens to a speaker from creation on, through a subscription it keeps and never removes by hand.
class Hearer : public Component {
 public:
  Ref<Speaker> Source;
  std::vector<int> Heard;

 protected:
  void onCreate() override {
    // Source has to be set before this hook runs, because nothing subscribes later; with an empty
    // source the component stays silent. The listener captures this, which holds because the
    // subscription is a member and ends with the component.
    if (Source) _heard = Source->OnSaid.Subscribe(this, [this](int value) { Heard.push_back(value); });
  }

 private:
  // Copying the component leaves this empty in the copy, whose own onCreate then subscribes for
  // itself.
  ListenerSubscription _heard;
};

class ListenerSubscriptionCopyTest : public TestSupport::RuntimeFixture {
 protected:
  Speaker& MakeSpeaker() { return TestScene().CreateObject("Speaker").AddComponent<Speaker>(); }
};

TEST_F(ListenerSubscriptionCopyTest, EachCopyOfATemplateListensOnceAndStopsWithItsDestruction) {
  Speaker& speaker = MakeSpeaker();
  SceneObject& templateObject = AssetStore::CreateTemplate("Hearer");
  templateObject.AddComponent<Hearer>().Source = speaker;
  EXPECT_EQ(speaker.OnSaid.ListenerCount(), 0u);  // templates get no hooks

  Hearer& first = *Instantiate(templateObject).GetComponent<Hearer>();
  Hearer& second = *Instantiate(templateObject).GetComponent<Hearer>();
  EXPECT_EQ(speaker.OnSaid.ListenerCount(), 2u);
  speaker.OnSaid.Invoke(1);
  EXPECT_THAT(first.Heard, ElementsAre(1));
  EXPECT_THAT(second.Heard, ElementsAre(1));

  // Takes effect at once: the count read on the next line is already down to 1, without a frame in
  // between.
  Object::Destroy(&first.GetSceneObject());
  EXPECT_EQ(speaker.OnSaid.ListenerCount(), 1u);
  speaker.OnSaid.Invoke(2);
  EXPECT_THAT(second.Heard, ElementsAre(1, 2));
}

TEST_F(ListenerSubscriptionCopyTest, CopiesOfALiveListenerNeitherShareNorTakeAwayItsListener) {
  Speaker& speaker = MakeSpeaker();
  SceneObject& originalObject = TestScene().CreateObject("Hearer");
  // An inactive object puts off onCreate until it is activated. Otherwise the hook would run
  // inside AddComponent, before Source is set, and nothing would be subscribed.
  originalObject.SetActive(false);
  originalObject.AddComponent<Hearer>().Source = speaker;
  originalObject.SetActive(true);  // created now, with its source set
  ASSERT_EQ(speaker.OnSaid.ListenerCount(), 1u);

  Hearer& copy = *Instantiate(originalObject).GetComponent<Hearer>();
  EXPECT_EQ(speaker.OnSaid.ListenerCount(), 2u);
  // Only the original's own listener may go; had the copy shared it, the copy would miss the 7
  // below.
  Object::Destroy(&originalObject);
  EXPECT_EQ(speaker.OnSaid.ListenerCount(), 1u);
  speaker.OnSaid.Invoke(7);
  EXPECT_THAT(copy.Heard, ElementsAre(7));
}

TEST_F(ListenerSubscriptionCopyTest, AListenerOutlivingTheObjectItListensToIsDestroyedSafely) {
  Speaker& speaker = MakeSpeaker();
  SceneObject& templateObject = AssetStore::CreateTemplate("Hearer");
  templateObject.AddComponent<Hearer>().Source = speaker;
  const Ref<SceneObject> hearer = Instantiate(templateObject);

  Object::Destroy(&speaker.GetSceneObject());  // frees the event the hearer still subscribes to
  // Runs the subscription's destructor when its event no longer exists, so it must notice that
  // instead of reaching into the freed list.
  Object::Destroy(hearer.Get());
  EXPECT_FALSE(hearer);
}

}  // namespace
