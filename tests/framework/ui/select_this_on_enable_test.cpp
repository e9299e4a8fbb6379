/*
 * Checks that a SelectThisOnEnable component makes its object the event system's current selection
 * whenever it becomes enabled. The first fixture supplies a UI root and an event system, and its
 * buttons are the selectable controls. The second fixture builds on the plain runtime to cover the
 * case where these are absent.
 */
#include "framework/ui/select_this_on_enable.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::SelectThisOnEnable;

class SelectThisOnEnableTest : public UiTest::UiFixture {
 public:
  Engine::SceneObject& MakeButton(const char* name) { return MakeButton(Root(), name); }
  static Engine::SceneObject& MakeButton(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& object = MakeImage(parent, name, {0, 0}, {100, 40}).GetSceneObject();
    object.AddComponent<Engine::Button>();
    return object;
  }
};

TEST_F(SelectThisOnEnableTest, EachEnablingSelectsTheControl) {
  Engine::SceneObject& play = MakeButton("Play");
  Engine::SceneObject& quit = MakeButton("Quit");
  // The button is already active, so adding the component enables it immediately and the selection
  // is made without a frame.
  play.AddComponent<SelectThisOnEnable>();
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &play);

  // Moving the selection to the other button first ensures that the final check can pass only
  // through the second enabling.
  Events->SetSelectedGameObject(&quit);
  play.SetActive(false);
  play.SetActive(true);

  EXPECT_EQ(Events->CurrentSelectedGameObject(), &play);
}

TEST_F(SelectThisOnEnableTest, NavigationStartsFromTheSelectedControl) {
  Engine::SceneObject& menu = Root().CreateChild("Menu");
  menu.SetActive(false);
  Engine::SceneObject& play = MakeButton(menu, "Play");
  // Its parent is inactive, so the component is not enabled yet and nothing is selected until the
  // menu is shown.
  play.AddComponent<SelectThisOnEnable>();
  EXPECT_EQ(Events->CurrentSelectedGameObject(), nullptr);

  menu.SetActive(true);
  Events->Submit();

  EXPECT_EQ(Events->CurrentSelectedGameObject(), &play);
}

class SelectThisOnEnableWithoutEventsTest : public TestSupport::RuntimeFixture {};

TEST_F(SelectThisOnEnableWithoutEventsTest, WithoutAnEventSystemOrControlNothingHappens) {
  Engine::SceneObject& object = TestScene().CreateObject("Play");
  object.AddComponent<Engine::Button>();
  object.AddComponent<SelectThisOnEnable>();
  TestScene().CreateObject("Bare").AddComponent<SelectThisOnEnable>();
  Frames(1);
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
