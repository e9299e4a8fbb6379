/*
 * Presses simulated keys against CustomActionMapHandler to check the activation and event lists
 * that ActionMapHandlerBase gives it. The fixture builds a map with two bound actions, lets
 * validation fill the started, performed and canceled lists, and puts a listener on each entry.
 * Those listeners append labels to Journal, so an expectation checks both which events were raised
 * and in what order. The set of active handlers is static and shared by the handlers, which is why
 * tests read it next to the state of each map.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_sources.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_object.h"
#include "framework/inputs/custom_action_map_handler.h"
#include "support/runtime_fixture.h"

using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ActionMapHandlerBaseTest : public TestSupport::RuntimeFixture {
 public:
  /// A handler whose map has Fire (Space) and Jump (J), with its lists filled by validation and
  /// every event noted as "<entry name>".
  CustomActionMapHandler& Handler(const std::string& name = "Handler") {
    auto& handler = TestScene().CreateObject(name).AddComponent<CustomActionMapHandler>();
    handler.ActionMap()->AddAction("Fire").AddBinding(Engine::InputBinding::Key(KeyCode::Space));
    handler.ActionMap()->AddAction("Jump").AddBinding(Engine::InputBinding::Key(KeyCode::J));
    // Validation has to come after the actions are added and before WatchAll: it creates the
    // entries from the map, and WatchAll can only attach to entries that exist by then.
    Engine::ComponentHooks::Validate(handler);
    WatchAll(handler, name + ":");
    return handler;
  }

  // Labels are built from the entry names at the time of the call. An entry renamed later still
  // reports its old label, which the rename tests use to show that the same listener survived.
  void WatchAll(ActionMapHandlerBase& handler, const std::string& prefix) {
    for (auto* list : {&handler.ActionStartedEvents, &handler.ActionPerformedEvents, &handler.ActionCanceledEvents}) {
      for (NamedEvent& entry : *list) Watch(entry, prefix + entry.Name);
    }
  }
  void Watch(NamedEvent& entry, std::string label) {
    // The label is captured by value because the listener outlives this call.
    entry.Event.AddListener([this, label](const Engine::InputActionCallbackContext&) { Journal.push_back(label); });
  }

  // Press and release each get their own frame, so a full tap gives Started and Performed in the
  // first and Canceled in the second. Clearing Journal first keeps earlier events out of the
  // result.
  std::vector<std::string> Tap(KeyCode key) {
    Journal.clear();
    InputSources::PressKey(key);
    Frames(1);
    InputSources::ReleaseKey(key);
    Frames(1);
    return Journal;
  }

  static std::vector<std::string> Names(const std::vector<NamedEvent>& list) {
    std::vector<std::string> names;
    for (const NamedEvent& entry : list) names.push_back(entry.Name);
    return names;
  }

  std::vector<std::string> Journal;
};

TEST_F(ActionMapHandlerBaseTest, ValidationMakesOneEntryPerActionAndList) {
  CustomActionMapHandler& handler = Handler();
  EXPECT_THAT(Names(handler.ActionStartedEvents), ElementsAre("Fire Started", "Jump Started"));
  EXPECT_THAT(Names(handler.ActionPerformedEvents), ElementsAre("Fire Performed", "Jump Performed"));
  EXPECT_THAT(Names(handler.ActionCanceledEvents), ElementsAre("Fire Canceled", "Jump Canceled"));
  // Besides the name, an entry stores its action's identifier as text; index 1 is Jump in both the
  // list and the map.
  EXPECT_EQ(handler.ActionPerformedEvents[1].Guid, handler.ActionMap()->Actions()[1]->Id().ToString());
}

TEST_F(ActionMapHandlerBaseTest, ActiveHandlerRaisesItsEventsOnce) {
  CustomActionMapHandler& handler = Handler();
  EXPECT_THAT(Tap(KeyCode::Space), IsEmpty());
  handler.ActivateInput();
  // The repeated call must change nothing. A second connection would put each label in Journal
  // twice, and a second registration would list the handler twice.
  handler.ActivateInput();
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(&handler));
  EXPECT_TRUE(handler.ActionMap()->IsEnabled());
  EXPECT_THAT(Tap(KeyCode::Space),
              ElementsAre("Handler:Fire Started", "Handler:Fire Performed", "Handler:Fire Canceled"));
  EXPECT_THAT(Tap(KeyCode::J), ElementsAre("Handler:Jump Started", "Handler:Jump Performed", "Handler:Jump Canceled"));
}

TEST_F(ActionMapHandlerBaseTest, DeactivatingCancelsWhatIsInProgressThenDisconnects) {
  CustomActionMapHandler& handler = Handler();
  handler.ActivateInput();
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  // Drops the Started and Performed labels of the press, so what follows can only come from the
  // deactivation.
  Journal.clear();
  handler.DeactivateInput();
  // No frame has run since the call, so Canceled is raised inside DeactivateInput, while the
  // listeners are still connected. Disconnecting before disabling the map would lose it.
  EXPECT_THAT(Journal, ElementsAre("Handler:Fire Canceled"));
  EXPECT_FALSE(handler.ActionMap()->IsEnabled());
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), IsEmpty());
  // Deactivating an inactive handler is accepted and leaves it disconnected.
  handler.DeactivateInput();
  EXPECT_THAT(Tap(KeyCode::J), IsEmpty());
  for (const auto& action : handler.ActionMap()->Actions()) EXPECT_FALSE(action->Performed.HasListeners());
}

TEST_F(ActionMapHandlerBaseTest, EntriesMatchByExactNameOrIdentifierOnly) {
  CustomActionMapHandler& handler = Handler();
  // Only the performed list is replaced. The started and canceled entries from validation stay,
  // with their watchers, and frame each expected tap.
  handler.ActionPerformedEvents.clear();
  handler.ActionPerformedEvents.emplace_back("Fire", "", NamedEvent::Event_t{});
  // This entry must stay silent: its name is not exactly "Jump", and its identifier belongs to
  // neither action. A generated name such as "Jump Performed" is therefore no match on activation.
  handler.ActionPerformedEvents.emplace_back("Jump Performed", "00000000-0000-4000-8000-000000000001",
                                             NamedEvent::Event_t{});
  // The name matches no action, but the identifier is Jump's, and that alone is enough to connect
  // it.
  handler.ActionPerformedEvents.emplace_back("Unrelated", handler.ActionMap()->Actions()[1]->Id().ToString(),
                                             NamedEvent::Event_t{});
  for (NamedEvent& entry : handler.ActionPerformedEvents) Watch(entry, entry.Name);
  handler.ActivateInput();
  EXPECT_THAT(Tap(KeyCode::Space), ElementsAre("Handler:Fire Started", "Fire", "Handler:Fire Canceled"));
  EXPECT_THAT(Tap(KeyCode::J), ElementsAre("Handler:Jump Started", "Unrelated", "Handler:Jump Canceled"));
}

TEST_F(ActionMapHandlerBaseTest, WithoutUseEventsActivationOnlyEnablesTheMap) {
  CustomActionMapHandler& handler = Handler();
  // With UseEvents off the handler still counts as active and its map is enabled, but its entries
  // are not connected to the actions, so the tap leaves Journal empty.
  handler.UseEvents = false;
  handler.ActivateInput();
  EXPECT_TRUE(handler.ActionMap()->IsEnabled());
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(&handler));
  EXPECT_THAT(Tap(KeyCode::Space), IsEmpty());
}

TEST_F(ActionMapHandlerBaseTest, DeactivateAllHandlersEmptiesTheList) {
  CustomActionMapHandler& first = Handler("First");
  CustomActionMapHandler& second = Handler("Second");
  first.ActivateInput();
  second.ActivateInput();
  // The list keeps the order of activation.
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(&first, &second));
  ActionMapHandlerBase::DeactivateAllHandlers();
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), IsEmpty());
  EXPECT_FALSE(first.ActionMap()->IsEnabled());
  EXPECT_FALSE(second.ActionMap()->IsEnabled());
  // Both maps bind Space, so one tap would reveal either handler if it were still connected.
  EXPECT_THAT(Tap(KeyCode::Space), IsEmpty());
}

TEST_F(ActionMapHandlerBaseTest, RenamedActionKeepsItsEntryListenersAndPlace) {
  CustomActionMapHandler& handler = Handler();
  auto& target = TestScene().CreateObject("Target").AddComponent<CustomActionMapHandler>();
  // Bind ties a listener to a target component, while the watcher from the fixture was put on with
  // AddListener. Both sit on the same entry and both must outlive the rename.
  handler.ActionPerformedEvents[0].Event.Bind(
      target,
      [this](CustomActionMapHandler&, const Engine::InputActionCallbackContext&) { Journal.push_back("bound"); });
  // Only the name changes; the identifier stays, and through it validation finds the old entry and
  // renames it in place instead of making a new one.
  handler.ActionMap()->Actions()[0]->SetName("Shoot");
  Engine::ComponentHooks::Validate(handler);
  EXPECT_THAT(Names(handler.ActionPerformedEvents), ElementsAre("Shoot Performed", "Jump Performed"));
  EXPECT_THAT(Names(handler.ActionStartedEvents), ElementsAre("Shoot Started", "Jump Started"));

  handler.ActivateInput();
  // The bound listener runs ahead of the watcher although it was attached later. The watcher still
  // says "Fire" because its label was fixed before the rename.
  EXPECT_THAT(Tap(KeyCode::Space),
              ElementsAre("Handler:Fire Started", "bound", "Handler:Fire Performed", "Handler:Fire Canceled"));
}

TEST_F(ActionMapHandlerBaseTest, RenamingWhileActiveKeepsTheEventsConnected) {
  CustomActionMapHandler& handler = Handler();
  handler.ActivateInput();
  handler.ActionMap()->Actions()[0]->SetName("Shoot");
  // Validation rewrites the entries while the actions are connected to them. The tap shows the
  // connections survive that, and the loop at the end shows that deactivation still finds and
  // removes the Started listeners.
  Engine::ComponentHooks::Validate(handler);
  EXPECT_THAT(Tap(KeyCode::Space),
              ElementsAre("Handler:Fire Started", "Handler:Fire Performed", "Handler:Fire Canceled"));
  handler.DeactivateInput();
  for (const auto& action : handler.ActionMap()->Actions()) EXPECT_FALSE(action->Started.HasListeners());
}

TEST_F(ActionMapHandlerBaseTest, RemovedAndAddedActionsFollowInTheLists) {
  CustomActionMapHandler& handler = Handler();
  Engine::InputActionMap& map = *handler.ActionMap();
  map.RemoveAction(*map.Actions()[0]);
  map.AddAction("Crouch");
  Engine::ComponentHooks::Validate(handler);
  // Fire's entries go with its action, Jump moves up to the first place, and Crouch is appended,
  // in the same order as the map.
  EXPECT_THAT(Names(handler.ActionStartedEvents), ElementsAre("Jump Started", "Crouch Started"));
  EXPECT_THAT(Names(handler.ActionPerformedEvents), ElementsAre("Jump Performed", "Crouch Performed"));
  EXPECT_THAT(Names(handler.ActionCanceledEvents), ElementsAre("Jump Canceled", "Crouch Canceled"));
  // The one listener is the fixture's watcher, so Jump kept its entry. Crouch's entry was created
  // after WatchAll ran and has none.
  EXPECT_EQ(handler.ActionCanceledEvents[0].Event.ListenerCount(), 1u);
  EXPECT_EQ(handler.ActionCanceledEvents[1].Event.ListenerCount(), 0u);
}

TEST_F(ActionMapHandlerBaseTest, ActivateOnStart) {
  CustomActionMapHandler& handler = Handler();
  // Set before the first frame, since the handler reads it when it starts, and that happens in the
  // frame below.
  handler.ActivateOnStart = true;
  Frames(1);
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(&handler));
  EXPECT_THAT(Tap(KeyCode::J), ElementsAre("Handler:Jump Started", "Handler:Jump Performed", "Handler:Jump Canceled"));
}

TEST_F(ActionMapHandlerBaseTest, StaysActiveWhenDisabledAndReleasesItsMapWhenDestroyed) {
  CustomActionMapHandler& handler = Handler();
  handler.ActivateInput();
  // Disabling the component is not the same as deactivating its input: the events keep coming.
  // Only destroying the object ends them here.
  handler.SetEnabled(false);
  EXPECT_THAT(Tap(KeyCode::J), ElementsAre("Handler:Jump Started", "Handler:Jump Performed", "Handler:Jump Canceled"));
  Engine::Object::Destroy(&handler.GetSceneObject());
  // Checked without running a frame, so the handler has to leave the static list during Destroy;
  // otherwise the list would hold a pointer to a destroyed component.
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), IsEmpty());
  EXPECT_THAT(Tap(KeyCode::J), IsEmpty());
}

}  // namespace
