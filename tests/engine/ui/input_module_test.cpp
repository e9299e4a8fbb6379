/*
 * Feeds raw mouse, touch and key input into InputSources and checks that the InputModule turns it
 * into pointer and submit events on UI elements. Input is picked up when a frame runs, so each
 * test alternates between injecting input and calling Frames.
 */
#include "engine/ui/input_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input_sources.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class InputModuleTest : public UiTest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    Events->GetSceneObject().AddComponent<InputModule>();
    UiTest::UiFixture::MakeTarget(Root(), "Target", {100, 100}, {200, 100});
    Frames(1);
    // Takes whatever setup and its first frame journaled, so that a test compares only its own
    // events.
    TakeJournal();
  }
};

TEST_F(InputModuleTest, AMouseClickFromTheInputLayerReachesTheElementUnderTheCursor) {
  InputSources::MoveMouse({150, 150});
  Frames(1);
  InputSources::PressMouseButton(0);
  // The press gets a frame of its own before the release, giving down and up separate frames to be
  // seen in.
  Frames(1);
  InputSources::ReleaseMouseButton(0);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("Target:enter", "Target:down", "Target:up", "Target:click"));
}

TEST_F(InputModuleTest, ATouchTapIsAPointerOfItsFinger) {
  InputSources::TouchBegin(3, {120, 120});
  Frames(1);
  InputSources::TouchEnd(3, {120, 120});
  Frames(2);
  const auto journal = TakeJournal();
  EXPECT_THAT(journal, ::testing::Contains("Target:click"));
  EXPECT_THAT(journal, ::testing::Contains("Target:down"));
}

TEST_F(InputModuleTest, SubmitClicksTheSelectedButton) {
  SceneObject& buttonObject = UiTest::UiFixture::MakeImage(Root(), "Play", {400, 400}, {100, 50}).GetSceneObject();
  Button& button = buttonObject.AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });
  Events->SetSelectedGameObject(&buttonObject);
  InputSources::PressKey(KeyCode::Return);
  Frames(1);
  InputSources::ReleaseKey(KeyCode::Return);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
