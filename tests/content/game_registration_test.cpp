#include "content/game_registration.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "support/runtime_fixture.h"

namespace {

class ValidationCounter : public Engine::Component {
 public:
  int Validations = 0;

 protected:
  void onValidate() override { ++Validations; }
};

class GameRegistrationTest : public TestSupport::RuntimeFixture {};

// The templates stand for everything content authors: a scene's own objects cannot be reached
// before its builder is done, and the engine's validation treats both alike.
TEST_F(GameRegistrationTest, StartUpAndEverySceneBuildValidateWhatContentAuthored) {
  Engine::Ref<ValidationCounter> counter(Engine::AssetStore::CreateTemplate("Probe").AddComponent<ValidationCounter>());
  Content::RegisterGame(Runtime());
  ASSERT_TRUE(Runtime().RunStartup());
  EXPECT_EQ(counter->Validations, 1) << "after the data assets and their templates are made";

  Engine::SceneManager::Load(Content::MainMenuSceneName);
  EXPECT_EQ(counter->Validations, 2) << "after the main menu is built";
  Engine::SceneManager::Load(Content::GameSceneName);
  EXPECT_EQ(counter->Validations, 3) << "after the game scene is built";
}

}  // namespace
