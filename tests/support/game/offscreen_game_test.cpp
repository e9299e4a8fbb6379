/*
 * Swaps the SDL video driver variable for the offscreen one around each test and puts the earlier
 * value back, or unsets it if there was none.
 */
#include "support/game/offscreen_game_test.h"

#include <stdlib.h>

#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"

namespace TestSupport {

void OffscreenGameTest::SetUp() {
  // The value is copied into a string because setenv may invalidate what getenv returned.
  if (const char* driver = getenv("SDL_VIDEODRIVER")) _previousDriver = driver;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  if (!Engine::GlWindow::Create({.Size = {8, 8}, .Hidden = true}, &error)) {
    GTEST_SKIP() << "no OpenGL context here: " << error;
  }
}

void OffscreenGameTest::TearDown() {
  if (_previousDriver) {
    setenv("SDL_VIDEODRIVER", _previousDriver->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  Engine::Platform::ResetForTests();
  std::filesystem::remove_all(Folder);
}

}  // namespace TestSupport
