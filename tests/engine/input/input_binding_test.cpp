/*
 * Turns device state into `Vector2` readings through each kind of binding and compares them with
 * worked values. A step feeds `InputSources`, runs a frame so that the feed takes effect, then
 * reads the binding. Keys, triggers and one-dimensional composites answer in x with y at 0, while
 * four-key composites and sticks use both parts and never exceed length 1.
 */
#include "engine/input/input_binding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/input/input_sources.h"
#include "engine/input/input_system.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

class InputBindingTest : public TestSupport::InputFixture {
 public:
  // Evaluates the binding straight from the current state, with no action or map in between, so
  // the result reflects the last frame that ran.
  static Vector2 Read(const InputBinding& binding) { return binding.Read(InputSystem::Current().State()); }
};

TEST_F(InputBindingTest, AFourKeyCompositeGivesUnitDirections) {
  const InputBinding wasd = InputBinding::Composite2D(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D);
  EXPECT_EQ(wasd.ValueKind(), InputValueKind::Vector2);
  // Two perpendicular keys add up to (1, 1), of length 1.414. Scaled back to length 1, each part
  // is the square root of 0.5, about 0.707.
  const float diagonal = std::sqrt(0.5f);
  // Opposite keys cancel and leave no trace in the length: W, S and A add up to (-1, 0), not to a
  // shortened diagonal.
  const struct {
    std::vector<KeyCode> Held;
    Vector2 Expected;
  } cases[] = {
      {{}, {0, 0}},
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::S}, {0, -1}},
      {{KeyCode::A}, {-1, 0}},
      {{KeyCode::D}, {1, 0}},
      {{KeyCode::W, KeyCode::D}, {diagonal, diagonal}},
      {{KeyCode::S, KeyCode::A}, {-diagonal, -diagonal}},
      {{KeyCode::W, KeyCode::S}, {0, 0}},
      {{KeyCode::W, KeyCode::S, KeyCode::A}, {-1, 0}},
  };
  for (const auto& c : cases) {
    for (KeyCode key : c.Held) InputSources::PressKey(key);
    Frames(1);
    const Vector2 value = Read(wasd);
    EXPECT_NEAR(value.x, c.Expected.x, 1e-6f) << c.Held.size() << " keys";
    EXPECT_NEAR(value.y, c.Expected.y, 1e-6f) << c.Held.size() << " keys";
    // The releases get a frame of their own, or these keys would still be held in the next case.
    for (KeyCode key : c.Held) InputSources::ReleaseKey(key);
    Frames(1);
  }
}

TEST_F(InputBindingTest, KeysAndOneDimensionalCompositesGiveScalars) {
  const InputBinding fire = InputBinding::Key(KeyCode::Mouse0);
  // The first key pulls towards -1 and the second towards 1, so Q alone reads -1 and both together
  // read 0.
  const InputBinding turn = InputBinding::Composite1D(KeyCode::Q, KeyCode::E);
  EXPECT_EQ(fire.ValueKind(), InputValueKind::Scalar);
  EXPECT_EQ(turn.Kind(), InputBindingKind::Composite1D);
  InputSources::PressMouseButton(0);
  InputSources::PressKey(KeyCode::Q);
  Frames(1);
  EXPECT_EQ(Read(fire), Vector2(1, 0));
  EXPECT_EQ(Read(turn), Vector2(-1, 0));
  InputSources::PressKey(KeyCode::E);
  Frames(1);
  EXPECT_EQ(Read(turn), Vector2(0, 0));
}

TEST_F(InputBindingTest, ControllerReadingsRestInsideTheDeadZone) {
  const InputBinding trigger = InputBinding::ControllerAxis(5);
  const InputBinding stick = InputBinding::ControllerStick(0, 1);
  InputSources::ConnectController(0, "Pad");
  InputSources::SetControllerAxis(0, 5, 0.1f);
  // Together 0.06 and 0.08 lie sqrt(0.0036 + 0.0064) = 0.1 from rest, the same distance as the
  // trigger's 0.1, and both readings are 0.
  InputSources::SetControllerAxis(0, 0, 0.06f);
  InputSources::SetControllerAxis(0, 1, 0.08f);
  Frames(1);
  EXPECT_EQ(Read(trigger), Vector2(0, 0));
  EXPECT_EQ(Read(stick), Vector2(0, 0)) << "the stick's distance from rest is what counts";

  InputSources::SetControllerAxis(0, 5, 1.0f);
  InputSources::SetControllerAxis(0, 0, 0.6f);
  InputSources::SetControllerAxis(0, 1, 0.8f);
  Frames(1);
  EXPECT_EQ(Read(trigger), Vector2(1, 0));
  const Vector2 full = Read(stick);
  EXPECT_NEAR(full.x, 0.6f, 1e-5f) << "a stick at full tilt keeps its direction";
  EXPECT_NEAR(full.y, 0.8f, 1e-5f);

  // Both axes at 1 give a length of 1.414, which a round limit has to bring down to 1.
  InputSources::SetControllerAxis(0, 0, 1.0f);
  InputSources::SetControllerAxis(0, 1, 1.0f);
  Frames(1);
  EXPECT_NEAR(std::hypot(Read(stick).x, Read(stick).y), 1.0f, 1e-5f) << "never longer than 1";
}

TEST_F(InputBindingTest, RefusesKeysAndAxesThatDoNotExist) {
  EXPECT_THROW(InputBinding::Key(KeyCode::None), ArgumentOutOfRangeError);
  EXPECT_THROW(InputBinding::Key(static_cast<KeyCode>(KeyCodeCount)), ArgumentOutOfRangeError);
  // The factory checks every key it is given, so one bad key out of four is enough to refuse the
  // whole composite.
  EXPECT_THROW(InputBinding::Composite2D(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::None), ArgumentOutOfRangeError);
  EXPECT_THROW(InputBinding::ControllerAxis(ControllerAxisCount), ArgumentOutOfRangeError);
  EXPECT_THROW(InputBinding::ControllerStick(0, -1), ArgumentOutOfRangeError);
}

}  // namespace
