/*
 * Checks how handler groups pass input control among themselves through an activation stack, of
 * which at most one group is active. Group() builds a group with two key handlers that join it,
 * disabled, in the first frame, so tests step a frame before activating anything. Activating a
 * group enables its handlers and silences those of the group before it; deactivating pops it and
 * may hand control back. Active group, available groups and stack are static and shared by all
 * groups, so SetUp clears the stack before each test. States(), Stack() and Press() turn the
 * outcome into values that can be compared whole.
 */
#include "framework/inputs/input_handlers_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input_sources.h"
#include "engine/scene/scene_object.h"
#include "framework/application_settings_base.h"
#include "framework/inputs/input_key_handler.h"
#include "support/runtime_fixture.h"

using namespace Orvane;
using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InputHandlersGroupTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<ApplicationSettingsBase>("Settings");
    // Earlier runs leave only entries that read null; the stack assertions compare whole stacks.
    InputHandlersGroup::ClearActivationStack();
  }

  /// A group with two key handlers on child objects; they join it at their first frame.
  InputHandlersGroup& Group(const std::string& name, bool reactivatePrevious = false) {
    Engine::SceneObject& root = TestScene().CreateObject(name);
    auto& group = root.AddComponent<InputHandlersGroup>();
    group.ReactivatePrevious = reactivatePrevious;
    for (int i = 0; i < 2; ++i) {
      auto& handler = root.CreateChild(name + std::to_string(i)).AddComponent<InputKeyHandler>();
      handler.Key = KeyCode::Space;
      // The label is captured by value because i changes with the loop; group "Menu" yields the
      // labels Menu0 and Menu1.
      handler.OnKeyDown.AddListener([this, label = name + std::to_string(i)] { Pressed.push_back(label); });
      // This list is the test's own record. It keeps a handler even after the group unregisters
      // it, and its order fixes which digit in States() belongs to which handler.
      Handlers[&group].push_back(&handler);
    }
    return group;
  }

  /// The enabled flags of the group's handlers, as "11", "00" or mixed.
  std::string States(InputHandlersGroup& group) {
    std::string states;
    for (InputKeyHandler* handler : Handlers[&group]) states += handler->Enabled() ? '1' : '0';
    return states;
  }

  std::vector<InputHandlersGroup*> Stack() const {
    std::vector<InputHandlersGroup*> stack;
    // The order is oldest activation first, so the last element is the most recent one. An entry
    // whose group was destroyed comes out as null.
    for (const auto& entry : InputHandlersGroup::ActivationStack()) stack.push_back(entry.Get());
    return stack;
  }

  /// The handlers that see one press of Space.
  std::vector<std::string> Press() {
    Pressed.clear();
    InputSources::PressKey(KeyCode::Space);
    Frames(1);
    InputSources::ReleaseKey(KeyCode::Space);
    // The second frame lets the handlers see the release, so that the next call starts with a new
    // press instead of a continued hold.
    Frames(1);
    return Pressed;
  }

  std::map<InputHandlersGroup*, std::vector<InputKeyHandler*>> Handlers;
  std::vector<std::string> Pressed;
};

TEST_F(InputHandlersGroupTest, HandlersJoinDisabledAndTheActiveGroupListens) {
  InputHandlersGroup& menu = Group("Menu");
  InputHandlersGroup& play = Group("Play");
  Frames(1);
  EXPECT_EQ(States(menu), "00");
  EXPECT_EQ(States(play), "00");
  // Groups are available before any of them is activated, and they are listed in the order they
  // were created.
  EXPECT_THAT(InputHandlersGroup::AvailableHandlersGroups(), ElementsAre(&menu, &play));
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(Press(), IsEmpty());

  play.ActivateGroup();
  EXPECT_THAT(Press(), ElementsAre("Play0", "Play1"));
  menu.ActivateGroup();
  EXPECT_EQ(States(play), "00");
  EXPECT_THAT(Press(), ElementsAre("Menu0", "Menu1"));
}

TEST_F(InputHandlersGroupTest, DeactivatingHandsControlBackWhenAsked) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B", true);
  Frames(1);
  a.ActivateGroup();
  b.ActivateGroup();
  EXPECT_THAT(Stack(), ElementsAre(&a, &b));
  // It is the flag of the group being deactivated that counts. The stack goes from [a, b] to [a],
  // and a becomes active again without being pushed a second time.
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  EXPECT_THAT(Stack(), ElementsAre(&a));
  EXPECT_EQ(States(a), "11");
  EXPECT_EQ(States(b), "00");
  EXPECT_THAT(Press(), ElementsAre("A0", "A1"));
}

