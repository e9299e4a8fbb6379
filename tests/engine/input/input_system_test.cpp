/*
 * Checks the life of the input system and its place in the frame. The system belongs to a runtime:
 * it is made on first need, by a read or by enabling an action map, and goes away with that
 * runtime. Within a frame it takes in the fed input, then runs the actions, and only then do the
 * components' frame hooks run.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_sources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "input_fixture.h"
#include "support/log_capture.h"

using namespace Engine;

namespace {

class InputSystemTest : public TestSupport::InputFixture {};

/// Holds its own controls, as a component with an inline action map does, and notes what its
/// frame hook sees.
class JumpControls : public Component {
 public:
  // Static so that the test can hand one list to the original and to its copy. It has to point to
  // a live list whenever a frame sees Space go down, because the hook uses it unchecked.
  static inline std::vector<std::string>* Journal = nullptr;
  InputActionMap Controls{"Controls"};

 protected:
  void onFrame() override {
    if (Input::GetKeyDown(KeyCode::Space)) Journal->push_back(GetSceneObject().Name() + " frame sees the press");
  }
};

TEST_F(InputSystemTest, IsMadeOnFirstUseAndCannotBeDestroyedByHand) {
  // `Existing` only looks and makes nothing, which is why it can show that no system is there yet.
  // The read on the next line is what creates it.
  EXPECT_EQ(InputSystem::Existing(), nullptr);
  Input::AnyKey();
  InputSystem* system = InputSystem::Existing();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(&InputSystem::Current(), system);
  // The request is answered with one warning and has no other effect: the same instance stays and
  // still takes input afterwards.
  Object::DestroyImmediately(system);
  EXPECT_EQ(InputSystem::Existing(), system);
  EXPECT_EQ(Log.Warnings().size(), 1u);
  InputSources::PressKey(KeyCode::Q);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
}

TEST_F(InputSystemTest, AnEnabledActionMakesTheSystemSoThatItIsEvaluated) {
  InputActionMap map("Play");
  InputAction& jump = map.AddAction("Jump");
  jump.AddBinding(InputBinding::Key(KeyCode::Space));
  TestSupport::ActionRecorder recorder(jump);
  // Nothing has read `Input` so far, so the system has to come from enabling the map. Without it,
  // nobody would evaluate the action.
  map.Enable();
  EXPECT_NE(InputSystem::Existing(), nullptr);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(recorder.Calls.size(), 2u);
}

TEST_F(InputSystemTest, InputIsReadAndActionsRunBeforeTheFramesHooks) {
  std::vector<std::string> journal;
  JumpControls::Journal = &journal;
  JumpControls& original = SceneObject::Create("Original").AddComponent<JumpControls>();
  original.Controls.AddAction("Jump").AddBinding(InputBinding::Key(KeyCode::Space));
  JumpControls& copy = Instantiate(original);
  copy.GetSceneObject().SetName("Copy");
  for (JumpControls* controls : {&original, &copy}) {
    const std::string name = controls->GetSceneObject().Name();
    // The listeners are added after the copy was made, each with its own name captured by value.
    // One entry per name then shows that the copy has working actions of its own.
    controls->Controls.FindAction("Jump")->Performed.Add(
        [&journal, name](const InputActionCallbackContext&) { journal.push_back(name + " jumps"); });
    controls->Controls.Enable();
  }
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  // Both actions come before either hook; the order is not object by object.
  EXPECT_EQ(journal, (std::vector<std::string>{"Original jumps", "Copy jumps", "Original frame sees the press",
                                               "Copy frame sees the press"}));
  // The list is local to this test, so the static pointer must not outlive it.
  JumpControls::Journal = nullptr;
}

/// Runs one runtime after another in the same place, as the test fixtures do.
TEST(InputSystemLifetime, EachRuntimeStartsWithNothingHeldAndTheDefaultTable) {
  TestSupport::LogCapture log;
  // The first run only leaves things behind; the later ones would show anything that survived its
  // runtime.
  for (int run = 0; run < 3; ++run) {
    auto runtime = std::make_unique<Runtime>();
    EXPECT_EQ(InputSystem::Existing(), nullptr) << "run " << run;
    runtime->Tick(1.0f / 60.0f);
    EXPECT_FALSE(Input::AnyKey()) << "run " << run;
    EXPECT_TRUE(Input::GetJoystickNames().empty()) << "run " << run;
    EXPECT_EQ(Input::TouchCount(), 0) << "run " << run;
    EXPECT_TRUE(Input::AxisTable().Contains("Horizontal")) << "run " << run;
    EXPECT_EQ(Input::MousePosition(), Vector3(0, 0, 0)) << "run " << run;

    InputSources::PressKey(KeyCode::D);
    InputSources::ConnectController(1, "Pad");
    InputSources::TouchBegin(0, {5, 5});
    InputSources::MoveMouse({100, 100});
    // An empty table replaces the defaults, so finding "Horizontal" in the next run proves that
    // the table is set up anew.
    Input::SetAxisTable({});
    runtime->TickFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    // If this press outlived its runtime, `AnyKey` would be true after the next run's first tick.
    InputSources::PressKey(KeyCode::E);  // still waiting when the runtime ends
    runtime.reset();
    EXPECT_EQ(InputSystem::Existing(), nullptr);
  }
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
