/*
 * Checks that objects are switched on or off according to the platform the game runs on.
 * OnBeforeSceneLoad subscribes to the scene-loaded event, and each later load applies the matching
 * field of every activator in the scene, so the call must come before the load. Most tests fake
 * the platform, subscribe, load a small scene and read the object's active state, with
 * HookRecorder noting which hooks ran. CheckPlatformTest calls the decision step directly, and the
 * last test repeats the whole startup with two runtimes in a row.
 */
#include "framework/system_dependent_object_activator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/hook_recorder.h"
#include "support/log_capture.h"
#include "support/runtime_fixture.h"

using Engine::PlatformKind;
using Engine::SceneManager;
using Engine::SceneObject;
using Orvane::SystemDependentObjectActivator;
using Action = SystemDependentObjectActivator::Action;
using ::testing::ElementsAre;
using TestSupport::HookRecorder;

namespace {

// Fields left out stay at DoNothing, so a test names only what it needs. The platform table below
// fills this struct by position, so the order of the fields matters.
struct ActivatorSetup {
  Action IfDesktop = Action::DoNothing;
  Action IfAndorid = Action::DoNothing;
  Action IfIOs = Action::DoNothing;
};

SystemDependentObjectActivator& AddActivator(SceneObject& object, ActivatorSetup setup) {
  auto& activator = object.AddComponent<SystemDependentObjectActivator>();
  // Setting the fields after the component was added is early enough, because they are read only
  // when the platform check runs.
  activator.IfDesktop = setup.IfDesktop;
  activator.IfAndorid = setup.IfAndorid;
  activator.IfIOs = setup.IfIOs;
  return activator;
}

class SystemDependentObjectActivatorTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The recorder writes through a static pointer, so it has to be aimed at this fixture's
    // journal before any scene is built.
    HookRecorder::Journal = &Journal;
  }
  void TearDown() override {
    // Journal dies with the fixture, so the static pointer is cleared; the label is reset so that
    // it does not carry over into the next test.
    HookRecorder::Journal = nullptr;
    HookRecorder::NextLabel = "R";
    RuntimeFixture::TearDown();
  }

  /// Registers and loads a scene with one root object "Item" carrying an activator and a recorder.
  SceneObject& LoadSceneWithItem(ActivatorSetup setup, bool storedActive) {
    // The setup is captured by value because the builder is kept and runs later, inside Load.
    SceneManager::Register("Level", [setup, storedActive](Engine::Scene& scene) {
      SceneObject& item = scene.CreateObject("Item");
      HookRecorder::NextLabel = "Item";
      item.AddComponent<HookRecorder>();
      AddActivator(item, setup);
      // The scene is still being built, so an item stored inactive gets no enable or disable entry
      // from this call.
      item.SetActive(storedActive);
    });
    SceneManager::Load("Level");
    // Item is the only root, so front() is the freshly loaded one.
    return *SceneManager::ActiveScene()->RootObjects().front();
  }

  std::vector<std::string> Journal;
};

TEST_F(SystemDependentObjectActivatorTest, DeactivatesOnAndroidAfterTheObjectWasCreatedAndEnabled) {
  Engine::Platform::SetKindOverride(PlatformKind::Android);
  SystemDependentObjectActivator::OnBeforeSceneLoad();

  SceneObject& item = LoadSceneWithItem({.IfAndorid = Action::Deactivate}, true);

  EXPECT_FALSE(item.ActiveSelf());
  // Enable followed by disable shows that the action is applied after the object's own hooks, not
  // instead of them.
  EXPECT_THAT(Journal, ElementsAre("Item:reset", "Item:create", "Item:enable", "Item:disable"));
}

TEST_F(SystemDependentObjectActivatorTest, ActivatesObjectsStoredInactive) {
  Engine::Platform::SetKindOverride(PlatformKind::IPhone);
  SystemDependentObjectActivator::OnBeforeSceneLoad();

  SceneObject& item = LoadSceneWithItem({.IfIOs = Action::Activate}, false);

  EXPECT_TRUE(item.ActiveSelf());
  EXPECT_THAT(Journal, ElementsAre("Item:reset", "Item:create", "Item:enable"));
}

TEST_F(SystemDependentObjectActivatorTest, ReachesActivatorsBelowInactiveParents) {
  Engine::Platform::SetKindOverride(PlatformKind::Android);
  SystemDependentObjectActivator::OnBeforeSceneLoad();
  SceneManager::Register("Level", [](Engine::Scene& scene) {
    SceneObject& root = scene.CreateObject("Root");
    AddActivator(root.CreateChild("Child"), {.IfAndorid = Action::Deactivate});
    // With the root inactive, a search that visits active objects only would miss the child's
    // activator.
    root.SetActive(false);
  });
  SceneManager::Load("Level");

  const SceneObject& child = *SceneManager::ActiveScene()->RootObjects().front()->Children().front();
  EXPECT_FALSE(child.ActiveSelf());
}

TEST_F(SystemDependentObjectActivatorTest, DesktopWithDoNothingKeepsTheStoredState) {
  Engine::Platform::SetKindOverride(PlatformKind::LinuxPlayer);
  SystemDependentObjectActivator::OnBeforeSceneLoad();

  // IfAndorid is set as a decoy: if the wrong field were read, the item would become active.
  SceneObject& item = LoadSceneWithItem({.IfDesktop = Action::DoNothing, .IfAndorid = Action::Activate}, false);

  EXPECT_FALSE(item.ActiveSelf());
}

