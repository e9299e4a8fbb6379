/*
 * Pins down which lifecycle hooks a component gets, and in what order, as it is created, enabled,
 * run through frames and destroyed. Recorders append "label:hook" entries to the fixture's
 * journal, and each test compares that list exactly, so an extra hook fails as surely as a missing
 * one. Most tests clear the journal after setting up, which leaves only the hooks caused by the
 * step under test. The table covers single recorders; the separate tests cover inactive objects,
 * destruction inside a frame, scene loading, templates and exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/hook_journal_fixture.h"
#include "support/hook_recorder.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TestSupport::HookRecorder;

namespace {

class ComponentLifecycleTest : public TestSupport::HookJournalFixture {};

struct LifecycleCase {
  const char* Name;
  // Gets the fixture to run frames or write markers, the object, and the recorder on it, so that
  // one signature serves all cases.
  std::function<void(ComponentLifecycleTest&, SceneObject&, HookRecorder&)> Act;
  std::vector<std::string> Expected;
};

class LifecycleTable : public ComponentLifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTable, HooksRunInTheDocumentedOrder) {
  SceneObject& object = TestScene().CreateObject("Object");
  HookRecorder& recorder = AddRecorder(object);
  // Adding the recorder to an active object has already noted its create and enable hooks.
  // Dropping them lets Expected start with what Act causes.
  Journal.clear();
  GetParam().Act(*this, object, recorder);
  EXPECT_THAT(Journal, ElementsAreArray(GetParam().Expected));
}

// A frame of 0.02 is expected to hold exactly one fixed step, which comes after start and before
// the frame hook. The recorder is labelled R here, as no label is passed when it is added.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTable,
                         ::testing::Values(LifecycleCase{"FirstFrame",
                                                         [](auto& t, auto&, auto&) { t.Frames(1, 0.02f); },
                                                         {"R:start", "R:fixed", "R:frame", "R:late"}},
                                           LifecycleCase{"DisableThenEnable",
                                                         [](auto&, auto&, HookRecorder& r) {
                                                           r.SetEnabled(false);
                                                           r.SetEnabled(true);
                                                         },
                                                         {"R:disable", "R:enable"}},
                                           LifecycleCase{"DeactivateAndReactivateObject",
                                                         [](auto&, SceneObject& o, auto&) {
                                                           // Switching the object off and on reaches the
                                                           // component as disable and enable only: create is
                                                           // not repeated, and start still waits for a frame.
                                                           o.SetActive(false);
                                                           o.SetActive(true);
                                                         },
                                                         {"R:disable", "R:enable"}},
                                           LifecycleCase{"DisabledComponentGetsNoFrames",
                                                         [](auto& t, auto&, HookRecorder& r) {
                                                           r.SetEnabled(false);
                                                           // Start is withheld too, not only the per-frame
                                                           // hooks, so a component disabled before its first
                                                           // frame stays unstarted.
                                                           t.Frames(2);
                                                         },
                                                         {"R:disable"}},
                                           LifecycleCase{"DestroyOutsideAFrameRunsAtOnce",
                                                         [](auto& t, SceneObject& o, auto&) {
                                                           t.Frames(1, 0.02f);
                                                           // The two markers enclose the Destroy call. Disable
                                                           // and destroy landing between "--" and "asked" shows
                                                           // that they ran before the call returned.
                                                           t.Journal.push_back("--");
                                                           Object::Destroy(&o);
                                                           t.Journal.push_back("asked");
                                                         },
                                                         {"R:start", "R:fixed", "R:frame", "R:late", "--", "R:disable",
                                                          "R:destroy", "asked"}},
                                           LifecycleCase{"DestroyOfInactiveObjectSkipsDisable",
                                                         [](auto&, SceneObject& o, auto&) {
                                                           o.SetActive(false);
                                                           // Deactivation has already sent disable, so
                                                           // destruction adds only the destroy hook and the
                                                           // pair stays balanced.
                                                           Object::Destroy(&o);
                                                         },
                                                         {"R:disable", "R:destroy"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComponentLifecycleTest, CreateRunsOnFirstActivationEvenWhenComponentIsDisabled) {
  SceneObject& object = TestScene().CreateObject("Object");
  object.SetActive(false);
  // On an inactive object the recorder gets neither create nor enable yet, and turning it off
  // there is silent as well.
  HookRecorder& recorder = AddRecorder(object);
  recorder.SetEnabled(false);
  EXPECT_TRUE(Journal.empty());
  // Create depends on the object being active, not on the component's own flag. Enable needs both,
  // so it comes only with the SetEnabled(true) below.
  object.SetActive(true);
  EXPECT_THAT(Journal, ElementsAre("R:create"));
  recorder.SetEnabled(true);
  Frames(1, 0.02f);
  EXPECT_THAT(Journal, ElementsAre("R:create", "R:enable", "R:start", "R:fixed", "R:frame", "R:late"));
}

TEST_F(ComponentLifecycleTest, DestroyInsideFrameWaitsForFrameEnd) {
  SceneObject& object = TestScene().CreateObject("Object");
  AddRecorder(object, "A");
  // Its object is made after A's, so its frame hook runs once A has had its own; the late walk is
  // still to come.
  struct Killer : Component {
    SceneObject* Target = nullptr;
    void onFrame() override { Object::Destroy(Target); }
  };
  SceneObject& killerObject = TestScene().CreateObject("Killer");
  killerObject.AddComponent<Killer>().Target = &object;
  Journal.clear();
  Frames(1, 0.02f);
  // The killer destroys A in its frame hook, yet A still gets its late hook: the destruction waited.
  EXPECT_THAT(Journal, ElementsAre("A:start", "A:fixed", "A:frame", "A:late", "A:disable", "A:destroy"));
}

TEST_F(ComponentLifecycleTest, AuthoringAddRunsResetAndSceneLoadActivatesInCreationOrder) {
  // The builder runs inside Load. Each recorder notes reset as it is added, while create and
  // enable wait until the whole scene is built, which the "built" marker makes visible.
  SceneManager::Register("Authored", [this](Scene& scene) {
    SceneObject& parent = scene.CreateObject("Parent");
    AddRecorder(parent, "P");
    SceneObject& child = parent.CreateChild("Child");
    AddRecorder(child, "C");
    // Added to the parent only after the child has its recorder. Activation therefore goes P, C,
    // P2, by order of adding, and not object by object down the hierarchy.
    AddRecorder(parent, "P2");
    Journal.push_back("built");
  });
  std::vector<std::string> loaded;
  // Subscribed before the load so that the event is caught; its entry must come after the last
  // enable hook.
  SceneManager::SceneLoaded().Add([&](Scene& scene, SceneLoadMode) { Journal.push_back("loaded:" + scene.Name()); });
  SceneManager::Load("Authored");
  EXPECT_THAT(Journal, ElementsAre("P:reset", "C:reset", "P2:reset", "built", "P:create", "P:enable", "C:create",
                                   "C:enable", "P2:create", "P2:enable", "loaded:Authored"));
}

TEST_F(ComponentLifecycleTest, TemplatesGetNoHooksAndCopiesGetCreateAndEnableAtOnce) {
  SceneObject& templ = AssetStore::CreateTemplate("Template");
  AddRecorder(templ, "T");
  // A full frame passes over the template to show that it gets no create, start or frame hooks,
  // just the reset from being added.
  Frames(1, 0.02f);
  EXPECT_THAT(Journal, ElementsAre("T:reset"));
  Journal.clear();
  // The copy carries the label T as well, so the entries from here on are the copy's. It gets no
  // reset, and its start waits for the next frame.
  SceneObject& copy = Instantiate(templ);
  EXPECT_THAT(Journal, ElementsAre("T:create", "T:enable"));
  EXPECT_EQ(copy.GetScene(), &TestScene());
  Frames(1, 0.02f);
  EXPECT_THAT(Journal, ElementsAre("T:create", "T:enable", "T:start", "T:fixed", "T:frame", "T:late"));
}

TEST_F(ComponentLifecycleTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
  struct Thrower : Component {
    void onFrame() override { throw std::runtime_error("boom"); }
  };
  // Made before Good, so the exception is thrown while G still has its frame hook ahead of it. G
  // getting both frame and late shows that neither walk was cut short.
  TestScene().CreateObject("Bad").AddComponent<Thrower>();
  AddRecorder(TestScene().CreateObject("Good"), "G");
  Journal.clear();
  Frames(1, 0.02f);
  EXPECT_THAT(Log.Errors(), ElementsAre("boom"));
  EXPECT_THAT(Journal, ElementsAre("G:start", "G:fixed", "G:frame", "G:late"));
}

}  // namespace
