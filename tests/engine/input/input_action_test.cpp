/*
 * Drives single actions with simulated keys, buttons and controller axes and checks which phases
 * they report, with what values and in which frame. Input is set first and takes effect when
 * frames run, while disabling an action reports its cancel at once. The cases compare the three
 * action types, then cover held buttons, competing bindings, value kinds, and callbacks that
 * disable actions or throw. Recorders collect the calls and are cleared between steps, so each
 * check sees only its own step.
 */
#include "engine/input/input_action.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/errors.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_sources.h"
#include "engine/time/time.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

using Phase = InputActionPhase;
using Phases = std::vector<InputActionPhase>;

class InputActionTest : public TestSupport::InputFixture {
 public:
  // Adds an action with a single binding to the shared map and leaves it disabled. Cases attach
  // their recorders before enabling it, so no early call is missed. The map owns the action, and
  // the reference is good while the map keeps it.
  InputAction& Action(const char* name, InputActionType type, InputBinding binding) {
    InputAction& action = Map.AddAction(name, type);
    action.AddBinding(binding);
    return action;
  }

  InputActionMap Map{"Play"};
};

TEST_F(InputActionTest, AButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
  InputAction& jump = Action("Jump", InputActionType::Button, InputBinding::Key(KeyCode::Space));
  TestSupport::ActionRecorder recorder(jump);
  EXPECT_EQ(jump.Phase(), Phase::Disabled);
  jump.Enable();
  EXPECT_EQ(jump.Phase(), Phase::Waiting);

  Frames(1);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  // One press gives two calls in the same frame, started and then performed.
  ASSERT_EQ(recorder.Calls.size(), 2u);
  EXPECT_EQ(recorder.Calls[0].Phase, Phase::Started);
  EXPECT_EQ(recorder.Calls[0].ContextPhase, Phase::Started);
  EXPECT_EQ(recorder.Calls[1].ContextPhase, Phase::Performed);
  // A button is a scalar, and the recorder shows it as the x of a vector, with y at 0.
  EXPECT_EQ(recorder.Calls[1].Value, Vector2(1, 0));
  EXPECT_FLOAT_EQ(recorder.Calls[1].Time, Time::UnscaledSeconds());
  EXPECT_EQ(jump.Phase(), Phase::Performed);
  recorder.Calls.clear();

  Frames(5);
  EXPECT_TRUE(recorder.Calls.empty()) << "holding is not pressing again";
  InputSources::ReleaseKey(KeyCode::Space);
  Frames(1);
  ASSERT_EQ(recorder.Calls.size(), 1u);
  EXPECT_EQ(recorder.Calls[0].ContextPhase, Phase::Canceled);
  EXPECT_EQ(recorder.Calls[0].Value, Vector2(0, 0));
  // After a release the action is ready for the next press; it becomes Disabled only through
  // Disable.
  EXPECT_EQ(jump.Phase(), Phase::Waiting);
}

TEST_F(InputActionTest, ATapBetweenFramesIsPerformedInOneFrameAndCanceledInTheNext) {
  InputAction& fire = Action("Fire", InputActionType::Button, InputBinding::Key(KeyCode::Mouse0));
  TestSupport::ActionRecorder recorder(fire);
  fire.Enable();
  InputSources::PressMouseButton(0);
  // Both changes come before the frame, so the key is already up when the action is evaluated. The
  // press must still count, and its cancel comes one frame later, which keeps the two apart.
  InputSources::ReleaseMouseButton(0);
  Frames(1);
  EXPECT_EQ(recorder.TakePhases(), (Phases{Phase::Started, Phase::Performed}));
  Frames(1);
  EXPECT_EQ(recorder.TakePhases(), (Phases{Phase::Canceled}));
}

TEST_F(InputActionTest, AButtonCountsAsPressedFromHalfWay) {
  InputAction& brake = Action("Brake", InputActionType::Button, InputBinding::ControllerAxis(4));
  TestSupport::ActionRecorder recorder(brake);
  brake.Enable();
  InputSources::ConnectController(0, "Pad");
  // The remaining range past a dead zone of 0.125 is stretched to 0..1: (0.5 - 0.125) / 0.875 is
  // about 0.43, below the half-way point. The 0.7 set next gives about 0.66 and counts as a press.
  InputSources::SetControllerAxis(0, 4, 0.5f);  // 0.43 past the dead zone
  Frames(1);
  EXPECT_TRUE(recorder.Calls.empty());
  InputSources::SetControllerAxis(0, 4, 0.7f);
  Frames(1);
  ASSERT_EQ(recorder.TakePhases(), (Phases{Phase::Started, Phase::Performed}));
  InputSources::SetControllerAxis(0, 4, 0.9f);
  Frames(1);
  EXPECT_TRUE(recorder.Calls.empty()) << "pressing further is not a new press";
}