TEST_F(SystemDependentObjectActivatorTest, WithoutTheHookNothingIsApplied) {
  Engine::Platform::SetKindOverride(PlatformKind::Android);
  // OnBeforeSceneLoad is left out on purpose; having an activator in the scene does not apply
  // anything by itself.
  SceneObject& item = LoadSceneWithItem({.IfAndorid = Action::Deactivate}, true);
  EXPECT_TRUE(item.ActiveSelf());
}

TEST_F(SystemDependentObjectActivatorTest, SubscribesOncePerRuntime) {
  // The difference is compared, so subscriptions made elsewhere do not matter.
  const std::size_t before = SceneManager::SceneLoaded().Count();
  SystemDependentObjectActivator::OnBeforeSceneLoad();
  // A second subscription would run the check twice for each load.
  SystemDependentObjectActivator::OnBeforeSceneLoad();
  EXPECT_EQ(SceneManager::SceneLoaded().Count(), before + 1);
}

TEST_F(SystemDependentObjectActivatorTest, AppliesOnEverySceneLoad) {
  Engine::Platform::SetKindOverride(PlatformKind::Android);
  SystemDependentObjectActivator::OnBeforeSceneLoad();
  // The result of the first load is ignored; the second shows that the subscription survives a
  // scene change.
  LoadSceneWithItem({.IfAndorid = Action::Deactivate}, true);
  SceneObject& reloaded = LoadSceneWithItem({.IfAndorid = Action::Deactivate}, true);
  EXPECT_FALSE(reloaded.ActiveSelf());
}

// Setup lists the desktop, Android and iOS actions in that order. ExpectedActive equals
// StartActive where the platform has no field.
struct PlatformCase {
  const char* Name;
  PlatformKind Kind;
  ActivatorSetup Setup;
  bool StartActive;
  bool ExpectedActive;
};

class CheckPlatformTest : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(CheckPlatformTest, AppliesTheFieldOfTheRunningPlatformOnly) {
  const PlatformCase& c = GetParam();
  Engine::Platform::SetKindOverride(c.Kind);
  SceneObject& item = TestScene().CreateObject("Item");
  auto& activator = AddActivator(item, c.Setup);
  item.SetActive(c.StartActive);

  // No scene load or subscription is involved, so only the choice of field and its effect are
  // tested.
  SystemDependentObjectActivator::CheckPlatform(activator);

  EXPECT_EQ(item.ActiveSelf(), c.ExpectedActive);
}

constexpr Action On = Action::Activate;
constexpr Action Off = Action::Deactivate;

// In the rows with a matching field, that field asks for a change, so doing nothing would fail.
// For Android, {Off, On, Off} turns an inactive item on, and reading either neighbour would leave
// it off. WebGL and Other keep their starting state although all three fields ask for the
// opposite.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckPlatformTest,
    ::testing::Values(PlatformCase{"LinuxPlayer", PlatformKind::LinuxPlayer, {Off, On, On}, true, false},
                      PlatformCase{"WindowsEditor", PlatformKind::WindowsEditor, {Off, On, On}, true, false},
                      PlatformCase{"MacPlayer", PlatformKind::MacPlayer, {Off, On, On}, true, false},
                      PlatformCase{"Android", PlatformKind::Android, {Off, On, Off}, false, true},
                      PlatformCase{"IPhone", PlatformKind::IPhone, {On, On, Off}, true, false},
                      PlatformCase{"WebGLHasNoField", PlatformKind::WebGL, {On, On, On}, false, false},
                      PlatformCase{"OtherHasNoField", PlatformKind::Other, {Off, Off, Off}, true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Runs without the fixture, because each pass creates and destroys a Runtime of its own.
TEST(SystemDependentObjectActivatorRuntimes, EachRuntimeSubscribesAgainAndNoSubscriptionOutlivesIt) {
  TestSupport::LogCapture log;
  Engine::Platform::SetKindOverride(PlatformKind::Android);
  auto registerLevel = [] {
    SceneManager::Register("Level", [](Engine::Scene& scene) {
      AddActivator(scene.CreateObject("Item"), {.IfAndorid = Action::Deactivate});
    });
  };
  for (int run = 0; run < 2; ++run) {
    Engine::Runtime runtime;
    // On the second pass a count of zero proves that the first runtime took its subscription with
    // it.
    EXPECT_EQ(SceneManager::SceneLoaded().Count(), 0u) << "run " << run;
    // Hooks must be registered before RunStartup, so that the subscription exists when the level
    // is loaded.
    SystemDependentObjectActivator::RegisterStartupHooks(runtime);
    registerLevel();
    runtime.RunStartup("Level");
    // A count of one on the second pass shows that the once-only rule starts afresh with each
    // runtime.
    EXPECT_EQ(SceneManager::SceneLoaded().Count(), 1u) << "run " << run;
    EXPECT_FALSE(SceneManager::ActiveScene()->RootObjects().front()->ActiveSelf()) << "run " << run;
  }
  // No fixture cleans up here, so the faked platform is reset by hand before other tests run.
  Engine::Platform::ResetForTests();
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
