/*
 * Checks how loading a scene by its registered name replaces the active one. Outside a frame the
 * load takes effect before the call returns; asked for during a frame, it has happened once that
 * frame's tick is over. A name must be registered before it is loaded, otherwise Load throws.
 */
#include "engine/scene/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/hook_journal_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class SceneManagerTest : public TestSupport::HookJournalFixture {};

TEST_F(SceneManagerTest, SingleLoadDestroysTheOldScene) {
  AddRecorder(TestScene().CreateObject("Old"), "Old");
  SceneManager::Register("Next", [](Scene&) {});
  // Drops the hooks from setting up, so the journal holds just what the load causes.
  Journal.clear();
  SceneManager::Load("Next");
  EXPECT_THAT(Journal, ElementsAre("Old:disable", "Old:destroy"));
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Next");
}

TEST(SceneManagerLoadTest, SceneLoadAskedDuringAFrameWaitsForTheFrameEnd) {
  struct Loader : Component {
    bool Asked = false;
    void onFrame() override {
      // Makes the component ask for the load a single time, however many frames it sees.
      if (Asked) return;
      Asked = true;
      SceneManager::Load("Next");
    }
  };
  Runtime runtime;
  SceneManager::Register("First", [](Scene& scene) { scene.CreateObject("Loader").AddComponent<Loader>(); });
  SceneManager::Register("Next", [](Scene&) {});
  SceneManager::Load("First");
  runtime.Tick(0.02f);
  ASSERT_NE(SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Next");
  EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
  EXPECT_THROW(SceneManager::Load("Missing"), InvalidOperationError);
}

TEST(SceneManagerLoadTest, SingleLoadByANameHeldInTheClosingSceneIsSafe) {
  struct Holder : Engine::Component {
    std::string SceneName = "Next";
  };
  Engine::Runtime runtime;
  Engine::SceneManager::Register("First",
                                 [](Engine::Scene& scene) { scene.CreateObject("Holder").AddComponent<Holder>(); });
  Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
  Engine::SceneManager::Load("First");
  // The name lives inside a component of the scene that this load destroys, so Load must not read
  // the caller's string after the old scene is gone.
  Holder* holder = Engine::SceneManager::ActiveScene()->RootObjects().front()->GetComponent<Holder>();
  Engine::SceneManager::Load(holder->SceneName);
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Next");
}

}  // namespace
