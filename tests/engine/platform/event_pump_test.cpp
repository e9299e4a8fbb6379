/*
 * Checks that SDL events travel through the pump to the engine's input, and that a quit request is
 * passed back to the caller. Events are pushed onto SDL's own queue, pumped, and their effect is
 * read after a frame has run.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "support/runtime_fixture.h"

namespace {

class EventPumpTest : public TestSupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    std::string error;
    Window = Engine::GlWindow::Create({.Size = {64, 48}, .Hidden = true, .ForceOffscreen = true}, &error);
    // Skipping here also skips the test body, which uses Pump unchecked. TearDown still runs and
    // copes with both pointers being null.
    if (!Window) GTEST_SKIP() << "no OpenGL context here: " << error;
    Pump = std::make_unique<Engine::EventPump>(*Window);
    Pump->Pump();  // whatever the window announced on opening
  }
  void TearDown() override {
    // The pump was built on a reference to the window, so it goes first.
    Pump.reset();
    Window.reset();
    RuntimeFixture::TearDown();
  }

  std::unique_ptr<Engine::GlWindow> Window;
  std::unique_ptr<Engine::EventPump> Pump;
};

TEST_F(EventPumpTest, QueuedEventsReachTheInputAndQuitEndsTheLoop) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_RETURN;
  key.key.keysym.scancode = SDL_SCANCODE_RETURN;
  ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  EXPECT_TRUE(Pump->Pump());
  Frames(1);
  EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Return));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
  // A key event queued behind the quit shows that later events do not hide it.
  ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  EXPECT_FALSE(Pump->Pump()) << "a quit anywhere in the queue ends the loop";
}

}  // namespace