TEST_F(InputActionTest, AValueActionPerformsAtEachChangeAndCancelsBackAtRest) {
  InputAction& move =
      Action("Move", InputActionType::Value, InputBinding::Composite2D(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D));
  EXPECT_EQ(move.ValueKind(), InputValueKind::Vector2);
  TestSupport::ActionRecorder recorder(move);
  move.Enable();

  InputSources::PressKey(KeyCode::W);
  Frames(1);
  ASSERT_EQ(recorder.Calls.size(), 2u);
  // Leaving rest reports started and performed together, both with the new value, so a listener to
  // performed alone misses nothing.
  EXPECT_EQ(recorder.Calls[0].ContextPhase, Phase::Started);
  EXPECT_EQ(recorder.Calls[0].Value, Vector2(0, 1));
  EXPECT_EQ(recorder.Calls[1].ContextPhase, Phase::Performed);
  EXPECT_EQ(recorder.Calls[1].Value, Vector2(0, 1));
  recorder.Calls.clear();

  Frames(2);
  EXPECT_TRUE(recorder.Calls.empty()) << "no change, no callback";
  InputSources::PressKey(KeyCode::D);
  Frames(1);
  ASSERT_EQ(recorder.Calls.size(), 1u);
  EXPECT_EQ(recorder.Calls[0].Phase, Phase::Performed);
  // W and D together would give (1, 1), of length 1.41. The value is brought back to length 1, so
  // each part is the root of 0.5, about 0.707, and a diagonal is not stronger than a straight
  // push.
  EXPECT_NEAR(recorder.Calls[0].Value.x, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(recorder.Calls[0].Value.y, std::sqrt(0.5f), 1e-6f);
  recorder.Calls.clear();

  // Both keys go up before the same frame, so no value for D alone is seen in between: one call,
  // canceled, with zero.
  InputSources::ReleaseKey(KeyCode::W);
  InputSources::ReleaseKey(KeyCode::D);
  Frames(1);
  ASSERT_EQ(recorder.Calls.size(), 1u);
  EXPECT_EQ(recorder.Calls[0].ContextPhase, Phase::Canceled);
  EXPECT_EQ(recorder.Calls[0].Value, Vector2(0, 0));
  EXPECT_EQ(move.Phase(), Phase::Waiting);
}

TEST_F(InputActionTest, APassThroughActionPerformsAtEveryChangeAndIsCanceledOnlyByDisabling) {
  InputAction& steer = Action("Steer", InputActionType::PassThrough, InputBinding::ControllerAxis(0));
  TestSupport::ActionRecorder recorder(steer);
  steer.Enable();
  InputSources::ConnectController(0, "Pad");
  // Each value differs from the one before, so each frame gives one call. The third returns to
  // rest, where a value action would cancel; here it is performed with 0. Full deflection is still
  // exactly 1 after the dead zone.
  for (float value : {1.0f, -1.0f, 0.0f, 1.0f}) {
    InputSources::SetControllerAxis(0, 0, value);
    Frames(1);
  }
  ASSERT_EQ(recorder.Calls.size(), 4u);
  const float expected[] = {1, -1, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(recorder.Calls[i].ContextPhase, Phase::Performed) << i;
    EXPECT_EQ(recorder.Calls[i].Value.x, expected[i]) << i;
  }
  recorder.Calls.clear();
  // Cancels at once, without a frame. There is an action to cancel because the last value left the
  // axis at 1.
  steer.Disable();
  EXPECT_EQ(recorder.TakePhases(), (Phases{Phase::Canceled}));
}

TEST_F(InputActionTest, DisablingAnActionInProgressCancelsIt) {
  InputAction& fire = Action("Fire", InputActionType::Button, InputBinding::Key(KeyCode::LeftControl));
  TestSupport::ActionRecorder recorder(fire);
  fire.Enable();
  // The action was enabled but only waiting, so there is no start that a cancel would have to
  // answer.
  fire.Disable();
  EXPECT_TRUE(recorder.Calls.empty()) << "nothing was in progress";

  fire.Enable();
  InputSources::PressKey(KeyCode::LeftControl);
  Frames(1);
  recorder.Calls.clear();
  fire.Disable();
  ASSERT_EQ(recorder.Calls.size(), 1u);
  EXPECT_EQ(recorder.Calls[0].ContextPhase, Phase::Canceled);
  EXPECT_EQ(fire.Phase(), Phase::Disabled);
  recorder.Calls.clear();
  InputSources::ReleaseKey(KeyCode::LeftControl);
  Frames(2);
  EXPECT_TRUE(recorder.Calls.empty()) << "a disabled action is not evaluated";
}

TEST_F(InputActionTest, AButtonHeldWhenEnabledWaitsForTheNextPress) {
  InputAction& back = Action("Back", InputActionType::Button, InputBinding::Key(KeyCode::Escape));
  InputAction& look = Action("Look", InputActionType::Value, InputBinding::ControllerStick(2, 3));
  TestSupport::ActionRecorder backCalls(back);
  TestSupport::ActionRecorder lookCalls(look);
  InputSources::PressKey(KeyCode::Escape);
  InputSources::ConnectController(0, "Pad");
  // Pushes the stick a frame before the map is enabled, as with Escape above, so both actions find
  // their input already active.
  InputSources::SetControllerAxis(0, 2, 1.0f);
  Frames(1);

  Map.Enable();  // as a menu opened by that same Escape press would
  Frames(2);
  EXPECT_TRUE(backCalls.Calls.empty()) << "the press that opened the menu does not close it";
  // A value action reports a state, so it must pick up a stick that is already held; a button
  // reports the moment of pressing, which had passed.
  EXPECT_EQ(lookCalls.TakePhases(), (Phases{Phase::Started, Phase::Performed})) << "a value is read at once";
  InputSources::ReleaseKey(KeyCode::Escape);
  Frames(1);
  // The ignored press never started the action, so its release must stay silent too, but it frees
  // the button for the tap that follows.
  EXPECT_TRUE(backCalls.Calls.empty()) << "nothing to cancel";
  Tap(KeyCode::Escape);
  EXPECT_EQ(backCalls.TakePhases(), (Phases{Phase::Started, Phase::Performed, Phase::Canceled}));
}

TEST_F(InputActionTest, TheBindingPushedFurthestDrivesTheAction) {
  InputAction& turn = Action("Turn", InputActionType::Value, InputBinding::Composite1D(KeyCode::Q, KeyCode::E));
  turn.AddBinding(InputBinding::ControllerAxis(0));
  TestSupport::ActionRecorder recorder(turn);
  turn.Enable();
  InputSources::ConnectController(0, "Pad");
  // Trace of x: the stick gives 0.5 as started and performed (calls 0 and 1), Q gives -1 (call 2),
  // and letting go of Q gives 0.5 again (call 3). Strength is compared by size without sign, so -1
  // beats 0.5.
  InputSources::SetControllerAxis(0, 0, 0.5625f);  // 0.5 past the dead zone
  Frames(1);
  InputSources::PressKey(KeyCode::Q);
  Frames(1);
  InputSources::ReleaseKey(KeyCode::Q);
  Frames(1);
  ASSERT_EQ(recorder.Calls.size(), 4u);
  EXPECT_EQ(recorder.Calls[1].Value.x, 0.5f);
  EXPECT_EQ(recorder.Calls[2].Value.x, -1.0f) << "the key is pushed further than the stick";
  EXPECT_EQ(recorder.Calls[3].Value.x, 0.5f) << "the stick again";
  // Letting go of Q does not bring the action to rest while the stick is still pushed, so this is
  // a change of value and not a cancel.
  EXPECT_EQ(recorder.Calls[3].Phase, Phase::Performed);
}

TEST_F(InputActionTest, TheContextGivesOnlyTheValueKindOfItsAction) {
  InputAction& move =
      Action("Move", InputActionType::Value, InputBinding::Composite2D(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D));
  InputAction& jump = Action("Jump", InputActionType::Button, InputBinding::Key(KeyCode::Space));
  std::vector<std::string> errors;
  bool pressed = false;
  move.Performed.Add([&](const InputActionCallbackContext& context) {
    EXPECT_EQ(&context.Action(), &move);
    // Reading as a button works for a vector as well as for a scalar, unlike reading with the
    // wrong type.
    EXPECT_TRUE(context.ReadValueAsButton());
    try {
      // Caught right here, because an exception that left the callback would only be logged and
      // its message would not reach the check.
      context.ReadValue<float>();
    } catch (const InvalidOperationError& error) {
      errors.emplace_back(error.what());
    }
  });
  jump.Performed.Add([&](const InputActionCallbackContext& context) {
    pressed = context.ReadValueAsButton();
    EXPECT_THROW(context.ReadValue<Vector2>(), InvalidOperationError);
  });
  Map.Enable();
  InputSources::PressKey(KeyCode::A);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  // Exactly one error also proves that the callback ran; if it had not run, the checks inside it
  // would have been skipped silently.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'Move'"), std::string::npos) << errors[0];
  EXPECT_TRUE(pressed);
}

TEST_F(InputActionTest, CallbacksMayDisableTheirActionOrOthersMidWay) {
  InputAction& first = Action("First", InputActionType::Button, InputBinding::Key(KeyCode::Space));
  InputAction& second = Action("Second", InputActionType::Button, InputBinding::Key(KeyCode::Space));
  TestSupport::ActionRecorder firstCalls(first);
  TestSupport::ActionRecorder secondCalls(second);
  // Added after the recorder, which therefore notes the start before this listener disables both
  // actions. Disabling inside the start sends the cancel at once and drops the performed call that
  // would have followed.
  first.Started.Add([&](const InputActionCallbackContext&) {
    first.Disable();
    second.Disable();
  });
  Map.Enable();
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(firstCalls.TakePhases(), (Phases{Phase::Started, Phase::Canceled})) << "canceled, never performed";
  EXPECT_TRUE(secondCalls.Calls.empty()) << "disabled before its turn came";
  EXPECT_FALSE(first.IsEnabled());
  EXPECT_TRUE(Map.IsEnabled()) << "the map stays enabled until it is disabled";
}

TEST_F(InputActionTest, AnExceptionInACallbackIsLoggedAndTheActionGoesOn) {
  InputAction& jump = Action("Jump", InputActionType::Button, InputBinding::Key(KeyCode::Space));
  // Added before the recorder on purpose, so that the recorder is the later listener that the
  // exception cuts off. Only the started call is lost; performed still arrives, and the phase
  // moves on as usual.
  jump.Started.Add([](const InputActionCallbackContext&) { throw std::runtime_error("jump failed"); });
  TestSupport::ActionRecorder recorder(jump);
  jump.Enable();
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"jump failed"});
  EXPECT_EQ(recorder.TakePhases(), (Phases{Phase::Performed})) << "the listener after the failing one misses started";
  EXPECT_EQ(jump.Phase(), Phase::Performed);
}

