/*
 * Checks type searches against a plain scan that casts every living object. A small family of
 * components and data assets supplies the types, and one shared check compares the two results for
 * each of them. The first test applies it to a random but repeatable population, and the others
 * set up single cases around new types, vanished types, delayed destruction and changes made while
 * walking a result. When a search happens matters as much as what it returns, so several tests
 * search between creating and destroying objects.
 */
#include "engine/assets/object_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Marker heads a three-level line, Marker, Flame, BlueFlame, with Ember as a side branch. Smoke
// stands outside, so a search for Marker must return the other types and leave Smoke out.
class Marker : public Component {};
class Flame : public Marker {};
class BlueFlame : public Flame {};
class Ember : public Marker {};
class Smoke : public Component {};

/// Not an engine object: found only through classes that also derive from one.
class Burnable {
 public:
  virtual ~Burnable() = default;
};
// A search for Burnable has to cast sideways from Object through Crate, and the resulting pointer
// need not have the same address as the Object it came from.
class Crate : public Component, public Burnable {};

class Note : public DataAsset {
 public:
  explicit Note(std::string name) : DataAsset(std::move(name)) {}
};
class SubNote : public Note {
 public:
  using Note::Note;
};

/// The straightforward search the type index must agree with: every object, cast one by one.
template <class T>
std::vector<T*> FullScan() {
  // Results keep the order of AllObjects, and objects that are not a T cast to null and are
  // skipped.
  std::vector<T*> found;
  for (Object* object : Object::AllObjects()) {
    if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
  }
  return found;
}

template <class... Types>
void ExpectSearchesMatchFullScan() {
  auto check = []<class T>() {
    SCOPED_TRACE(typeid(T).name());
    // Compares the pointers one by one, so a missing object, a duplicate or a different order
    // fails. The trace adds the type's name to the message, as the same line runs for each type.
    EXPECT_EQ(FindAllObjectsOfType<T>(), FullScan<T>());
  };
  (check.template operator()<Types>(), ...);
}

// Lists the engine's base classes as well as the test types, so searches for broad types are
// checked along with those for exact ones.
void ExpectEverySearchMatchesFullScan() {
  ExpectSearchesMatchFullScan<Object, Component, SceneObject, DataAsset, Marker, Flame, BlueFlame, Ember, Smoke,
                              Burnable, Crate, Note, SubNote>();
}

class ObjectSearchTest : public TestSupport::RuntimeFixture {
 public:
  /// Adds a component of one of the test types, picked by the shared generator.
  static Component& AddRandomComponent(SceneObject& object) {
    // The upper bound is left out, so the draws are 0 to 5 and the default stands for 5.
    switch (Random::Range(0, 6)) {
      case 0:
        return object.AddComponent<Marker>();
      case 1:
        return object.AddComponent<Flame>();
      case 2:
        return object.AddComponent<BlueFlame>();
      case 3:
        return object.AddComponent<Ember>();
      case 4:
        return object.AddComponent<Smoke>();
      default:
        return object.AddComponent<Crate>();
    }
  }

  /// A place for a new component: a new root (active or not), a child, a template, or an existing object.
  SceneObject& RandomHost() {
    const auto existing = FullScan<SceneObject>();
    // With no scene object yet, case 0 is forced, because the later cases index into existing.
    // Range leaves its upper bound out, so a draw from 0 to size() is a valid index.
    switch (existing.empty() ? 0 : Random::Range(0, 5)) {
      case 0:
        return TestScene().CreateObject("Root");
      case 1: {
        SceneObject& object = TestScene().CreateObject("Sleeper");
        object.SetActive(false);
        return object;
      }
      case 2:
        return AssetStore::CreateTemplate("Template");
      case 3:
        return existing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(existing.size())))]->CreateChild(
            "Child");
      default:
        return *existing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(existing.size())))];
    }
  }

  // Only a Marker or a type derived from it is chosen. Half of the draws destroy the component
  // alone and the rest its whole scene object, which is how a Smoke or Crate on the same object
  // can go too.
  static void DestroyRandomComponent() {
    const auto components = FullScan<Marker>();
    if (components.empty()) return;
    Component* chosen = components[static_cast<std::size_t>(Random::Range(0, static_cast<int>(components.size())))];
    if (Random::Range(0, 2) == 0) {
      Object::Destroy(chosen);
    } else {
      Object::Destroy(&chosen->GetSceneObject());
    }
  }

  static void AddRandomNote() {
    if (Random::Range(0, 2) == 0) {
      AssetStore::Create<Note>("Note");
    } else {
      AssetStore::Create<SubNote>("SubNote");
    }
  }
};