TEST_F(InputHandlersGroupTest, WithoutReactivatePreviousNoGroupIsLeftActive) {
  InputHandlersGroup& a = Group("A", true);
  InputHandlersGroup& b = Group("B", false);
  Frames(1);
  a.ActivateGroup();
  b.ActivateGroup();
  // Here b lacks the flag, and the flag on a makes no difference. The entry for a stays on the
  // stack although no group is active, so the top of the stack is not proof of an active group.
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(Stack(), ElementsAre(&a));
  EXPECT_EQ(States(a), "00");
  EXPECT_EQ(States(b), "00");
}

TEST_F(InputHandlersGroupTest, OnlyTheActiveGroupCanDeactivateAndActivatingItAgainPushesNothing) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B", true);
  Frames(1);
  a.ActivateGroup();
  a.ActivateGroup();
  EXPECT_THAT(Stack(), ElementsAre(&a));
  // b is not active, so the call changes nothing: its ReactivatePrevious flag does not come into
  // play and a keeps listening.
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  EXPECT_EQ(States(a), "11");
  EXPECT_THAT(Stack(), ElementsAre(&a));
}

TEST_F(InputHandlersGroupTest, AGroupMayBeOnTheStackMoreThanOnce) {
  InputHandlersGroup& a = Group("A", true);
  InputHandlersGroup& b = Group("B", true);
  Frames(1);
  a.ActivateGroup();
  b.ActivateGroup();
  a.ActivateGroup();
  // Each deactivation pops one entry and activates the one below it: [a, b, a] becomes [a, b] with
  // b active, then [a] with a active, then empty with none active.
  EXPECT_THAT(Stack(), ElementsAre(&a, &b, &a));
  a.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &b);
  EXPECT_EQ(States(b), "11");
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  a.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(InputHandlersGroupTest, PreviousGroupThatIsNotAvailableStaysOnTheStack) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B", true);
  Frames(1);
  a.ActivateGroup();
  b.ActivateGroup();
  a.SetEnabled(false);
  // b is popped as usual, but a below it is disabled and so not available. It is neither activated
  // nor removed.
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(Stack(), ElementsAre(&a));
  EXPECT_EQ(States(a), "00");
}

TEST_F(InputHandlersGroupTest, DisablingTheActiveGroupKeepsItActiveButSilent) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B");
  Frames(1);
  a.ActivateGroup();
  // Disabling the group switches its handlers off and takes it out of the available list, but
  // leaves it as the active group.
  a.SetEnabled(false);
  EXPECT_EQ(States(a), "00");
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  EXPECT_THAT(InputHandlersGroup::AvailableHandlersGroups(), ElementsAre(&b));

  a.SetEnabled(true);
  // Enabling the component again does not bring the handlers back, and activating a group that is
  // already active does nothing. Control has to pass to another group first, which is why b is
  // activated before a listens again.
  a.ActivateGroup();
  EXPECT_EQ(States(a), "00");
  b.ActivateGroup();
  a.ActivateGroup();
  EXPECT_EQ(States(a), "11");
  EXPECT_EQ(States(b), "00");
}

TEST_F(InputHandlersGroupTest, ActivatingAnUnavailableGroupMakesItActiveWithoutEnablingIt) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B");
  Frames(1);
  b.ActivateGroup();
  a.SetEnabled(false);
  // The switch still happens for a disabled group: b loses its input, but the handlers of a stay
  // off, so nobody listens afterwards.
  a.ActivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  EXPECT_EQ(States(a), "00");
  EXPECT_EQ(States(b), "00");
}

TEST_F(InputHandlersGroupTest, ClearActivationStackLeavesHandlersAsTheyAre) {
  InputHandlersGroup& a = Group("A");
  InputHandlersGroup& b = Group("B");
  Frames(1);
  a.ActivateGroup();
  // Only the stack and the active group are reset. The handlers of a keep listening, so a caller
  // that wants silence must deactivate the group before clearing.
  InputHandlersGroup::ClearActivationStack();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_EQ(States(a), "11");
  EXPECT_EQ(States(b), "00");
  a.ActivateGroup();
  EXPECT_THAT(Stack(), ElementsAre(&a));
}