TEST_F(InputActionTest, BindingsAndNamesChangeOnlyInWaysThatKeepTheActionSound) {
  InputAction& move = Action("Move", InputActionType::Value, InputBinding::ControllerStick(0, 1));
  // The first binding, a stick, made this a vector action, and later bindings have to give the
  // same kind of value.
  EXPECT_THROW(move.AddBinding(InputBinding::Key(KeyCode::W)), InvalidOperationError) << "a scalar on a vector";
  move.AddBinding(
      InputBinding::Composite2D(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow));
  EXPECT_EQ(move.Bindings().size(), 2u);
  move.Enable();
  // A stick would fit the kind, so the refusal can only come from the action being enabled.
  EXPECT_THROW(move.AddBinding(InputBinding::ControllerStick(2, 3)), InvalidOperationError);
  move.Disable();

  Map.AddAction("Jump");
  // Renaming keeps the same rules as adding: the name must be free within the map and not empty.
  EXPECT_THROW(move.SetName("Jump"), InvalidOperationError);
  EXPECT_THROW(move.SetName(""), ArgumentOutOfRangeError);
  move.SetName("Walk");
  EXPECT_EQ(move.Name(), "Walk");
  EXPECT_EQ(&move.Map(), &Map);
  EXPECT_EQ(Map.AddAction("Idle").ValueKind(), InputValueKind::Scalar) << "no bindings yet";
}

}  // namespace
