/*
 * Drives components through creation, enabling, disabling and destruction, and checks which object
 * holds the per-type slot that Instance() reads. Building counts the work its hooks do after the
 * base call, so a refused instance shows up as a counter that stays at zero, while the fixture's
 * Log collects the error text. Lobby provides a second slot to prove that types are kept apart,
 * and Impostor borrows that slot's type to provoke the cast error.
 */
#include "framework/singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A singleton that, like the game's own, does its work after the base hook.
class Building : public Orvane::Singleton<Building> {
 public:
  int CreateWork = 0;
  int EnableWork = 0;

 protected:
  void onCreate() override {
    // The increment has to follow the base call: a refusal leaves the hook inside that call, so
    // CreateWork counts accepted creations only.
    Singleton::onCreate();
    ++CreateWork;
  }
  void onEnable() override {
    Singleton::onEnable();
    ++EnableWork;
  }
};

class Lobby : public Orvane::Singleton<Lobby> {};

/// Derives with the wrong type argument: a programming error.
class Impostor : public Orvane::Singleton<Lobby> {};

// Argument order is part of the check. The holder of the slot comes first and the refused one
// second, so ("B", "A") gives "The instances B and A were found."
std::string DuplicateMessage(const std::string& registered, const std::string& newcomer) {
  return "There cannot be more than one Building script in scene. The instances " + registered + " and " + newcomer +
         " were found.";
}

class SingletonTest : public TestSupport::RuntimeFixture {
 public:
  // Creation and enable hooks have run by the time this returns, so callers can check Instance()
  // and the log straight away.
  Building& AddBuilding(const std::string& objectName) {
    return TestScene().CreateObject(objectName).AddComponent<Building>();
  }
};

TEST_F(SingletonTest, InstanceIsNullBeforeAnyRegisters) {
  EXPECT_EQ(Building::Instance(), nullptr);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, FirstInstanceRegistersAndItsOwnEnableRaisesNothing) {
  Building& a = AddBuilding("A");
  EXPECT_EQ(Building::Instance(), &a);
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(Building::Instance(), &a);
  EXPECT_EQ(a.CreateWork, 1);
  // One enable came from adding the component and one from switching it back on; creation is not
  // repeated.
  EXPECT_EQ(a.EnableWork, 2);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, SecondLiveInstanceIsRefusedAndItsOwnWorkDoesNotRun) {
  Building& a = AddBuilding("A");
  Building& b = AddBuilding("B");
  // Both the creation and the enable hook of the newcomer are aborted.
  EXPECT_THAT(Log.Errors(), ElementsAre(DuplicateMessage("A", "B"), DuplicateMessage("A", "B")));
  EXPECT_EQ(Building::Instance(), &a);
  EXPECT_EQ(b.CreateWork, 0);
  EXPECT_EQ(b.EnableWork, 0);
  EXPECT_TRUE(b.GetSceneObject().ActiveSelf());  // the newcomer is neither disabled nor destroyed

  b.SetEnabled(false);  // disabling the refused one leaves the registered one in place
  EXPECT_EQ(Building::Instance(), &a);
}

TEST_F(SingletonTest, DisabledInstanceFreesTheSlotAndReenablingItNamesTheNewOneFirst) {
  Building& a = AddBuilding("A");
  // Disabling alone empties the slot, which is why B can register below without an error while A
  // still exists.
  a.SetEnabled(false);
  EXPECT_EQ(Building::Instance(), nullptr);

  Building& b = AddBuilding("B");
  EXPECT_EQ(Building::Instance(), &b);
  EXPECT_THAT(Log.Errors(), IsEmpty());

  // Re-enabling runs only the enable hook, so one error is logged here, not the two that a new
  // duplicate causes.
  a.SetEnabled(true);
  EXPECT_THAT(Log.Errors(), ElementsAre(DuplicateMessage("B", "A")));
  EXPECT_EQ(Building::Instance(), &b);
  EXPECT_EQ(a.EnableWork, 1);  // only the first, successful enable did its work
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceFreesTheSlotAtOnce) {
  SceneObject& first = TestScene().CreateObject("A");
  first.AddComponent<Building>();
  Frames(1);
  Engine::Object::DestroyImmediately(&first);
  EXPECT_EQ(Building::Instance(), nullptr);

  Building& b = AddBuilding("B");
  EXPECT_EQ(Building::Instance(), &b);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, DestroyedInstanceThatNeverGotDisabledDoesNotBlockANewOne) {
  // A disabled component still gets its creation hook, so it registers; it never gets onDisable.
  SceneObject& authored = Engine::AssetStore::CreateTemplate("A");
  authored.AddComponent<Building>().SetEnabled(false);
  SceneObject& copy = Engine::Instantiate(authored);
  // The slot belongs to the instantiated copy, not to the template it was made from.
  ASSERT_EQ(Building::Instance(), copy.GetComponent<Building>());

  Engine::Object::Destroy(&copy);
  // No frame runs after Destroy, so the slot must read as empty without waiting for one.
  EXPECT_EQ(Building::Instance(), nullptr);
  Building& b = AddBuilding("B");
  EXPECT_EQ(Building::Instance(), &b);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, InstanceOfTheNextSceneRegistersNormally) {
  AddBuilding("A");
  Engine::SceneManager::Register("Next",
                                 [](Engine::Scene& scene) { scene.CreateObject("B").AddComponent<Building>(); });
  // A has to give up the slot before B registers during the load, or a duplicate error would be
  // logged.
  Engine::SceneManager::Load("Next");
  ASSERT_NE(Building::Instance(), nullptr);
  EXPECT_EQ(Building::Instance()->GetSceneObject().Name(), "B");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, TwoTypesNeverShareASlot) {
  Building& building = AddBuilding("A");
  Lobby& lobby = TestScene().CreateObject("B").AddComponent<Lobby>();
  EXPECT_EQ(Building::Instance(), &building);
  EXPECT_EQ(Lobby::Instance(), &lobby);
  // Freeing the Lobby slot must leave the Building slot as it was.
  lobby.SetEnabled(false);
  EXPECT_EQ(Building::Instance(), &building);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(SingletonTest, WrongTypeArgumentFailsWithACastError) {
  TestScene().CreateObject("A").AddComponent<Impostor>();
  EXPECT_EQ(Lobby::Instance(), nullptr);
  // The message appears twice because the cast fails in the creation hook and again in the enable
  // hook.
  EXPECT_THAT(Log.Errors(), ElementsAre("Unable to cast Impostor to Lobby.", "Unable to cast Impostor to Lobby."));
}

}  // namespace
