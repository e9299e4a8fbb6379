/*
 * Checks when a key handler reacts to Space: its device must agree with the current input type in
 * the settings, and a handlers group it belongs to may have disabled it. The fixture creates the
 * settings asset first, then each test builds objects in the test scene, sets the simulated key
 * state through InputSources and steps frames. Held frames add up in one counter shared by all
 * handlers of a test. The search for a group happens at start, so its result is read after a first
 * frame, while registration with a preset group shows without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/enum_values.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "framework/exceptions.h"
#include "framework/inputs/input_handlers_group.h"
#include "framework/inputs/input_key_handler.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;

namespace {

class InputHandlerBaseTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings = &Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
  }

  /// A key handler on Space that counts the frames it sees Space held.
  InputKeyHandler& SpaceHandler(Engine::SceneObject& object, InputType device) {
    auto& handler = object.AddComponent<InputKeyHandler>();
    handler.Key = KeyCode::Space;
    handler.InputDevice = device;
    // WhileKeyHold also fires in the frame of the press, so a single frame with Space down already
    // adds 1.
    handler.WhileKeyHold.AddListener([this] { ++Holds; });
    return handler;
  }

  ApplicationSettingsBase* Settings = nullptr;
  int Holds = 0;
};

TEST_F(InputHandlerBaseTest, RunsOnlyWhileItsDeviceAgreesWithTheCurrentInputType) {
  for (const InputType device : Engine::EnumValues<InputType>::Values) {
    for (const InputType current : Engine::EnumValues<InputType>::Values) {
      Settings->SetCurrentInputType(current);
      Engine::SceneObject& object = TestScene().CreateObject("Handler");
      SpaceHandler(object, device);
      InputSources::PressKey(KeyCode::Space);
      // The counter is shared across the loop, so it is zeroed before each measured frame; the
      // expected value is then 0 or 1 and not a running total.
      Holds = 0;
      Frames(1);
      // Undefined on either side matches everything. Controller against MouseAndKeyboard gives 0,
      // Controller against Undefined gives 1.
      const bool expected = device == InputType::Undefined || current == InputType::Undefined || device == current;
      EXPECT_EQ(Holds, expected ? 1 : 0) << "device " << static_cast<int>(device) << ", current "
                                         << static_cast<int>(current);
      // Releasing the key and destroying the object before stepping a frame gives the next pair a
      // new press and a single handler; a leftover handler would add its own count.
      InputSources::ReleaseKey(KeyCode::Space);
      Engine::Object::Destroy(&object);
      Frames(1);
    }
  }
}

TEST_F(InputHandlerBaseTest, FollowsInputTypeChangesWithoutRegistering) {
  Settings->SetCurrentInputType(InputType::Controller);
  SpaceHandler(TestScene().CreateObject("Handler"), InputType::Controller);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(Holds, 1);

  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  Frames(2);
  EXPECT_EQ(Holds, 1);

  // Space is still held from the start, so switching back resumes counting without a new press: 1
  // plus 1 is 2.
  Settings->SetCurrentInputType(InputType::Controller);
  Frames(1);
  EXPECT_EQ(Holds, 2);
}

TEST_F(InputHandlerBaseTest, DisabledHandlerStillFollowsInputTypeChanges) {
  Settings->SetCurrentInputType(InputType::Controller);
  InputKeyHandler& handler = SpaceHandler(TestScene().CreateObject("Handler"), InputType::Controller);
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  handler.SetEnabled(false);
  // The type changes while the handler is disabled. Had it missed the change, it would still
  // believe Controller is current, and the frame after enabling would raise the count to 2.
  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  handler.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Holds, 1);
}

TEST_F(InputHandlerBaseTest, HandlerInNoGroupIsNeverDisabled) {
  InputKeyHandler& handler = SpaceHandler(TestScene().CreateObject("Handler"), InputType::Undefined);
  Frames(1);
  EXPECT_EQ(handler.HandlersGroup, nullptr);
  EXPECT_TRUE(handler.Enabled());
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(Holds, 1);
}

TEST_F(InputHandlerBaseTest, FindsTheGroupOfAnAncestorAtStart) {
  Engine::SceneObject& root = TestScene().CreateObject("Menu");
  auto& group = root.AddComponent<InputHandlersGroup>();
  // The handler sits two levels below the group, so the search has to go past the direct parent.
  InputKeyHandler& handler = SpaceHandler(root.CreateChild("Child").CreateChild("Handler"), InputType::Undefined);
  Frames(1);
  EXPECT_EQ(handler.HandlersGroup, &group);
  EXPECT_TRUE(group.HasHandler(handler));
  EXPECT_FALSE(handler.Enabled());
}

TEST_F(InputHandlerBaseTest, GroupSetInTheSceneRegistersAtCreate) {
  Engine::SceneObject& groupObject = TestScene().CreateObject("Menu");
  auto& group = groupObject.AddComponent<InputHandlersGroup>();
  Engine::SceneObject& object = TestScene().CreateObject("Handler");
  // The object is inactive while the fields are set, so that the handler's creation step runs at
  // SetActive(true) and already finds HandlersGroup assigned.
  object.SetActive(false);
  InputKeyHandler& handler = SpaceHandler(object, InputType::Undefined);
  handler.HandlersGroup = &group;
  // Left on, the search at start would overwrite the assigned group with null, because Menu is no
  // ancestor of this object.
  handler.SearchGroupInParentOnStart = false;
  object.SetActive(true);
  EXPECT_TRUE(group.HasHandler(handler));
  EXPECT_FALSE(handler.Enabled());

  group.ActivateGroup();
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(handler.HandlersGroup, &group);
  EXPECT_EQ(Holds, 1);
}

TEST_F(InputHandlerBaseTest, SearchAtStartUnsetsASceneGroupThatIsNoAncestor) {
  auto& group = TestScene().CreateObject("Menu").AddComponent<InputHandlersGroup>();
  Engine::SceneObject& object = TestScene().CreateObject("Handler");
  object.SetActive(false);
  InputKeyHandler& handler = SpaceHandler(object, InputType::Undefined);
  handler.HandlersGroup = &group;
  object.SetActive(true);
  // Registration disabled the handler, so the group is activated to have it enabled in the frame
  // where its search runs.
  group.ActivateGroup();
  Frames(1);
  EXPECT_EQ(handler.HandlersGroup, nullptr);
}

TEST_F(InputHandlerBaseTest, DestroyedHandlerLeavesItsGroupAndTheSettings) {
  Engine::SceneObject& root = TestScene().CreateObject("Menu");
  auto& group = root.AddComponent<InputHandlersGroup>();
  // The check is relative to this count, so listeners that exist before the handler do not matter;
  // the handler itself adds exactly one.
  const std::size_t listenersBefore = Settings->OnCurrentInputTypeChange.Count();
  Engine::SceneObject& object = root.CreateChild("Handler");
  InputKeyHandler& handler = SpaceHandler(object, InputType::Controller);
  Frames(1);
  EXPECT_EQ(Settings->OnCurrentInputTypeChange.Count(), listenersBefore + 1);
  ASSERT_TRUE(group.HasHandler(handler));

  Engine::Object::Destroy(&object);
  Frames(1);
  EXPECT_EQ(Settings->OnCurrentInputTypeChange.Count(), listenersBefore);
  // Both paths that could still reach the destroyed handler are exercised here: the settings event
  // and the group's activation. Neither may log an error.
  Settings->SetCurrentInputType(InputType::MouseAndKeyboard);
  group.ActivateGroup();
  Frames(1);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(InputHandlerBaseTest, WithoutSettingsTheHandlerFailsAtCreate) {
  // Destruction has to be immediate, since the handler created on the next line looks for the
  // settings during its creation and logs the error before any frame runs.
  Engine::Object::DestroyImmediately(Settings);
  SpaceHandler(TestScene().CreateObject("Handler"), InputType::Undefined);
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors().front().find(Exceptions::ApplicationSettingsNotSingle), std::string::npos);
}

}  // namespace
