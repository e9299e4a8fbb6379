/*
 * Checks what an instantiated copy of a CustomActionMapHandler shares with its template. The copy
 * gets its own map, disabled and not active, but keeps the action identifiers and the bound
 * listeners, so it can be activated without touching the template.
 */
#include "framework/inputs/custom_action_map_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_sources.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Orvane::Inputs;
using Engine::InputSources;
using Engine::KeyCode;
using ::testing::ElementsAre;

namespace {

using CustomActionMapHandlerTest = TestSupport::RuntimeFixture;

TEST_F(CustomActionMapHandlerTest, ACopyHasItsOwnDisabledMapAndIsNotActive) {
  Engine::SceneObject& templateRoot = Engine::AssetStore::CreateTemplate("Controls");
  auto& original = templateRoot.AddComponent<CustomActionMapHandler>();
  original.ActionMap()->AddAction("Fire").AddBinding(Engine::InputBinding::Key(KeyCode::Space));
  // Creates the performed entry that the next statement binds to.
  Engine::ComponentHooks::Validate(original);
  int bound = 0;
  original.ActionPerformedEvents[0].Event.Bind(
      original, [&bound](CustomActionMapHandler&, const Engine::InputActionCallbackContext&) { ++bound; });

  auto* copy = Engine::Instantiate(templateRoot, nullptr, false).GetComponent<CustomActionMapHandler>();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->ActionMap(), original.ActionMap());
  EXPECT_FALSE(copy->ActionMap()->IsEnabled());
  // Entries refer to actions by identifier, so the copied entries only fit the copied map if its
  // identifiers are unchanged.
  EXPECT_EQ(copy->ActionMap()->Actions()[0]->Id(), original.ActionMap()->Actions()[0]->Id());
  EXPECT_TRUE(ActionMapHandlerBase::ActiveHandlers().empty());

  copy->ActivateInput();
  EXPECT_THAT(ActionMapHandlerBase::ActiveHandlers(), ElementsAre(copy));
  // The template's map stays disabled, so the single count below can only have come through the
  // copy's map and its copied binding.
  EXPECT_FALSE(original.ActionMap()->IsEnabled());
  InputSources::PressKey(KeyCode::Space);
  Frames(1);
  EXPECT_EQ(bound, 1);
}

}  // namespace
