/*
 * Checks that a scene loader component opens the scene it names, either in place of the open
 * scenes or next to them. The fixture registers "Menu" as loadable, while the scene "Test" is
 * already open. Each test calls Load() and compares the names of the loaded scenes at once,
 * without stepping a frame.
 */
#include "framework/load_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneLoadMode;
using Engine::SceneManager;
using Orvane::LoadScene;
using ::testing::ElementsAre;

namespace {

class LoadSceneTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    SceneManager::Register("Menu", [](Engine::Scene& scene) { scene.CreateObject("MenuRoot"); });
  }
  LoadScene& Loader(std::string scene, SceneLoadMode mode) {
    auto& loader = TestScene().CreateObject("Loader").AddComponent<LoadScene>();
    loader.SceneToLoad.Name = std::move(scene);
    loader.LoadingMode = mode;
    return loader;
  }
  static std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (Engine::Scene* scene : SceneManager::LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
};

TEST_F(LoadSceneTest, SingleReplacesTheOpenScenes) {
  // The loader itself lives in the scene "Test", which this call replaces, so the loader must not
  // be used afterwards.
  Loader("Menu", SceneLoadMode::Single).Load();
  EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
}

TEST_F(LoadSceneTest, AdditiveAddsToTheOpenScenes) {
  Loader("Menu", SceneLoadMode::Additive).Load();
  EXPECT_THAT(LoadedNames(), ElementsAre("Test", "Menu"));
}

TEST_F(LoadSceneTest, UnassignedSceneDoesNothing) {
  // An empty name counts as unassigned: even in Single mode the call returns without closing
  // anything.
  Loader("", SceneLoadMode::Single).Load();
  EXPECT_THAT(LoadedNames(), ElementsAre("Test"));
}

TEST_F(LoadSceneTest, AnUnregisteredSceneIsAContentError) {
  // The error comes before any scene is closed, so a wrong name leaves the open scenes as they
  // were.
  EXPECT_THROW(Loader("Missing", SceneLoadMode::Single).Load(), Engine::InvalidOperationError);
  EXPECT_THAT(LoadedNames(), ElementsAre("Test"));
}

}  // namespace
