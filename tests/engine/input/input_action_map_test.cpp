/*
 * Checks a map as the owner of its actions: enabling and disabling them together, finding them,
 * adding and removing them, copying the map, and the order in which they are evaluated. The
 * fixture holds one map with a mouse action and a key action, and cases drive it by simulated
 * presses followed by frames. Recorders attached to the actions show which phases were reported.
 */
#include "engine/input/input_action_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/input/input_sources.h"
#include "input_fixture.h"

using namespace Engine;

namespace {

using Phase = InputActionPhase;
using Phases = std::vector<InputActionPhase>;

class InputActionMapTest : public TestSupport::InputFixture {
 public:
  // Adding bindings here works because actions start out disabled; an enabled action refuses new
  // ones.
  InputActionMapTest() {
    Fire.AddBinding(InputBinding::Key(KeyCode::Mouse0));
    Jump.AddBinding(InputBinding::Key(KeyCode::Space));
  }

  // Must stay declared before the two references, which are initialized from it in declaration
  // order.
  InputActionMap Map{"Play"};
  InputAction& Fire = Map.AddAction("Fire");
  InputAction& Jump = Map.AddAction("Jump");
};

TEST_F(InputActionMapTest, EnablesAndDisablesAllItsActions) {
  EXPECT_FALSE(Map.IsEnabled());
  Map.Enable();
  EXPECT_TRUE(Map.IsEnabled());
  EXPECT_TRUE(Fire.IsEnabled());
  EXPECT_TRUE(Jump.IsEnabled());
  Map.Disable();
  EXPECT_FALSE(Map.IsEnabled());
  EXPECT_FALSE(Fire.IsEnabled());
  EXPECT_FALSE(Jump.IsEnabled());

  // The map itself was never enabled here, so its state has to take its actions into account as
  // well as its own Enable and Disable.
  Jump.Enable();
  EXPECT_TRUE(Map.IsEnabled()) << "an action enabled on its own counts";
  Jump.Disable();
  EXPECT_FALSE(Map.IsEnabled());

  // Without actions there is nothing to derive the state from, so the map has to remember the call
  // itself.
  InputActionMap empty("Empty");
  empty.Enable();
  EXPECT_TRUE(empty.IsEnabled()) << "a map without actions is enabled from Enable to Disable too";
  empty.Disable();
  EXPECT_FALSE(empty.IsEnabled());
}

TEST_F(InputActionMapTest, DisablingTheMapCancelsWhatIsInProgress) {
  TestSupport::ActionRecorder fireCalls(Fire);
  TestSupport::ActionRecorder jumpCalls(Jump);
  Map.Enable();
  InputSources::PressMouseButton(0);
  Frames(1);
  EXPECT_EQ(fireCalls.TakePhases(), (Phases{Phase::Started, Phase::Performed}));
  Map.Disable();
  // Only Fire was in progress, so only Fire reports a cancel, and it does so inside Disable,
  // without waiting for a frame.
  EXPECT_EQ(fireCalls.TakePhases(), (Phases{Phase::Canceled}));
  EXPECT_TRUE(jumpCalls.Calls.empty());
  InputSources::ReleaseMouseButton(0);
  InputSources::PressKey(KeyCode::Space);
  Frames(2);
  EXPECT_TRUE(fireCalls.Calls.empty());
  EXPECT_TRUE(jumpCalls.Calls.empty());
}

TEST_F(InputActionMapTest, FindsActionsByNameOrIdentifier) {
  EXPECT_EQ(Map.FindAction("Jump"), &Jump);
  EXPECT_EQ(Map.FindAction(Jump.Id().ToString()), &Jump);
  // Names match by exact case, unlike the hexadecimal letters of an identifier.
  EXPECT_EQ(Map.FindAction("jump"), nullptr);
  EXPECT_EQ(Map.FindAction(InputId::New().ToString()), nullptr);
  try {
    Map.FindAction("Crouch", true);
    FAIL() << "asked to throw";
  } catch (const ArgumentOutOfRangeError& error) {
    EXPECT_NE(std::string(error.what()).find("'Crouch'"), std::string::npos) << error.what();
  }
}

TEST_F(InputActionMapTest, ChangesAreRefusedWhileEnabledAndNamesAndIdentifiersStayUnique) {
  Map.Enable();
  EXPECT_THROW(Map.AddAction("Crouch"), InvalidOperationError);
  EXPECT_THROW(Map.RemoveAction(Fire), InvalidOperationError);
  Map.Disable();

  EXPECT_THROW(Map.AddAction("Fire"), InvalidOperationError);
  // The name is free but the identifier is Fire's, so each of the two is checked on its own.
  EXPECT_THROW(Map.AddAction("Aim", InputActionType::Button, Fire.Id()), InvalidOperationError);
  EXPECT_THROW(Map.AddAction(""), ArgumentOutOfRangeError);
  EXPECT_THROW(Map.AddAction("Aim", InputActionType::Button, InputId{}), ArgumentOutOfRangeError);
  EXPECT_THROW(InputActionMap("Menu", InputId{}), ArgumentOutOfRangeError);

  const InputId crouchId{1, 2};
  InputAction& crouch = Map.AddAction("Crouch", InputActionType::Value, crouchId);
  EXPECT_EQ(crouch.Id(), crouchId);
  EXPECT_EQ(crouch.Type(), InputActionType::Value);
  ASSERT_EQ(Map.Actions().size(), 3u);
  EXPECT_EQ(Map.Actions()[2].get(), &crouch);

  // The actions after the removed one move up: Jump goes from index 1 to 0. The case does not use
  // the Fire reference after this.
  Map.RemoveAction(Fire);
  ASSERT_EQ(Map.Actions().size(), 2u);
  EXPECT_EQ(Map.Actions()[0].get(), &Jump);
  EXPECT_EQ(Map.FindAction("Fire"), nullptr);
  InputActionMap other("Other");
  // The action exists but belongs to another map, which counts as a wrong argument and not as a
  // wrong state.
  EXPECT_THROW(other.RemoveAction(Jump), ArgumentOutOfRangeError);
}

TEST_F(InputActionMapTest, ACopyHasTheSameActionsDisabledAndWithoutCallbacks) {
  TestSupport::ActionRecorder originalCalls(Jump);
  Map.Enable();
  // Copied while the original is enabled and has a recorder attached, so both the state and the
  // callbacks would show if they were carried over.
  const InputActionMap copy(Map);
  EXPECT_EQ(copy.Name(), "Play");
  EXPECT_EQ(copy.Id(), Map.Id());
  EXPECT_FALSE(copy.IsEnabled());
  ASSERT_EQ(copy.Actions().size(), 2u);
  InputAction& copiedJump = *copy.FindAction("Jump");
  EXPECT_NE(&copiedJump, &Jump);
  EXPECT_EQ(copiedJump.Id(), Jump.Id());
  EXPECT_EQ(&copiedJump.Map(), &copy);
  EXPECT_FALSE(copiedJump.Started.HasListeners());
  EXPECT_EQ(copiedJump.Bindings().size(), 1u);

  TestSupport::ActionRecorder copyCalls(copiedJump);
  // Leaves the copy as the only one that can react to the key; Jump was merely waiting, so this
  // reports no cancel to its recorder.
  Map.Disable();
  copiedJump.Enable();
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(copyCalls.TakePhases(), (Phases{Phase::Started, Phase::Performed})) << "the copy's bindings work";
  EXPECT_TRUE(originalCalls.Calls.empty());
}

TEST_F(InputActionMapTest, CannotBeDestroyedOnItsOwn) {
  Ref<InputActionMap> ref(Map);
  // Refused with a single warning, and the reference stays valid.
  Object::DestroyImmediately(&Map);
  EXPECT_TRUE(ref);
  EXPECT_EQ(Log.Warnings().size(), 1u);
}

TEST_F(InputActionMapTest, ActionsAreEvaluatedInTheOrderTheyWereEnabled) {
  std::vector<std::string> order;
  Fire.AddBinding(InputBinding::Key(KeyCode::Return));
  Jump.AddBinding(InputBinding::Key(KeyCode::Return));
  Fire.Performed.Add([&](const InputActionCallbackContext&) { order.push_back("Fire"); });
  Jump.Performed.Add([&](const InputActionCallbackContext&) { order.push_back("Jump"); });
  // Enabled in the reverse of the order they were added in, so the result tells the two orders
  // apart. Both react to the same key in the same frame.
  Jump.Enable();
  Fire.Enable();
  InputSources::PressKey(KeyCode::Return);
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"Jump", "Fire"}));
}

}  // namespace
