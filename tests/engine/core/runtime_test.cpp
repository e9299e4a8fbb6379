/*
 * Checks the runtime's startup order, its claim to be the single instance, and how pause events
 * reach components. Scene registrations and platform state sit behind static calls, so the tests
 * also check or restore what would otherwise carry over from one runtime to the next.
 */
#include "engine/runtime/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

TEST(RuntimeTest, StartupStagesRunInOrderBeforeTheFirstScene) {
  TestSupport::LogCapture log;
  Runtime runtime;
  std::vector<std::string> journal;
  // Hooks are added out of order on purpose: the stage decides when a hook runs, not the order of
  // these calls.
  runtime.AddStartupHook(StartupStage::BeforeFirstScene, [&] { journal.push_back("before scene"); });
  runtime.AddStartupHook(StartupStage::AfterCodeLoaded, [&] { journal.push_back("code loaded"); });
  // A throwing hook is logged and makes RunStartup return false, but the next hook of its stage,
  // the later stages and the scene still run.
  runtime.AddStartupHook(StartupStage::BeforeSplash, [&] { throw std::runtime_error("splash failed"); });
  runtime.AddStartupHook(StartupStage::BeforeSplash, [&] { journal.push_back("splash"); });
  SceneManager::Register("First", [&](Scene&) { journal.push_back("scene built"); });
  EXPECT_FALSE(runtime.RunStartup("First"));
  EXPECT_THAT(journal, ElementsAre("code loaded", "splash", "before scene", "scene built"));
  EXPECT_THAT(log.Errors(), ElementsAre("splash failed"));
}

TEST(RuntimeTest, OnlyOneRuntimeAtATimeAndEachStartsClean) {
  {
    Runtime runtime;
    // The refused second runtime must leave the first one working, as the load and tick after it
    // show.
    EXPECT_THROW(Runtime second, InvalidOperationError);
    SceneManager::Register("S", [](Scene&) {});
    SceneManager::Load("S");
    runtime.Tick(1.0f);
  }
  Runtime fresh;
  // SceneManager is used through static calls, so the old runtime has to clear its registrations
  // and active scene when it ends.
  EXPECT_FALSE(SceneManager::IsRegistered("S"));
  EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
}

TEST(RuntimeTest, ApplicationPauseReachesLiveComponents) {
  struct PauseProbe : Component {
    std::vector<bool> Seen;
    void onApplicationPause(bool paused) override { Seen.push_back(paused); }
  };
  Runtime runtime;
  SceneManager::Register("S", [](Scene&) {});
  SceneManager::Load("S");
  auto& probe = SceneObject::Create("Probe").AddComponent<PauseProbe>();
  // No tick follows, so both changes must reach the component during the calls themselves.
  Platform::SetApplicationPaused(true);
  Platform::SetApplicationPaused(false);
  EXPECT_THAT(probe.Seen, ElementsAre(true, false));
  // The pause state belongs to the static Platform and not to this runtime, so it is reset by
  // hand.
  Platform::ResetForTests();
}

}  // namespace