TEST_F(InputHandlersGroupTest, RegistrationIsOncePerHandlerAndUnregisteringKeepsTheState) {
  InputHandlersGroup& a = Group("A");
  Frames(1);
  a.ActivateGroup();
  InputKeyHandler& handler = *Handlers[&a][0];
  // Registering a new handler disables it, so a handler that stays enabled here shows that the
  // repeated call was ignored. Null is ignored too.
  a.RegisterHandler(&handler);
  EXPECT_TRUE(handler.Enabled());
  a.RegisterHandler(nullptr);

  a.UnregisterHandler(&handler);
  EXPECT_FALSE(a.HasHandler(handler));
  EXPECT_TRUE(handler.Enabled());
  // The group now holds just the second handler and switches off that one. The first has left and
  // keeps its enabled state, which gives "10".
  a.DeactivateGroup();
  EXPECT_EQ(States(a), "10");
}

TEST_F(InputHandlersGroupTest, HandlerJoiningTheActiveGroupWaitsForTheNextActivation) {
  InputHandlersGroup& a = Group("A");
  Frames(1);
  a.ActivateGroup();
  auto& late = TestScene().CreateObject("Late").AddComponent<InputKeyHandler>();
  a.RegisterHandler(&late);
  EXPECT_FALSE(late.Enabled());
  // The group is already active, so this call does not reach the new handler. It takes a full
  // cycle of deactivating and activating to enable it.
  a.ActivateGroup();
  EXPECT_FALSE(late.Enabled());
  a.DeactivateGroup();
  a.ActivateGroup();
  EXPECT_TRUE(late.Enabled());
}

TEST_F(InputHandlersGroupTest, ActivateOnStartEnablesHandlersSetInTheScene) {
  Engine::SceneObject& root = TestScene().CreateObject("A");
  // An inactive root delays the creation step until the group reference is set. The handler then
  // registers at SetActive(true), ahead of the group's start in the first frame, and so takes part
  // in the activation.
  root.SetActive(false);
  auto& group = root.AddComponent<InputHandlersGroup>();
  group.ActivateOnStart = true;
  auto& handler = root.CreateChild("Handler").AddComponent<InputKeyHandler>();
  handler.HandlersGroup = &group;
  handler.Key = KeyCode::Space;
  handler.OnKeyDown.AddListener([this] { Pressed.push_back("Handler"); });
  root.SetActive(true);
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &group);
  EXPECT_TRUE(handler.Enabled());
  EXPECT_THAT(Press(), ElementsAre("Handler"));
}

// Handlers that only find their group at their own start join it after it activated itself.
TEST_F(InputHandlersGroupTest, HandlersFoundAtStartMissTheActivationOnStart) {
  InputHandlersGroup& a = Group("A");
  // Setting the flag after AddComponent is early enough, because it is read at start, which waits
  // for the first frame.
  a.ActivateOnStart = true;
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), &a);
  EXPECT_EQ(States(a), "00");
}

TEST_F(InputHandlersGroupTest, DestroyedGroupsReadAsGone) {
  // The root pointer is kept outside the inner block so that the group reference ends before the
  // group is destroyed.
  Engine::SceneObject* root = nullptr;
  {
    InputHandlersGroup& a = Group("A");
    root = &a.GetSceneObject();
    Frames(1);
    a.ActivateGroup();
  }
  Engine::Object::Destroy(root);
  Frames(1);
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(InputHandlersGroup::AvailableHandlersGroups(), IsEmpty());
}

TEST_F(InputHandlersGroupTest, ANewRuntimeStartsWithNoGroups) {
  InputHandlersGroup& a = Group("A");
  Frames(1);
  a.ActivateGroup();
  // The fixture is restarted by hand to run two runtimes in one process; the group state is static
  // and would otherwise carry over from the first.
  TearDown();
  SetUp();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_THAT(InputHandlersGroup::AvailableHandlersGroups(), IsEmpty());
  for (const auto& entry : InputHandlersGroup::ActivationStack()) EXPECT_EQ(entry, nullptr);

  // The map still holds pointers to handlers of the old runtime. A new group could be given the
  // same address as an old key and would then inherit those dangling entries.
  Handlers.clear();
  InputHandlersGroup& b = Group("B", true);
  Frames(1);
  b.ActivateGroup();
  // With the flag set but nothing below b on the stack, deactivating simply leaves no active
  // group.
  b.DeactivateGroup();
  EXPECT_EQ(InputHandlersGroup::ActiveGroup(), nullptr);
  EXPECT_EQ(States(b), "00");
}

}  // namespace
