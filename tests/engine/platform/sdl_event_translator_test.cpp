/*
 * Feeds hand-made SDL events through a translator and checks what then shows in the engine's
 * static Input and Platform state. Small builders fill in just the event fields a test needs, and
 * the rest stays zero. The fixture's Feed translates a batch and then runs one frame, so events
 * fed together share a frame, and "down" and "up" answers must be read before the next Feed.
 * Controllers come from a fake table, so no device is needed.
 */
#include "engine/platform/sdl_event_translator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_sources.h"
#include "engine/platform/platform.h"
#include "support/runtime_fixture.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::Platform;
using Engine::Vector2;

/// Controllers that "open" from a table of device index → instance id and name.
class FakeControllers : public Engine::ControllerDevices {
 public:
  // An index missing from the table gives nullopt, which is how a test plays a controller that
  // cannot be opened.
  std::optional<Engine::OpenedController> Open(int deviceIndex) override {
    const auto found = Plugged.find(deviceIndex);
    if (found == Plugged.end()) return std::nullopt;
    return found->second;
  }
  void Close(std::int32_t instanceId) override { Closed.push_back(instanceId); }

  std::map<int, Engine::OpenedController> Plugged;
  // Instance ids in the order they were closed, not device indices.
  std::vector<std::int32_t> Closed;
};

// Takes both the symbol and the scancode because a key may be recognised by either; the pressed
// state is derived from the type so that the two cannot disagree.
SDL_Event Key(Uint32 type, SDL_Keycode symbol, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.sym = symbol;
  event.key.keysym.scancode = scancode;
  return event;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// Only the precise fields are set and the whole-number x and y stay 0, so a translator reading
// those would miss the scroll altogether.
SDL_Event Wheel(float x, float y, Uint32 direction) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseX = x;
  event.wheel.preciseY = y;
  event.wheel.direction = direction;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, counted from the top left
// corner.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Window(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

// SDL uses the same field for two numbers: the device index when a controller is added, and its
// instance id when it is removed.
SDL_Event ControllerDevice(Uint32 type, Sint32 which) {
  SDL_Event event{};
  event.type = type;
  event.cdevice.which = which;
  return event;
}

SDL_Event ControllerButton(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.which = which;
  event.cbutton.button = static_cast<Uint8>(button);
  event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

SDL_Event ControllerAxis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = which;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  return event;
}

class SdlEventTranslatorTest : public TestSupport::RuntimeFixture {
 protected:
  /// Feeds the events, then runs the frame that shows them.
  void Feed(std::initializer_list<SDL_Event> events) {
    // Each event fed here must keep the loop running, so a quit event cannot go through Feed.
    for (const SDL_Event& event : events) EXPECT_TRUE(Translator.Translate(event, Metrics));
    Frames(1);
  }

  // Must stay declared above Translator, which is built from it: members are initialised in the
  // order of their declaration.
  FakeControllers Controllers;
  Engine::SdlEventTranslator Translator{Controllers};
  /// A high-density window: two drawable pixels per window unit.
  Engine::WindowMetrics Metrics{{400, 300}, {800, 600}};
};

TEST_F(SdlEventTranslatorTest, KeysGoDownAndUpAndRepeatsAndUnknownKeysChangeNothing) {
  // F13 has no KeyCode, yet translating it still has to succeed, as Feed checks.
  Feed({Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE), Key(SDL_KEYDOWN, SDLK_F13, SDL_SCANCODE_F13)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // The repeat follows the release in the same frame. If it counted as a press, Space would still
  // be held in the check two frames on.
  Feed({Key(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE), Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, 1)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "a key repeat is not a press";
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(SdlEventTranslatorTest, MousePositionsBecomeDrawablePixelsCountedFromTheBottom) {
  // The row is scaled and then flipped within 600 pixels: y = 599 - 2 * 0 = 599. Below, row 299
  // gives 599 - 598 = 1.
  Feed({MouseMotion(10, 0)});
  EXPECT_EQ(Input::MousePosition(), Engine::Vector3(20, 599, 0)) << "the top row is the highest";
  Feed({MouseMotion(399, 299)});
  EXPECT_EQ(Input::MousePosition(), Engine::Vector3(798, 1, 0));

  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 150)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition(), Engine::Vector3(200, 299, 0)) << "a click also places the mouse";
  // Two buttons change in one frame and neither change may hide the other.
  Feed({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 150),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)});
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlEventTranslatorTest, WheelScrollsUpPositiveAndHonoursFlippedDevices) {
  Feed({Wheel(0.5f, 1.0f, SDL_MOUSEWHEEL_NORMAL)});
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.5f, 1.0f));
  // A flipped device reports the opposite sign, so 2 has to arrive as -2.
  Feed({Wheel(0.0f, 2.0f, SDL_MOUSEWHEEL_FLIPPED)});
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f, -2.0f));
}

