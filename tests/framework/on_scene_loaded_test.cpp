/*
 * Checks when a scene's load events are raised relative to loading and to the first frame. Loading
 * a registered scene gives the first event, and the first frame gives the other two, after which
 * the component disables itself. Listeners append to a shared list, so both order and repetition
 * are visible.
 */
#include "framework/on_scene_loaded.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using Engine::SceneManager;
using Orvane::OnSceneLoaded;
using ::testing::ElementsAre;

namespace {

class OnSceneLoadedTest : public TestSupport::RuntimeFixture {
 public:
  /// Loads a scene whose only object carries an OnSceneLoaded with listeners writing to `Events`.
  OnSceneLoaded& LoadScene() {
    SceneManager::Register("Level", [this](Engine::Scene& scene) {
      // Listeners are attached after the component is added and still hear `PreCreate`, so that
      // event must not be raised while adding.
      auto& raiser = scene.CreateObject("Raiser").AddComponent<OnSceneLoaded>();
      raiser.PreCreate.AddListener([this] { Events.push_back("create"); });
      raiser.PreStart.AddListener([this] { Events.push_back("start"); });
      raiser.PreFirstUpdate.AddListener([this] { Events.push_back("first update"); });
    });
    SceneManager::Load("Level");
    return *SceneManager::ActiveScene()->RootObjects().front()->GetComponent<OnSceneLoaded>();
  }
  std::vector<std::string> Events;
};

TEST_F(OnSceneLoadedTest, RaisesEachEventOnceAroundTheFirstFrame) {
  OnSceneLoaded& raiser = LoadScene();
  EXPECT_THAT(Events, ElementsAre("create"));

  Frames(1);
  EXPECT_THAT(Events, ElementsAre("create", "start", "first update"));
  EXPECT_FALSE(raiser.Enabled());

  Frames(3);
  EXPECT_THAT(Events, ElementsAre("create", "start", "first update"));
}

TEST_F(OnSceneLoadedTest, ReenablingRaisesOnlyTheFirstUpdateAgainAtTheNextFrame) {
  OnSceneLoaded& raiser = LoadScene();
  Frames(1);
  Events.clear();

  raiser.SetEnabled(true);
  // Enabling alone raises nothing; the event waits for the next frame.
  EXPECT_TRUE(Events.empty());
  // The second frame shows that the component has disabled itself again after one event.
  Frames(2);
  EXPECT_THAT(Events, ElementsAre("first update"));
  EXPECT_FALSE(raiser.Enabled());
}

}  // namespace