TEST_F(ObjectSearchTest, MixedPopulationMatchesFullScanAfterEveryChange) {
  // A fixed seed makes the steps repeat from run to run, so a mismatch can be reproduced.
  Random::Seed(17);
  for (int step = 0; step < 600; ++step) {
    // Draws 3 to 7 fall to the default, so five in eight steps add a component and the population
    // grows despite the destroying ones.
    switch (Random::Range(0, 8)) {
      case 0:
        DestroyRandomComponent();
        break;
      case 1:
        AddRandomNote();
        break;
      case 2: {
        const auto templates = AssetStore::Templates().AllSceneObjects();
        if (!templates.empty())
          Instantiate(*templates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(templates.size())))]);
        break;
      }
      default:
        AddRandomComponent(RandomHost());
        break;
    }
    // Searching every few steps leaves objects of several types waiting to be filed at once.
    if (step % 7 == 0) ExpectEverySearchMatchesFullScan();
  }
  ExpectEverySearchMatchesFullScan();
  // Guards against a run that agrees only because hardly anything is left to find.
  EXPECT_GT(FindAllObjectsOfType<Marker>().size(), 50u);
}

// Marker is searched before any BlueFlame or Ember exists, so a list of matching types fixed at
// that first search would miss both. Ember sits on a template, which shows that templates are
// searched too.
TEST_F(ObjectSearchTest, TypeFirstMadeAfterASearchJoinsThatSearch) {
  Flame& flame = TestScene().CreateObject("Fire").AddComponent<Flame>();
  EXPECT_THAT(FindAllObjectsOfType<Marker>(), ElementsAre(&flame));

  BlueFlame& blue = TestScene().CreateObject("Gas").AddComponent<BlueFlame>();
  Ember& ember = AssetStore::CreateTemplate("Coal").AddComponent<Ember>();
  EXPECT_THAT(FindAllObjectsOfType<Marker>(), ElementsAre(&flame, &blue, &ember));
  EXPECT_THAT(FindAllObjectsOfType<Flame>(), ElementsAre(&flame, &blue));
  ExpectEverySearchMatchesFullScan();
}

TEST_F(ObjectSearchTest, TypeWhoseObjectsAllWentIsFoundAgainWhenMadeAnew) {
  BlueFlame& first = TestScene().CreateObject("Gas").AddComponent<BlueFlame>();
  // Searching while the first BlueFlame lives lets its type become known before its only object
  // goes.
  EXPECT_THAT(FindAllObjectsOfType<Smoke>(), IsEmpty());
  Object::Destroy(&first);
  // Searched for the first time while no blue flame lives.
  EXPECT_THAT(FindAllObjectsOfType<Flame>(), IsEmpty());

  BlueFlame& blue = TestScene().CreateObject("Gas again").AddComponent<BlueFlame>();
  EXPECT_THAT(FindAllObjectsOfType<Flame>(), ElementsAre(&blue));
  EXPECT_THAT(FindAllObjectsOfType<Smoke>(), IsEmpty());
  ExpectEverySearchMatchesFullScan();
}

// An object destroyed during a frame must stay findable until that frame ends. The crate shares
// the doomed scene object, so it disappears with it.
TEST_F(ObjectSearchTest, ObjectsWaitingForTheFrameEndAreFoundUntilTheyGo) {
  Flame& doomed = TestScene().CreateObject("Doomed").AddComponent<Flame>();
  Ember& kept = TestScene().CreateObject("Kept").AddComponent<Ember>();
  Crate& crate = doomed.GetSceneObject().AddComponent<Crate>();

  class Destroyer : public Component {
   public:
    Ref<SceneObject> Target;
    std::vector<Marker*> FoundAfterDestroy;
    void onFrame() override {
      // Target is cleared after the first pass, so the destroying and searching happen once.
      if (!Target) return;
      Object::Destroy(Target.Get());
      // Kept in a field and compared after the frame, when doomed is gone; the comparison uses
      // only the pointer values.
      FoundAfterDestroy = FindAllObjectsOfType<Marker>();
      ExpectEverySearchMatchesFullScan();
      Target = nullptr;
    }
  };
  Destroyer& destroyer = TestScene().CreateObject("Destroyer").AddComponent<Destroyer>();
  destroyer.Target = &doomed.GetSceneObject();
  EXPECT_THAT(FindAllObjectsOfType<Burnable>(), ElementsAre(&crate));
  Frames(1);

  EXPECT_THAT(destroyer.FoundAfterDestroy, ElementsAre(&doomed, &kept));
  EXPECT_THAT(FindAllObjectsOfType<Marker>(), ElementsAre(&kept));
  EXPECT_THAT(FindAllObjectsOfType<Burnable>(), IsEmpty());
  ExpectEverySearchMatchesFullScan();
}

// The returned vector is a snapshot: it stays at 4 while each step adds a BlueFlame, giving 4 + 4
// = 8 on the next search. Each Ember is destroyed before any search could see it.
TEST_F(ObjectSearchTest, ObjectsMadeWhileWalkingResultsJoinTheNextSearch) {
  for (int i = 0; i < 4; ++i) TestScene().CreateObject("Fire").AddComponent<Flame>();
  const auto walked = FindAllObjectsOfType<Flame>();
  for (Flame* flame : walked) {
    flame->GetSceneObject().AddComponent<BlueFlame>();
    Object::Destroy(&flame->GetSceneObject().CreateChild("Spark").AddComponent<Ember>());
  }
  EXPECT_EQ(walked.size(), 4u);
  EXPECT_EQ(FindAllObjectsOfType<Flame>().size(), 8u);
  EXPECT_THAT(FindAllObjectsOfType<Ember>(), IsEmpty());
  ExpectEverySearchMatchesFullScan();
}

}  // namespace
