/*
 * Registers the game, runs its start-up and plays one frame, which a failed start-up skips.
 */
#include "support/game/game_scene_fixture.h"

#include <gtest/gtest.h>

#include "content/game_registration.h"

namespace TestSupport {

void GameSceneFixture::SetUp() {
  RuntimeFixture::SetUp();
  Content::RegisterGame(Runtime());
  ASSERT_TRUE(Runtime().RunStartup(Content::GameSceneName));
  Frames(1);
}

}  // namespace TestSupport