TEST_F(SdlEventTranslatorTest, FingersBecomeTouchesWithTheirIdsInFlippedPixels) {
  // Sides of 801 and 601 make the last pixels 800 and 600, so the fractions land on whole numbers:
  // 0.5 * 800 = 400 and (1 - 0.25) * 600 = 450.
  Metrics = {{801, 601}, {801, 601}};
  Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f)});
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).FingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).Position, Vector2(400, 450));
  EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Began);
  // Touches are listed in the order they went down, not by id: finger 7 stays ahead of finger 2.
  EXPECT_EQ(Input::GetTouch(1).FingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).Position, Vector2(0, 0)) << "the bottom left corner";

  Feed({Finger(SDL_FINGERMOTION, 7, 1.0f, 0.0f)});
  EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).Position, Vector2(800, 600)) << "the top right corner";
  Feed({Finger(SDL_FINGERUP, 7, 1.0f, 0.0f)});
  EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Ended);
}

TEST_F(SdlEventTranslatorTest, LosingFocusOrMinimisingPausesAndLetsGoOfHeldKeys) {
  struct Case {
    SDL_WindowEventID Away;
    SDL_WindowEventID Back;
  };
  for (const Case& step : {Case{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                           Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
    Feed({Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A)});
    // No key-up event is fed, so the release seen below can come only from the window event. It
    // also leaves A free to be pressed again in the second round.
    Feed({Window(step.Away)});
    EXPECT_TRUE(Platform::ApplicationPaused()) << step.Away;
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A)) << step.Away;
    Feed({Window(step.Back)});
    EXPECT_FALSE(Platform::ApplicationPaused()) << step.Back;
  }
}

TEST_F(SdlEventTranslatorTest, ResizeReportsTheDrawableSizeWithoutAskingTheWindowToResize) {
  int requests = 0;
  // Counts the notices sent to screen listeners. A size reported by the window must not cause one,
  // or the window would be asked to take the size it already has.
  Platform::AddScreenListener([&] { ++requests; });
  Feed({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360)});
  EXPECT_EQ(Platform::ScreenSize(), Engine::Vector2Int(1280, 720)) << "window units are scaled to pixels";
  EXPECT_EQ(requests, 0);
}

TEST_F(SdlEventTranslatorTest, QuitEndsTheLoopAndOtherEventsDoNot) {
  // Translate is called directly because false is the expected answer here.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(Translator.Translate(quit, Metrics));
  SDL_Event unused{};
  unused.type = SDL_CLIPBOARDUPDATE;
  EXPECT_TRUE(Translator.Translate(unused, Metrics));
}

TEST_F(SdlEventTranslatorTest, ControllersTakeTheLowestFreeSlotAndLeaveAnEmptyNameWhenUnplugged) {
  Controllers.Plugged = {{0, {10, "Pad A"}}, {1, {11, "Pad B"}}, {2, {12, "Pad C"}}};
  // Index 5 is not in the table, so opening it fails: the event is still accepted, but no name is
  // added.
  Feed({ControllerDevice(SDL_CONTROLLERDEVICEADDED, 0), ControllerDevice(SDL_CONTROLLERDEVICEADDED, 1),
        ControllerDevice(SDL_CONTROLLERDEVICEADDED, 5)});
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", "Pad B"}));

  // Removal goes by instance id 10, not by device index 0. Pad B keeps its slot, so its player's
  // number does not shift.
  Feed({ControllerDevice(SDL_CONTROLLERDEVICEREMOVED, 10)});
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Pad B"}));
  EXPECT_EQ(Controllers.Closed, (std::vector<std::int32_t>{10}));

  // Pad C fills the freed first slot rather than being appended after Pad B.
  Feed({ControllerDevice(SDL_CONTROLLERDEVICEADDED, 2)});
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad C", "Pad B"}));
}

TEST_F(SdlEventTranslatorTest, ControllerButtonsAndSticksReachTheControllerInput) {
  Controllers.Plugged = {{0, {42, "Pad"}}};
  Feed({ControllerDevice(SDL_CONTROLLERDEVICEADDED, 0)});
  // Id 99 was never opened, so its button must not reach any slot. The two axis values are the
  // ends of SDL's range, and both must read as exactly 1 after the vertical one is flipped.
  Feed({ControllerButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_A),
        ControllerButton(SDL_CONTROLLERBUTTONDOWN, 99, SDL_CONTROLLER_BUTTON_B),
        ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTY, -32768), ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTX, 32767)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton1)) << "an unknown controller's button is ignored";
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f) << "pushing the stick away reads as up";
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Feed({ControllerButton(SDL_CONTROLLERBUTTONUP, 42, SDL_CONTROLLER_BUTTON_A)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
}

}  // namespace
